#include "controls/bgr_colour.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "controls/option_pictures.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using controls::C_Option;
using controls::C_OptionEx;

namespace {

// The caption's ink on a face: pixels at least half-way from the fill colour
// towards the text colour, inside the rim and its rounded corners.
struct Ink
{
    QImage mask;
    int count = 0;
    QRect bounds;

    bool at(int x, int y) const { return mask.pixelIndex(x, y) == 1; }
};

double distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

Ink inkOf(const QImage &face, const QColor &text, const QColor &fill)
{
    Ink ink;
    ink.mask = QImage(face.size(), QImage::Format_Mono);
    ink.mask.fill(0);
    const double half = distance(text, fill) / 2.0;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 4; x < face.width() - 4; ++x)
            if (distance(face.pixelColor(x, y), fill) >= half) {
                ink.mask.setPixel(x, y, 1);
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
    return ink;
}

Ink inkOfFace(int index, bool value)
{
    C_OptionEx option;
    option.setButtonIndex(static_cast<quint8>(index));
    option.setValue(value);
    const controls::OptionExPicture picture = controls::optionExPicture(index, value);
    return inkOf(option.grab().toImage(), picture.text, picture.fill);
}

} // namespace

class TestOptionButtons : public QObject
{
    Q_OBJECT
private slots:
    // A click is the left button pressed on the control and released over it.
    // It raises Click and never changes Value: the owner decides.
    void clicks_data()
    {
        QTest::addColumn<bool>("extended");  // C_OptionEx, else C_Option
        QTest::addColumn<int>("index");      // C_OptionEx's ButtonIndex
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");

        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        // C_Option is 150 x 17 here: dot up to x 16, caption from x 19 to 116.
        QTest::newRow("dot, selected") << false << 0 << true << left << QPoint(8, 8) << QPoint(8, 8) << 1;
        QTest::newRow("caption, not selected") << false << 0 << false << left << QPoint(40, 8) << QPoint(40, 8) << 1;
        QTest::newRow("bare background") << false << 0 << false << left << QPoint(140, 8) << QPoint(140, 8) << 1;
        QTest::newRow("moved within before the release")
            << false << 0 << false << left << QPoint(8, 8) << QPoint(140, 2) << 1;
        QTest::newRow("released off the control") << false << 0 << true << left << QPoint(8, 8) << QPoint(8, 40) << 0;
        QTest::newRow("right button") << false << 0 << false << right << QPoint(8, 8) << QPoint(8, 8) << 0;
        QTest::newRow("picture, lit") << true << 14 << true << left << QPoint(20, 12) << QPoint(20, 12) << 1;
        QTest::newRow("picture, not lit") << true << 5 << false << left << QPoint(5, 5) << QPoint(30, 20) << 1;
        QTest::newRow("picture, released off") << true << 11 << false << left << QPoint(5, 5) << QPoint(50, 5) << 0;
        QTest::newRow("picture, right button") << true << 11 << true << right << QPoint(5, 5) << QPoint(5, 5) << 0;
        QTest::newRow("index without a picture") << true << 19 << false << left << QPoint(5, 5) << QPoint(5, 5) << 0;
    }

    void clicks()
    {
        QFETCH(bool, extended);
        QFETCH(int, index);
        QFETCH(bool, value);
        QFETCH(int, button);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);

        QWidget host;
        host.resize(200, 80);
        std::unique_ptr<QSignalSpy> spy;
        QWidget *control;
        if (extended) {
            auto *option = new C_OptionEx(&host);
            option->setButtonIndex(static_cast<quint8>(index));
            option->resize(36, 22);
            option->setValue(value);
            spy = std::make_unique<QSignalSpy>(option, &C_OptionEx::Click);
            control = option;
        } else {
            auto *option = new C_Option(&host);
            option->resize(150, 17);
            option->setValue(value);
            spy = std::make_unique<QSignalSpy>(option, &C_Option::Click);
            control = option;
        }
        host.show();

        const auto which = static_cast<Qt::MouseButton>(button);
        QTest::mousePress(control, which, {}, pressAt);
        QTest::mouseRelease(control, which, {}, releaseAt);
        QCOMPARE(spy->count(), clicks);
        QCOMPARE(control->property("Value").toBool(), value);
    }

    // A double click is two clicks: the key-shift buttons count every one.
    void doubleClickClicksTwice()
    {
        C_OptionEx option;
        option.show();
        QSignalSpy clicks(&option, &C_OptionEx::Click);
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(5, 5));
        // The second press of a double click arrives as a double-click event.
        QTest::mouseDClick(&option, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&option, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 2);
    }

    void optionSizes_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");

        // 300 twips become 500 (33 pixels); the height is always 260 twips.
        QTest::newRow("narrow") << QSize(20, 40) << QSize(33, 17);
        QTest::newRow("wide") << QSize(87, 17) << QSize(87, 17);
        QTest::newRow("short") << QSize(51, 5) << QSize(51, 17);
    }

    void optionSizes()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, size);

        C_Option option;
        option.resize(asked);
        QCOMPARE(option.size(), size);
        // The caption keeps its size beyond a narrow control's edge.
        QCOMPARE(option.captionRect(), QRect(19, 0, 97, 17));
    }

    void optionLooks()
    {
        C_Option option;
        QCOMPARE(option.caption(), QStringLiteral("Label1"));
        QCOMPARE(option.currentLook().dot, 1);
        QCOMPARE(option.currentLook().captionColour, controls::bgrColour(0x3E4040));
        option.setValue(true);
        QCOMPARE(option.currentLook().dot, 0);
        QCOMPARE(option.currentLook().captionColour, QColor(Qt::yellow));
        QVERIFY(!option.grab().isNull());
    }

    // Every face at its size, with the caption written in it.
    void extendedLooks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");

        QTest::newRow("flat 1") << 0 << true << QStringLiteral("\u266D1") << QSize(36, 22);
        QTest::newRow("flat 5") << 4 << false << QStringLiteral("\u266D5") << QSize(36, 22);
        QTest::newRow("natural") << 5 << true << QStringLiteral("\u266E") << QSize(36, 22);
        QTest::newRow("sharp 1") << 6 << false << QStringLiteral("\u266F1") << QSize(36, 22);
        QTest::newRow("sharp 5") << 10 << true << QStringLiteral("\u266F5") << QSize(36, 22);
        QTest::newRow("AUTO") << 11 << true << QStringLiteral("AUTO") << QSize(44, 22);
        QTest::newRow("AUX") << 12 << false << QStringLiteral("AUX") << QSize(44, 22);
        QTest::newRow("BGM") << 13 << true << QStringLiteral("BGM") << QSize(44, 22);
        QTest::newRow("Mute") << 14 << false << QStringLiteral("Mute") << QSize(42, 24);
        QTest::newRow("Lock") << 15 << true << QStringLiteral("Lock") << QSize(42, 24);
        QTest::newRow("Reset") << 16 << false << QStringLiteral("Reset") << QSize(42, 24);
        QTest::newRow("OPT") << 17 << false << QStringLiteral("OPT") << QSize(44, 22);
        QTest::newRow("save mode on") << 18 << true << QStringLiteral("Auto") << QSize(44, 22);
        QTest::newRow("save mode off") << 18 << false << QStringLiteral("Manual") << QSize(44, 22);
    }

    void extendedLooks()
    {
        QFETCH(int, index);
        QFETCH(bool, value);
        QFETCH(QString, caption);
        QFETCH(QSize, size);

        C_OptionEx option;
        option.setButtonIndex(static_cast<quint8>(index));
        option.setValue(value);
        // A console's design size (795 x 450 twips) gives way to the face's.
        option.resize(53, 30);
        QCOMPARE(option.size(), size);
        const C_OptionEx::Look look = option.currentLook();
        QCOMPARE(look.picture, index);
        QCOMPARE(look.lit, value);
        QCOMPARE(look.caption, caption);
        QVERIFY(!option.grab().isNull());
    }

    // The key-shift signs read on both faces whatever fonts the machine has:
    // each stands over most of the face's height in solid strokes, where a
    // font fallback gave a sliver or nothing.
    void keyShiftSignsStandOut_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("value");

        for (bool value : {true, false}) {
            const char *look = value ? "lit" : "not lit";
            QTest::addRow("flat 1, %s", look) << 0 << value;
            QTest::addRow("flat 5, %s", look) << 4 << value;
            QTest::addRow("natural, %s", look) << 5 << value;
            QTest::addRow("sharp 1, %s", look) << 6 << value;
            QTest::addRow("sharp 5, %s", look) << 10 << value;
        }
    }

    void keyShiftSignsStandOut()
    {
        QFETCH(int, index);
        QFETCH(bool, value);

        const Ink ink = inkOfFace(index, value);
        QVERIFY2(ink.count >= 40, qPrintable(QStringLiteral("%1 pixels of ink").arg(ink.count)));
        // Taller than any digit: 13 of the face's 22 rows.
        QVERIFY2(ink.bounds.height() >= 13, qPrintable(QStringLiteral("%1 rows of ink").arg(ink.bounds.height())));
        // A stem runs unbroken down at least 10 rows.
        int longestStem = 0;
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x) {
            int run = 0;
            for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y) {
                run = ink.at(x, y) ? run + 1 : 0;
                longestStem = std::max(longestStem, run);
            }
        }
        QVERIFY2(longestStem >= 10, qPrintable(QStringLiteral("longest stem %1 rows").arg(longestStem)));
    }

    // The natural sign, not a mirrored or turned one: the left stem rises
    // above the bars, the right one hangs below, and two bars cross between.
    void naturalSignShape()
    {
        for (bool value : {true, false}) {
            const Ink ink = inkOfFace(5, value);
            const QRect b = ink.bounds;
            const int middle = (b.left() + b.right()) / 2;
            for (int x = b.left(); x <= b.right(); ++x) {
                if (ink.at(x, b.top()))
                    QVERIFY2(x < middle, qPrintable(QStringLiteral("top ink at %1").arg(x)));
                if (ink.at(x, b.bottom()))
                    QVERIFY2(x > middle, qPrintable(QStringLiteral("bottom ink at %1").arg(x)));
            }
            int bars = 0;
            for (int y = b.top(); y <= b.bottom(); ++y)
                if (ink.at(middle, y) && (y == b.top() || !ink.at(middle, y - 1)))
                    ++bars;
            QCOMPARE(bars, 2);
        }
    }

    // The save-mode pair is lit alike either way; the others are not.
    void saveModeFacesBothLit()
    {
        using controls::optionExPicture;
        QCOMPARE(optionExPicture(18, false).fill, optionExPicture(18, true).fill);
        QVERIFY(optionExPicture(11, false).fill != optionExPicture(11, true).fill);
        QVERIFY(optionExPicture(14, false).fill != optionExPicture(14, true).fill);
    }

    // An index without a face keeps a plain look at the container's size.
    void indexWithoutPicture()
    {
        C_OptionEx option;
        option.setButtonIndex(19);
        option.resize(60, 30);
        QCOMPARE(option.size(), QSize(60, 30));
        QCOMPARE(option.currentLook().picture, -1);
        QVERIFY(!option.grab().isNull());
        option.setButtonIndex(16);
        QCOMPARE(option.size(), QSize(42, 24));
    }
};

QTEST_MAIN(TestOptionButtons)
#include "tst_option_buttons.moc"

// The start settings panel of each console as the user meets it: every
// visible pixel of a box or a spin takes its own clicks, keys with the texts
// X11 gives them edit as they should, the mode captions show whole and
// centred, and the labels read on the dark panel.
#include "compact_window.h"

#include "console_common/start_box.h"
#include "console_common/start_panel.h"
#include "console_common/start_spin.h"
#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "support/isolation.h"
#include "support/x11_keys.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

using console::ConsoleWindow;

namespace {

// One console of either model, its ports pointing nowhere.
struct Console
{
    explicit Console(const QString &model)
    {
        if (model == "large") {
            large = std::make_unique<testsupport::ConsoleFixture<console_large::MainFrm_Big>>(
                console_large::largeLinkModel());
            window = large->window.get();
        } else {
            compact = std::make_unique<compactwindow::Fixture>();
            window = compact->window.get();
        }
        window->show();
    }
    std::unique_ptr<testsupport::ConsoleFixture<console_large::MainFrm_Big>> large;
    std::unique_ptr<compactwindow::Fixture> compact;
    ConsoleWindow *window = nullptr;
};

void modelRows()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("large") << "large";
    QTest::newRow("compact") << "compact";
}

// A key as X11 delivers it, with its text, to the widget with the focus.
void x11Key(Qt::Key key, const QString &text)
{
    testsupport::x11Key(QApplication::focusWidget(), key, text);
}

// A click where the user clicks, routed by the window to whatever lies there.
void clickAt(ConsoleWindow *w, QWidget *target)
{
    const QPoint centre = target->mapTo(w, target->rect().center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void typeInto(ConsoleWindow *w, QWidget *box, const QString &digits)
{
    clickAt(w, box);
    QVERIFY(box->hasFocus());
    x11Key(Qt::Key_End, QString());
    x11Key(Qt::Key_Backspace, QStringLiteral("\b")); // discarded
    x11Key(Qt::Key_Home, QString());
    x11Key(Qt::Key_Delete, QStringLiteral("\x7f"));
    x11Key(Qt::Key_Delete, QStringLiteral("\x7f"));
    for (const QChar c : digits)
        x11Key(static_cast<Qt::Key>(c.unicode()), QString(c));
    x11Key(Qt::Key_Return, QStringLiteral("\r"));
}

// The columns a text's ink spans: [first, last], or {-1, -1} for none.
struct Ink
{
    int first = -1;
    int last = -1;
    int width() const { return first < 0 ? 0 : last - first + 1; }
};

Ink darkColumns(const QImage &image, const QRect &within)
{
    Ink ink;
    for (int x = within.left(); x <= within.right(); ++x) {
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 90) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

// The ink of a text drawn alone, with room to spare.
Ink inkOf(const QString &text, const QFont &font)
{
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(20, 40), text);
    p.end();
    return darkColumns(image, image.rect());
}

double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor averageOf(const QImage &image, const QRect &area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

} // namespace

class TestStartPanelsInUse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Every pixel of every visible box and spin is theirs: no label lies on
    // top. A click at a Min or Max box's centre gives it the focus.
    void boxesTakeTheirClicks_data() { modelRows(); }
    void boxesTakeTheirClicks()
    {
        QFETCH(QString, model);
        Console c(model);
        ConsoleWindow *w = c.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int boxes = 0;
        for (int i = 0; i < 9; ++i) {
            for (QWidget *part : {static_cast<QWidget *>(w->Text1(i)), static_cast<QWidget *>(w->VScroll1(i))}) {
                const QRect r = part->geometry();
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        QVERIFY2(w->childAt(x, y) == part,
                                 qPrintable(QString("%1 at %2,%3").arg(part->objectName()).arg(x).arg(y)));
            }
            if (i % 3 == 2)
                continue;
            clickAt(w, w->Text1(i));
            QVERIFY2(w->Text1(i)->hasFocus(), qPrintable(w->Text1(i)->objectName()));
            ++boxes;
        }
        QCOMPARE(boxes, 6);
    }

    // Clicked in the middle and typed as on a keyboard under X11: Backspace
    // is discarded, Delete deletes although its text is "\x7f".
    void typedAsUnderX11_data() { modelRows(); }
    void typedAsUnderX11()
    {
        QFETCH(QString, model);
        Console c(model);
        ConsoleWindow *w = c.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typeInto(w, w->Text1(0), QStringLiteral("35"));
        QCOMPARE(w->Text1(0)->text(), QStringLiteral("35"));
        QCOMPARE(w->startPanel().spinValue(0), 35);
        QVERIFY(!w->Text1(0)->isRed());
        typeInto(w, w->Text1(4), QStringLiteral("60"));
        QCOMPARE(w->startPanel().spinValue(4), 60);
        QCOMPARE(w->VScroll1(4)->value(), 60);
    }

    // Each caption a mode or group box can show is drawn whole, as wide as
    // the same text drawn alone, and centred.
    void modeCaptionsShowWhole_data() { modelRows(); }
    void modeCaptionsShowWhole()
    {
        QFETCH(QString, model);
        Console c(model);
        ConsoleWindow *w = c.window;
        console::StartPanel &panel = w->startPanel();
        int shown = 0;
        for (int i = 0; i < panel.count(); ++i) {
            if (!panel.isLocked(i))
                continue;
            console::StartBox *box = w->Text1(i);
            for (int v = 0; v <= panel.spinMaximum(i); ++v) {
                QVERIFY(panel.setSpinValue(i, v));
                const QString caption = panel.caption(i, v);
                QCOMPARE(box->text(), caption);
                const QImage image = box->grab().toImage();
                const QRect inside = box->rect().adjusted(2, 2, -3, -3);
                const Ink ink = darkColumns(image, inside);
                QVERIFY2(ink.width() >= inkOf(caption, box->font()).width(), qPrintable(caption));
                const int leftGap = ink.first - inside.left();
                const int rightGap = inside.right() - ink.last;
                QVERIFY2(std::abs(leftGap - rightGap) <= 2,
                         qPrintable(QString("%1: %2 | %3").arg(caption).arg(leftGap).arg(rightGap)));
                ++shown;
            }
        }
        QCOMPARE(shown, model == "large" ? 6 + 6 + 8 + 3 * 6 : 6 + 6 + 8);
    }

    // The labels are light on the dark panel, and a label beside a box ends
    // before it.
    void labelsRead_data() { modelRows(); }
    void labelsRead()
    {
        QFETCH(QString, model);
        Console c(model);
        ConsoleWindow *w = c.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QList<QLabel *> labels = w->findChildren<QLabel *>(QRegularExpression("^Label[12]\\(\\d\\)$"));
        QCOMPARE(labels.size(), 12);
        for (QLabel *l : labels)
            l->hide();
        const QImage background = w->grab().toImage();
        for (QLabel *l : labels)
            l->show();
        const int boxLeft = w->Text1(0)->x();
        for (QLabel *l : labels) {
            const int textWidth = QFontMetrics(l->font()).horizontalAdvance(l->text());
            const QRect text(l->x(), l->y(), textWidth, l->height());
            const double ratio = contrast(l->palette().color(QPalette::WindowText), averageOf(background, text));
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(l->objectName()).arg(ratio)));
            if (l->x() < boxLeft && l->geometry().right() >= boxLeft)
                QVERIFY2(text.right() < boxLeft, qPrintable(l->objectName()));
        }
    }
};

QTEST_MAIN(TestStartPanelsInUse)
#include "tst_start_panels_in_use.moc"

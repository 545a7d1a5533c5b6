#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/progress_bar.h"

#include <QSignalSpy>
#include <QTest>

using controls::C_ProgressBar;
using controls::bgrColour;

namespace {

// The large console's bar: 12135 x 375 twips.
constexpr int kW = 809;
constexpr int kH = 25;
constexpr unsigned int kGrey = 0xC0C0C0;
constexpr unsigned int kSurface = 0xE0E0E0;
// Row 1 lies above the percentage text, which starts at y 3.
constexpr int kRow = 1;

QImage shot(C_ProgressBar &bar)
{
    return bar.grab().toImage();
}

QString bgrText(unsigned int bgr)
{
    return QStringLiteral("0x%1").arg(bgr, 6, 16, QLatin1Char('0'));
}

void expectColumn(const QImage &img, int x, unsigned int bgr)
{
    const QRgb got = img.pixel(x, kRow);
    const unsigned int gotBgr = (qBlue(got) << 16) | (qGreen(got) << 8) | qRed(got);
    QVERIFY2(QColor(got) == bgrColour(bgr),
             qPrintable(QStringLiteral("x %1: %2, expected %3")
                            .arg(x).arg(bgrText(gotBgr), bgrText(bgr))));
}

} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bar_.reset(new C_ProgressBar);
        bar_->resize(kW, kH);
    }
    void cleanup() { bar_.reset(); }

    void gradientColours_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<uint>("bgr");
        QTest::newRow("x 1") << 1 << 0x0000FFu;
        QTest::newRow("x 2") << 2 << 0x0000FFu;
        QTest::newRow("x 3") << 3 << 0x0100FEu;
        QTest::newRow("x 404") << 404 << 0x7F0080u;
        QTest::newRow("x 405") << 405 << 0x80007Fu;
        QTest::newRow("x 806") << 806 << 0xFF0000u;
        QTest::newRow("x 807") << 807 << 0xFF0000u;
    }
    void gradientColours()
    {
        QFETCH(int, x);
        QFETCH(uint, bgr);
        bar_->setValue(100);
        expectColumn(shot(*bar_), x, bgr);
    }

    // Where the gradient ends and the grey begins for a value; the columns
    // run from y 1 to y 23, between the frame's rows.
    void fillExtents_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lastGradient");  // 0: no gradient column
        QTest::addColumn<int>("firstGrey");     // 0: no grey column
        QTest::newRow("50 (f 404.5 -> 404)") << 50 << 401 << 402;
        QTest::newRow("1 (f 8)") << 1 << 5 << 6;
        QTest::newRow("100 (f 809)") << 100 << 807 << 0;
        QTest::newRow("0") << 0 << 0 << 2;
    }
    void fillExtents()
    {
        QFETCH(int, value);
        QFETCH(int, lastGradient);
        QFETCH(int, firstGrey);
        bar_->setValue(value);
        const QImage img = shot(*bar_);
        for (int x = 1; x <= lastGradient; ++x) {
            const QColor c = img.pixelColor(x, kRow);
            QVERIFY2(c.green() == 0 && c.red() + c.blue() >= 254,
                     qPrintable(QStringLiteral("x %1 is not a gradient column").arg(x)));
        }
        if (firstGrey > 0) {
            for (int x = firstGrey; x <= kW - 3; ++x)
                expectColumn(img, x, kGrey);
        }
        // The column reaches down to the frame and no further.
        const int sample = lastGradient > 0 ? 1 : firstGrey;
        QCOMPARE(img.pixelColor(sample, kH - 2), img.pixelColor(sample, kRow));
        QCOMPARE(img.pixelColor(sample, kH - 1), QColor(Qt::black));
    }

    void frameIsBlack()
    {
        bar_->setValue(37);
        const QImage img = shot(*bar_);
        for (int x = 0; x < kW; ++x) {
            QCOMPARE(img.pixelColor(x, 0), QColor(Qt::black));
            QCOMPARE(img.pixelColor(x, kH - 1), QColor(Qt::black));
        }
        for (int y = 0; y < kH; ++y) {
            QCOMPARE(img.pixelColor(0, y), QColor(Qt::black));
            QCOMPARE(img.pixelColor(kW - 1, y), QColor(Qt::black));
        }
    }

    // x 1 (while f < 3) and x 807 (while f < 809) are reached by neither
    // pass, so they keep the surface's last colour.
    void unreachedColumnsKeepTheirColour()
    {
        bar_->setValue(0);
        QImage img = shot(*bar_);
        expectColumn(img, 1, kSurface);
        expectColumn(img, kW - 2, kSurface);
        expectColumn(img, 2, kGrey);

        bar_->setValue(100);
        bar_->setValue(0);
        img = shot(*bar_);
        expectColumn(img, 1, 0x0000FF);
        expectColumn(img, 2, kGrey);
        expectColumn(img, kW - 2, 0xFF0000);

        bar_->setValue(50);
        expectColumn(shot(*bar_), kW - 2, 0xFF0000);
    }

    void valueAbove100IsTakenAs100()
    {
        C_ProgressBar reference;
        reference.resize(kW, kH);
        reference.setValue(100);

        QSignalSpy changed(bar_.get(), &C_ProgressBar::designChanged);
        QVERIFY(bar_->setProperty("Value", 150));
        QCOMPARE(shot(*bar_), shot(reference));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("Value"));

        // The same value again draws the same picture.
        bar_->setValue(100);
        QCOMPARE(shot(*bar_), shot(reference));
    }

    void negativeValueIsRefused()
    {
        bar_->setValue(30);
        const QImage before = shot(*bar_);
        QSignalSpy changed(bar_.get(), &C_ProgressBar::designChanged);
        QVERIFY(!bar_->setValue(-1));
        QCOMPARE(shot(*bar_), before);
        QCOMPARE(changed.count(), 0);
    }

    // The gradient belongs to the bar's size: after a resize the bar draws
    // the new size's picture, also for the value it already had.
    void resizedBarDrawsForItsNewSize()
    {
        bar_->setValue(60);
        bar_->resize(758, 23);   // the compact console's bar
        bar_->setValue(60);
        C_ProgressBar reference;
        reference.resize(758, 23);
        reference.setValue(100);
        reference.setValue(60);
        const QImage img = shot(*bar_);
        const QImage ref = shot(reference);
        // Column x 756 keeps whatever it showed: it is not compared.
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 758; ++x) {
                if (x != 756 && img.pixel(x, y) != ref.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
            }
        }
        expectColumn(img, 755 - 3, kGrey);
        expectColumn(img, 3, 0x0100FE);
    }

    void hasNoStoredDesign()
    {
        controls::DesignSettings settings;
        bar_->saveDesign(settings);
        QVERIFY(settings.isEmpty());
    }

private:
    std::unique_ptr<C_ProgressBar> bar_;
};

QTEST_MAIN(TestProgressBar)
#include "tst_progress_bar.moc"

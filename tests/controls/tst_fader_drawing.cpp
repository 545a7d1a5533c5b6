/*
 * Checks how the fader draws, by rendering it to an image and sampling pixels, and where its
 * labels sit. Knob rows follow from value, maximum and the tall or short travel. Tick, groove and
 * frame pixels come from fixed coordinates, and hover changes the knob stripes. A value written
 * while the fader is disabled still moves the knob. A change of show size takes effect only at the
 * next resize, and each label has a fixed font, colour and alignment.
 */
#include "fader_host.h"

#include <QLabel>

using controls::C_ScrollBar;

namespace {

// grab() renders the fader off screen, so these checks need no shown window; only the hover and
// layout tests use a FaderHost.
QColor at(C_ScrollBar &f, int x, int y)
{
    return f.grab().toImage().pixelColor(x, y);
}

const QColor kBackground(0x3D, 0x3F, 0x3F);
const QColor kKnobDark(0x1F, 0x22, 0x1B);
const QColor kKnobStripe4(0xCE, 0x9A, 0x38);
const QColor kKnobStripe5(0xC3, 0x93, 0x39);
const QColor kHoverStripe(0xFF, 0xFF, 0x00);
const QColor kGroove(0x1F, 0x1A, 0x17);

// Ticks brighten only in red, by 4 per index from the bottom: tick(0) equals kGroove and tick(10)
// is 0x47, 0x1A, 0x17.
QColor tick(int i)
{
    return QColor(0x1F + 4 * i, 0x1A, 0x17);
}

// Looks the label up by object name; the result is null when no child has that name, which
// labelLooks checks first.
QLabel *label(C_ScrollBar &f, const char *name)
{
    return f.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestFaderDrawing : public QObject
{
    Q_OBJECT
private slots:
    void knobPositions_data();
    void knobPositions();
    void trackPixels_data();
    void trackPixels();
    void hoverLightsKnobStripes();
    void disabledLooksTheSame();
    void layoutFollowsShowSizeAtResize_data();
    void layoutFollowsShowSizeAtResize();
    void titleAndTipStayCentred();
    void labelLooks_data();
    void labelLooks();
};

// Tall travel runs 69 px from y 105 at value 0 to 36 at the maximum, and short travel runs 58 px
// from 94 to 36. For example, tall 40 at 39 gives 105 - 39 × 1.725 = 37.725, drawn at 38.
void TestFaderDrawing::knobPositions_data()
{
    QTest::addColumn<bool>("tall");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("knobY");

    QTest::newRow("tall 40 at 40") << true << 40 << 40 << 36;
    QTest::newRow("tall 40 at 39") << true << 40 << 39 << 38;
    // 70.5 lifted just above the half by the float step: 71, not 70.
    QTest::newRow("tall 40 at 20") << true << 40 << 20 << 71;
    QTest::newRow("tall 40 at 0") << true << 40 << 0 << 105;
    QTest::newRow("short 20 at 15") << false << 20 << 15 << 51;
    QTest::newRow("short 20 at 5") << false << 20 << 5 << 80;
    QTest::newRow("short 20 at 0") << false << 20 << 0 << 94;
    // An exact 70.5 goes to the even 70.
    QTest::newRow("tall 6 at 3") << true << 6 << 3 << 70;
}

void TestFaderDrawing::knobPositions()
{
    QFETCH(bool, tall);
    QFETCH(int, maxValue);
    QFETCH(int, value);
    QFETCH(int, knobY);

    C_ScrollBar f;
    f.setShowSize(tall);
    f.resize(80, 100);
    f.setMaxValue(maxValue);
    f.setValue(value);
    QCOMPARE(f.knobY(), knobY);
    // The step is stored as a float of travel over maximum, for example 69 / 40 = 1.725; the
    // half-way rows above depend on that float, not on a double.
    QCOMPARE(f.pixelsPerValue(), float((tall ? 69.0 : 58.0) / maxValue));

    // Rows 0 to 9 of the knob run from knobY - 5 to knobY + 4.
    QCOMPARE(at(f, 40, knobY - 5), kKnobDark);
    // Rows 4 and 5 of the knob, at knobY - 1 and knobY, are the two coloured stripes; the knob
    // spans at least x 34 to 68.
    QCOMPARE(at(f, 40, knobY - 1), kKnobStripe4);
    QCOMPARE(at(f, 40, knobY), kKnobStripe5);
    QCOMPARE(at(f, 40, knobY + 4), kKnobDark);
    QCOMPARE(at(f, 34, knobY), kKnobDark);
    QCOMPARE(at(f, 68, knobY + 4), kKnobDark);
}

void TestFaderDrawing::trackPixels_data()
{
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("value");

    // Tall: ticks at y 105, 98, ... 35 (i = 0 bottom to 10 top). The knob
    // stands at the bottom (value 0) or the top (40) out of the way.
    QTest::newRow("background") << true << QPoint(75, 60) << kBackground << 0;
    QTest::newRow("top tick, 3 wide") << true << QPoint(40, 34) << tick(10) << 0;
    QTest::newRow("top tick centre") << true << QPoint(40, 35) << tick(10) << 0;
    QTest::newRow("top tick lower row") << true << QPoint(40, 36) << tick(10) << 0;
    QTest::newRow("top tick right end") << true << QPoint(68, 35) << tick(10) << 0;
    QTest::newRow("above top tick") << true << QPoint(40, 32) << kBackground << 0;
    QTest::newRow("tick 9") << true << QPoint(40, 42) << tick(9) << 0;
    QTest::newRow("tick 9 is 1 wide") << true << QPoint(40, 43) << kBackground << 0;
    QTest::newRow("tick 9 last pixel") << true << QPoint(66, 42) << tick(9) << 0;
    QTest::newRow("tick 9 end point undrawn") << true << QPoint(67, 42) << kBackground << 0;
    QTest::newRow("tick 5") << true << QPoint(36, 70) << tick(5) << 0;
    QTest::newRow("groove") << true << QPoint(52, 60) << kGroove << 0;
    QTest::newRow("groove left") << true << QPoint(51, 60) << kGroove << 0;
    QTest::newRow("groove right") << true << QPoint(53, 60) << kGroove << 0;
    QTest::newRow("beside groove") << true << QPoint(54, 60) << kBackground << 0;
    QTest::newRow("groove over tick") << true << QPoint(52, 42) << kGroove << 0;
    QTest::newRow("groove bottom") << true << QPoint(52, 107) << kGroove << 40;
    QTest::newRow("frame left") << true << QPoint(32, 20) << QColor(0x73, 0x73, 0x73) << 0;
    QTest::newRow("frame top") << true << QPoint(34, 13) << QColor(0x73, 0x73, 0x73) << 0;
    QTest::newRow("frame right") << true << QPoint(70, 20) << QColor(0xDE, 0xDE, 0xDC) << 0;
    QTest::newRow("frame bottom") << true << QPoint(34, 27) << QColor(0xDE, 0xDE, 0xDC) << 40;
    QTest::newRow("outside frame") << true << QPoint(72, 20) << kBackground << 0;
    // Short: ticks at y 94, 88, ... 34; the groove ends at 96.
    QTest::newRow("short top tick") << false << QPoint(40, 34) << tick(10) << 0;
    QTest::newRow("short tick 9") << false << QPoint(40, 40) << tick(9) << 0;
    QTest::newRow("short groove bottom") << false << QPoint(52, 96) << kGroove << 40;
    QTest::newRow("short below groove") << false << QPoint(52, 98) << kBackground << 40;
}

// Every row uses maximum 40, and the value is written last, so the knob sits at the top or bottom
// as the row chooses before the pixel is sampled.
void TestFaderDrawing::trackPixels()
{
    QFETCH(bool, tall);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(int, value);

    C_ScrollBar f;
    f.setShowSize(tall);
    f.resize(80, 100);
    f.setMaxValue(40);
    f.setValue(value);
    QCOMPARE(at(f, pixel.x(), pixel.y()), colour);
}

void TestFaderDrawing::hoverLightsKnobStripes()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar &f = *host.fader;
    host.hoverKnob();
    QVERIFY(f.knobHovered());
    // While hovered, only the two stripe rows turn yellow and the row below stays dark; moving the
    // pointer away restores the normal stripe colour.
    QCOMPARE(at(f, 40, f.knobY() - 1), kHoverStripe);
    QCOMPARE(at(f, 40, f.knobY()), kHoverStripe);
    QCOMPARE(at(f, 40, f.knobY() + 1), kKnobDark);
    host.pointerAway();
    QCOMPARE(at(f, 40, f.knobY()), kKnobStripe5);
}

// Enabled only decides whether the mouse and keys count; Value writes still
// show.
void TestFaderDrawing::disabledLooksTheSame()
{
    // A fresh fader is compared in both enabled states before any value is written, so the only
    // difference that could show is the enabled state itself.
    C_ScrollBar f;
    f.resize(80, 100);
    const QImage enabled = f.grab().toImage();
    f.setControlEnabled(false);
    QCOMPARE(f.grab().toImage(), enabled);

    f.setValue(2);
    QCOMPARE(f.valueTip(), QStringLiteral("2"));
    // With the default short travel, value 2 places the knob 46 px below the top at 36.
    QCOMPARE(f.knobY(), 36 + 46); // 58 / 10 per step, 8 steps down
    f.setControlEnabled(true);
    // The image differs after enabling again because the knob and tip moved with the value, not
    // because of the enabled state.
    QVERIFY(f.grab().toImage() != enabled);
}

void TestFaderDrawing::layoutFollowsShowSizeAtResize_data()
{
    // Whatever height is asked for, a tall fader ends up 111 high and a short one 100; only the
    // two lower scale labels move.
    QTest::addColumn<bool>("tall");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("text2Top");
    QTest::addColumn<int>("text3Top");
    QTest::newRow("tall") << true << 111 << 63 << 97;
    QTest::newRow("short") << false << 100 << 58 << 87;
}

void TestFaderDrawing::layoutFollowsShowSizeAtResize()
{
    QFETCH(bool, tall);
    QFETCH(int, height);
    QFETCH(int, text2Top);
    QFETCH(int, text3Top);

    // The host starts with the opposite show size, so setShowSize(tall) is a real change that the
    // next resize must apply.
    FaderHost host(!tall);
    QVERIFY(host.ready());
    C_ScrollBar &f = *host.fader;
    const int before = f.height();
    f.setShowSize(tall);
    QCOMPARE(f.height(), before); // not until the next resize
    // The requested width of 90 is kept, but the height comes from the show size instead of the
    // 300 asked for.
    f.resize(90, 300);
    QCOMPARE(f.size(), QSize(90, height));
    QCOMPARE(label(f, "Label3")->geometry(), QRect(0, 28, 32, 12));
    QCOMPARE(label(f, "Label4")->geometry(), QRect(0, text2Top, 32, 12));
    QCOMPARE(label(f, "Label5")->geometry(), QRect(0, text3Top, 32, 12));
}

// Title and tip are resized to their size hint and centred on x 51 after each text change. For
// example, a 40 px wide title sits at x 31, row 1, and the tip sits at row 15.
void TestFaderDrawing::titleAndTipStayCentred()
{
    C_ScrollBar f;
    QLabel *title = label(f, "Label1");
    QLabel *tip = label(f, "Label2");
    for (const QString &text : {QStringLiteral("SUB MicOn Vol"), QStringLiteral("57Hz")}) {
        f.setTitle(text);
        QCOMPARE(title->width(), title->sizeHint().width());
        QCOMPARE(title->pos(), QPoint(51 - title->width() / 2, 1));
    }
    // Tip type 9 is set before the values are written, so each setValue also refreshes the tip
    // text being centred.
    f.setValueTipType(9);
    for (int value : {1, 2}) {
        f.setValue(value);
        QCOMPARE(tip->width(), tip->sizeHint().width());
        QCOMPARE(tip->pos(), QPoint(51 - tip->width() / 2, 15));
    }
    f.setTitleVisible(false);
    QVERIFY(title->isHidden());
}

void TestFaderDrawing::labelLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("title") << "Label1" << 6.75 << QColor(0xFF, 0xFF, 0x80) << false;
    QTest::newRow("tip") << "Label2" << 7.5 << QColor(0xE0, 0xE0, 0xE0) << false;
    QTest::newRow("scale 1") << "Label3" << 7.5 << QColor(0xC0, 0xC0, 0xC0) << true;
    QTest::newRow("scale 2") << "Label4" << 7.5 << QColor(0xC0, 0xC0, 0xC0) << true;
    QTest::newRow("scale 3") << "Label5" << 7.5 << QColor(0xC0, 0xC0, 0xC0) << true;
}

// Every label uses Arial and lets mouse events through to the fader; the title is smaller and
// yellow, and only the three scale labels are right aligned.
void TestFaderDrawing::labelLooks()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(QColor, colour);
    QFETCH(bool, rightAligned);
    C_ScrollBar f;
    QLabel *l = label(f, name.toLatin1().constData());
    QVERIFY(l);
    QCOMPARE(l->font().family(), QStringLiteral("Arial"));
    QCOMPARE(l->font().pointSizeF(), points);
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    QCOMPARE(bool(l->alignment() & Qt::AlignRight), rightAligned);
    QVERIFY(l->testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(TestFaderDrawing)
#include "tst_fader_drawing.moc"

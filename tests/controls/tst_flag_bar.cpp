/*
 * Qt Test cases pin down C_FlagBar, a switch with an off and an on picture in style 0: which
 * picture a mouse press shows, how Value and ValueInvert relate to that picture, and how its
 * design loads and saves. A press position, converted from pixels at 15 twips per pixel, is
 * compared with the picture's middle at 420 twips. ValueInvert flips only what Value reports,
 * never the picture shown. Each press raises Click once, while property writes raise designChanged
 * with their name and no Click. pressAt sends events straight to the widget; pressAtWholePixels
 * goes through a shown window.
 */
#include "controls/design_settings.h"
#include "controls/flag_bar.h"

#include <QSignalSpy>
#include <QTest>

using controls::C_FlagBar;

namespace {

// The off and on pictures of style 0.
constexpr int kOff = 0;
constexpr int kOn = 1;
// At 15 twips per pixel the 840-twip picture's middle is at 420 twips, 28 px.
constexpr double kTwipsPerPixel = 15.0;

// Sending the press and release directly allows fractional pixel positions, so a press can land on
// a twip such as 419, about 27.93 px.
void pressAt(C_FlagBar &bar, const QPointF &pos, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, bar.mapToGlobal(pos), button, button,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so the picture and Value are already updated when pressAt
    // returns.
    QCoreApplication::sendEvent(&bar, &press);
    // The release reports Qt::NoButton as held, since the button is no longer down once released.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, bar.mapToGlobal(pos), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &release);
}

} // namespace

class TestFlagBar : public QObject
{
    Q_OBJECT
private slots:
    // The press side decides: beyond the middle on, before it off, exactly on
    // it the state stays. Every press raises Click once.
    void press_data()
    {
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<double>("xTwips");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("value");

        // 421 twips is past the middle, so from off the press turns the switch on and Value reads
        // true.
        QTest::newRow("421 from off") << false << false << 421.0 << int(Qt::LeftButton) << kOn << true;
        QTest::newRow("419 from on") << false << true << 419.0 << int(Qt::LeftButton) << kOff << false;
        QTest::newRow("420 keeps on") << false << true << 420.0 << int(Qt::LeftButton) << kOn << true;
        QTest::newRow("420 keeps off") << false << false << 420.0 << int(Qt::LeftButton) << kOff << false;
        QTest::newRow("right half when on") << false << true << 700.0 << int(Qt::LeftButton) << kOn << true;
        // Right and middle buttons act the same as the left.
        QTest::newRow("right button, 421") << false << false << 421.0 << int(Qt::RightButton) << kOn << true;
        QTest::newRow("middle button, 419") << false << true << 419.0 << int(Qt::MiddleButton) << kOff << false;
        // With ValueInvert on the picture moves as without it, but Value reads the opposite: the
        // on picture reads false.
        QTest::newRow("inverted, 421 from off") << true << false << 421.0 << int(Qt::LeftButton) << kOn << false;
        QTest::newRow("inverted, 419 from on") << true << true << 419.0 << int(Qt::LeftButton) << kOff << true;
        QTest::newRow("inverted, 420 keeps on") << true << true << 420.0 << int(Qt::LeftButton) << kOn << false;
        QTest::newRow("inverted, 420 keeps off") << true << false << 420.0 << int(Qt::LeftButton) << kOff << true;
    }
    void press()
    {
        QFETCH(bool, invert);
        QFETCH(bool, shownBefore);
        QFETCH(double, xTwips);
        QFETCH(int, button);
        QFETCH(int, picture);
        QFETCH(bool, value);

        C_FlagBar bar;
        bar.setValueInvert(invert);
        // shownBefore != invert is the Value that shows the wanted picture: with inversion on,
        // Value false shows the on picture.
        bar.setValue(shownBefore != invert);
        QCOMPARE(bar.visiblePicture(), shownBefore ? kOn : kOff);

        QSignalSpy clicks(&bar, &C_FlagBar::Click);
        // y 10.5 px lies inside the 23-px-high bar; x turns twips into pixels, e.g. 421 / 15 is
        // about 28.07 px.
        pressAt(bar, QPointF(xTwips / kTwipsPerPixel, 10.5), Qt::MouseButton(button));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(bar.visiblePicture(), picture);
        QCOMPARE(bar.value(), value);
    }

    // Whole-pixel presses through the window system: 28 px is 420 twips.
    void pressAtWholePixels_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<int>("picture");
        QTest::newRow("29 px from off") << 29 << false << kOn;
        QTest::newRow("27 px from on") << 27 << true << kOff;
        // 28 px is exactly 420 twips, the middle, so the state stays as it was.
        QTest::newRow("28 px keeps on") << 28 << true << kOn;
        QTest::newRow("28 px keeps off") << 28 << false << kOff;
    }
    void pressAtWholePixels()
    {
        QFETCH(int, x);
        QFETCH(bool, shownBefore);
        QFETCH(int, picture);
        // The bar sits in a shown host window, and the test waits until it is exposed so the click
        // reaches it through the window.
        QWidget host;
        auto *bar = new C_FlagBar(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        bar->setValue(shownBefore);
        QSignalSpy clicks(bar, &C_FlagBar::Click);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, 5));
        QCOMPARE(bar->visiblePicture(), picture);
        QCOMPARE(clicks.count(), 1);
    }

    void valueWrites_data()
    {
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("picture");
        QTest::newRow("true") << false << true << kOn;
        QTest::newRow("false") << false << false << kOff;
        QTest::newRow("inverted, true shows off") << true << true << kOff;
        QTest::newRow("inverted, false shows on") << true << false << kOn;
    }
    void valueWrites()
    {
        QFETCH(bool, invert);
        QFETCH(bool, written);
        QFETCH(int, picture);
        C_FlagBar bar;
        bar.setValueInvert(invert);
        QSignalSpy clicks(&bar, &C_FlagBar::Click);
        QSignalSpy changed(&bar, &C_FlagBar::designChanged);
        // Written by name as a design would, Value raises designChanged for "Value" but no Click,
        // and reads back as written whatever the inversion.
        QVERIFY(bar.setProperty("Value", written));
        QCOMPARE(bar.visiblePicture(), picture);
        QCOMPARE(bar.property("Value").toBool(), written);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("Value"));
    }

    void writingValueInvertFlipsOnlyTheReading()
    {
        C_FlagBar bar;
        bar.setValue(true);
        QSignalSpy changed(&bar, &C_FlagBar::designChanged);
        // Turning ValueInvert on keeps the on picture showing; only Value's reading flips from
        // true to false.
        bar.setValueInvert(true);
        QCOMPARE(bar.visiblePicture(), kOn);
        QCOMPARE(bar.value(), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("ValueInvert"));
    }

    // Only style 0 has pictures; other styles are refused and change nothing.
    void buttonStyleWrites_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("255") << 255 << false;
        // 256 is refused too, so the style is not cut down to a byte, which would have made it 0.
        QTest::newRow("256") << 256 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void buttonStyleWrites()
    {
        QFETCH(int, style);
        QFETCH(bool, accepted);
        C_FlagBar bar;
        bar.setValue(true);
        QSignalSpy changed(&bar, &C_FlagBar::designChanged);
        // setButtonStyle reports acceptance; style, picture and the 56 x 23 size stay the same
        // either way, and only an accepted write marks the design.
        QCOMPARE(bar.setButtonStyle(style), accepted);
        QCOMPARE(bar.buttonStyle(), 0);
        QCOMPARE(bar.visiblePicture(), kOn);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QCOMPARE(bar.size(), QSize(56, 23));
    }

    // A resize request is overridden: the bar keeps 56 x 23 px, and 56 px is the 840-twip picture
    // width at 15 twips per pixel.
    void takesThePictureSizeOnResize()
    {
        C_FlagBar bar;
        bar.resize(120, 40);
        QCOMPARE(bar.size(), QSize(56, 23));
    }

    void loadDesign_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("invert");
        QTest::newRow("stored") << QStringList{"ButtonStyle", "ValueInvert"}
                                << QVariantList{0, true} << true;
        // Keys match in lower case, and the text "True" is read as a true ValueInvert.
        QTest::newRow("lower case") << QStringList{"buttonstyle", "valueinvert"}
                                    << QVariantList{0, "True"} << true;
        QTest::newRow("missing keys") << QStringList{} << QVariantList{} << false;
        // A stored style without pictures is not taken: the style stays 0 and ValueInvert falls
        // back to false.
        QTest::newRow("style without pictures") << QStringList{"ButtonStyle"} << QVariantList{3}
                                                << false;
    }
    void loadDesign()
    {
        QFETCH(QStringList, keys);
        QFETCH(QVariantList, values);
        QFETCH(bool, invert);
        controls::DesignSettings stored;
        for (int i = 0; i < keys.size(); ++i)
            stored.write(keys.at(i), values.at(i));

        C_FlagBar bar;
        bar.loadDesign(stored);
        QCOMPARE(bar.valueInvert(), invert);
        QCOMPARE(bar.buttonStyle(), 0);
        // A freshly loaded switch shows off.
        QCOMPARE(bar.visiblePicture(), kOff);
        // Showing off, Value reads as the inversion itself: false normally, true when inverted.
        QCOMPARE(bar.value(), invert);

        controls::DesignSettings saved;
        bar.saveDesign(saved);
        // saveDesign writes exactly these two keys in this order, with style 0 even when the
        // loaded style was refused.
        QCOMPARE(saved.keys(), (QStringList{"ButtonStyle", "ValueInvert"}));
        QCOMPARE(saved.readInt("ButtonStyle", -1), 0);
        // The fallback !invert would fail the check if the key were absent, so the key must really
        // be written.
        QCOMPARE(saved.readBool("ValueInvert", !invert), invert);
    }
};

QTEST_MAIN(TestFlagBar)
#include "tst_flag_bar.moc"

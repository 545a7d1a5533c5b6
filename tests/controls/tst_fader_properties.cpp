/*
 * Qt Test cases pin down how C_ScrollBar's design properties behave: the defaults, how a MaxValue
 * write recentres Value, how Value writes are held within 0 to MaxValue, and how the value tip
 * text follows ValueTipType. Writes made in code never raise Scroll, and each write by property
 * name raises designChanged once, carrying that name. loadDesign reads a DesignSettings with keys
 * of any letter case, falls back to defaults for missing keys and raises no designChanged.
 * saveDesign writes eleven keys in a fixed order, and a save, load and second save round-trips.
 * Each case builds a fresh fader, so no state passes between cases.
 */
#include "controls/c_scroll_bar.h"
#include "controls/design_settings.h"

#include <QSignalSpy>
#include <QTest>

using controls::C_ScrollBar;
using controls::DesignSettings;

// QTest runs each private slot as one case; a slot named X_data supplies the rows that X reads
// with QFETCH, and X runs once per row.
class TestFaderProperties : public QObject
{
    Q_OBJECT
private slots:
    void newInstance();
    void maxValuePutsValueMidway_data();
    void maxValuePutsValueMidway();
    void maxValuePreviewKeepsValueWithinRange_data();
    void maxValuePreviewKeepsValueWithinRange();
    void valueWritesClampQuietly_data();
    void valueWritesClampQuietly();
    void everyWriteMarksItsProperty_data();
    void everyWriteMarksItsProperty();
    void packedDecimalForTipType22_data();
    void packedDecimalForTipType22();
    void loadReadsEveryKey();
    void loadFillsMissingKeysWithDefaults();
    void storedTipSurvivesOnlyWhereTypeKeepsIt_data();
    void storedTipSurvivesOnlyWhereTypeKeepsIt();
    void saveWritesAllElevenKeysInOrder();
};

// A default fader has MaxValue 10 with Value at its midpoint 5, and the tip is the bare number
// because the default ValueTipType is 0.
void TestFaderProperties::newInstance()
{
    C_ScrollBar f;
    QCOMPARE(f.maxValue(), 10);
    QCOMPARE(f.value(), 5);
    QCOMPARE(f.valueTip(), QStringLiteral("5"));
    QVERIFY(f.controlEnabled());
    QVERIFY(!f.showSize());
    QCOMPARE(f.title(), QStringLiteral("BASS"));
    QCOMPARE(f.text1(), QStringLiteral("508ms"));
    QCOMPARE(f.height(), 100);
}

void TestFaderProperties::maxValuePutsValueMidway_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    // Halves go to the even neighbour: 10.5 gives 10, 7.5 gives 8.
    QTest::newRow("21") << 21 << 21 << 10;
    // 13 / 2 = 6.5 goes down to the even 6.
    QTest::newRow("13") << 13 << 13 << 6;
    QTest::newRow("15") << 15 << 15 << 8;
    // 27 / 2 = 13.5 and 127 / 2 = 63.5 both land on the even 14 and 64.
    QTest::newRow("27") << 27 << 27 << 14;
    QTest::newRow("127") << 127 << 127 << 64;
    // 1.5 rounds up to the even 2 while 0.5 rounds down to the even 0, so the midpoint is not a
    // truncating written / 2.
    QTest::newRow("3") << 3 << 3 << 2;
    QTest::newRow("1") << 1 << 1 << 0;
    // The scale divides by MaxValue: nothing below 1 is taken.
    QTest::newRow("0") << 0 << 1 << 0;
    // -5 is raised to the same floor of 1, whose midpoint 0.5 gives 0.
    QTest::newRow("-5") << -5 << 1 << 0;
}

void TestFaderProperties::maxValuePutsValueMidway()
{
    QFETCH(int, written);
    QFETCH(int, maxValue);
    QFETCH(int, value);

    C_ScrollBar f;
    // Value starts at 1, which differs from every expected midpoint, so a pass shows setMaxValue
    // moved it.
    f.setValue(1);
    // The spy starts after setValue(1), so it counts only what setMaxValue raises.
    QSignalSpy scrolls(&f, &C_ScrollBar::Scroll);
    f.setMaxValue(written);
    QCOMPARE(f.maxValue(), maxValue);
    QCOMPARE(f.value(), value);
    QCOMPARE(f.valueTip(), QString::number(value));
    // Recentring Value is a side effect of the write, not a user scroll, so Scroll stays silent.
    QCOMPARE(scrolls.count(), 0);

    // The same recentring and floor apply when MaxValue arrives through loadDesign instead of the
    // setter.
    DesignSettings s;
    s.write("MaxValue", written);
    C_ScrollBar loaded;
    loaded.loadDesign(s);
    QCOMPARE(loaded.maxValue(), maxValue);
    QCOMPARE(loaded.value(), value);
    QCOMPARE(loaded.valueTip(), QString::number(value));
}

void TestFaderProperties::maxValuePreviewKeepsValueWithinRange_data()
{
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("value");
    QTest::newRow("below value") << 20 << 20;
    QTest::newRow("above value") << 50 << 30;
    // A preview of 0 is raised to 1, and Value 30 is lowered to that top of 1.
    QTest::newRow("zero") << 0 << 1;
}

void TestFaderProperties::maxValuePreviewKeepsValueWithinRange()
{
    QFETCH(int, preview);
    QFETCH(int, value);
    C_ScrollBar f;
    f.setMaxValue(80);
    f.setValue(30);
    // Unlike setMaxValue, the preview does not recentre: Value is only lowered to the new top when
    // it lies above it, so 30 becomes 20 under a preview of 20 and stays 30 under 50.
    f.setMaxValuePreview(preview);
    QCOMPARE(f.value(), value);
    QCOMPARE(f.maxValue(), std::max(preview, 1));
    QCOMPARE(f.valueTip(), QString::number(value));
}

void TestFaderProperties::valueWritesClampQuietly_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("value");
    // 200 is brought down to the top 80 and -5 up to 0; the tip is then rebuilt from the clamped
    // number, giving "160ms" and "0ms".
    QTest::newRow("above top") << 200 << 80;
    QTest::newRow("below 0") << -5 << 0;
    QTest::newRow("within") << 33 << 33;
}

void TestFaderProperties::valueWritesClampQuietly()
{
    QFETCH(int, written);
    QFETCH(int, value);
    C_ScrollBar f;
    f.setMaxValue(80);
    // Type 14 renders the tip as twice Value followed by "ms", e.g. 33 gives "66ms", so the check
    // shows the tip follows the clamped Value, not the written one.
    f.setValueTipType(14);
    QSignalSpy scrolls(&f, &C_ScrollBar::Scroll);
    f.setValue(written);
    QCOMPARE(f.value(), value);
    QCOMPARE(f.valueTip(), QString::number(2 * value) + "ms");
    QCOMPARE(scrolls.count(), 0);
}

void TestFaderProperties::everyWriteMarksItsProperty_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::newRow("Enabled") << "Enabled" << QVariant(false);
    QTest::newRow("Value") << "Value" << QVariant(3);
    QTest::newRow("ValueTip") << "ValueTip" << QVariant("x");
    QTest::newRow("MaxValue") << "MaxValue" << QVariant(20);
    QTest::newRow("MaxValuePreview") << "MaxValuePreview" << QVariant(20);
    // BASS is already the default title, so a write that changes nothing still raises
    // designChanged once.
    QTest::newRow("Title") << "Title" << QVariant("BASS");
    QTest::newRow("TitleVisible") << "TitleVisible" << QVariant(false);
    QTest::newRow("ShowSize") << "ShowSize" << QVariant(true);
    QTest::newRow("Text1") << "Text1" << QVariant("+10dB");
    QTest::newRow("Text2") << "Text2" << QVariant("0dB");
    QTest::newRow("Text3") << "Text3" << QVariant("-10dB");
    QTest::newRow("ValueGlobal") << "ValueGlobal" << QVariant(true);
    QTest::newRow("ValueTipType") << "ValueTipType" << QVariant(6);
}

// Written by name, as a window's design writes them: each write is one design
// change under the property's own name, and none raises Scroll.
void TestFaderProperties::everyWriteMarksItsProperty()
{
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    C_ScrollBar f;
    QSignalSpy changes(&f, &C_ScrollBar::designChanged);
    QSignalSpy scrolls(&f, &C_ScrollBar::Scroll);
    // setProperty returns true only for a declared Qt property, so this also proves each name is
    // registered with the meta-object.
    QVERIFY(f.setProperty(property.toLatin1().constData(), written));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), property);
    QCOMPARE(scrolls.count(), 0);
    // MaxValuePreview's read-back is not compared; every other property must read back exactly
    // what was written.
    if (property != "MaxValuePreview")
        QCOMPARE(f.property(property.toLatin1().constData()), written);
}

void TestFaderProperties::packedDecimalForTipType22_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("readBack");
    // Under type 22 a written byte is read as two decimal digits, so 0x35 holds 35, shown in
    // tenths as "3.5s"; Value reads back in the same packed form.
    QTest::newRow("0x50") << 100 << 0x50 << "5.0s" << 0x50;
    QTest::newRow("0x35") << 100 << 0x35 << "3.5s" << 0x35;
    QTest::newRow("0xA0, the top") << 100 << 0xA0 << "10.0s" << 0xA0;
    // 0xFF unpacks to 165, above MaxValue 100, so it is held at 100, shown as "10.0s" and packed
    // back as 0xA0.
    QTest::newRow("0xFF clamps") << 100 << 0xFF << "10.0s" << 0xA0;
    // No byte at all: taken as the plain number, then into range.
    QTest::newRow("negative") << 100 << -5 << "0.0s" << 0;
    // 300 is taken as plain 300 and clamped to 200; a packed 200 would not fit a byte either, so
    // 200 comes back plain.
    QTest::newRow("above a byte") << 200 << 300 << "20.0s" << 200;
    // 0xFA unpacks to 160, whose packed form would overflow a byte.
    QTest::newRow("0xFA") << 200 << 0xFA << "16.0s" << 160;
}

void TestFaderProperties::packedDecimalForTipType22()
{
    QFETCH(int, maxValue);
    QFETCH(int, written);
    QFETCH(QString, tip);
    QFETCH(int, readBack);
    C_ScrollBar f;
    f.setMaxValue(maxValue);
    f.setValueTipType(22);
    f.setValue(written);
    QCOMPARE(f.valueTip(), tip);
    QCOMPARE(f.value(), readBack);

    // The same fader under another type reports the plain number it holds.
    f.setValueTipType(2);
    // Since type 2 gives the same text, the tip depends only on the unpacked number held, not on
    // how it was written.
    QCOMPARE(f.valueTip(), tip);
}

void TestFaderProperties::loadReadsEveryKey()
{
    // Keys match whatever their letter case.
    DesignSettings s;
    s.write("maxvalue", 40);
    s.write("TITLE", "57Hz");
    s.write("valuetip", "stored");
    s.write("text1", "+10dB");
    s.write("TEXT2", "0dB");
    s.write("Text3", "-10dB");
    s.write("enabled", false);
    s.write("showsize", true);
    s.write("titlevisible", false);
    s.write("valueglobal", true);
    s.write("valuetiptype", 20);

    C_ScrollBar f;
    QSignalSpy changes(&f, &C_ScrollBar::designChanged);
    f.loadDesign(s);
    // Loading is not a design change, so none of the eleven keys raises designChanged.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.maxValue(), 40);
    // Value is recentred to 20, the midpoint of the loaded MaxValue 40.
    QCOMPARE(f.value(), 20);
    QCOMPARE(f.title(), QStringLiteral("57Hz"));
    // The stored "stored" tip is not shown: under ValueTipType 20 the tip is rebuilt from Value 20
    // as "0dB".
    QCOMPARE(f.valueTip(), QStringLiteral("0dB"));
    QCOMPARE(f.text1(), QStringLiteral("+10dB"));
    QCOMPARE(f.text2(), QStringLiteral("0dB"));
    QCOMPARE(f.text3(), QStringLiteral("-10dB"));
    QVERIFY(!f.controlEnabled());
    QVERIFY(f.showSize());
    QVERIFY(!f.titleVisible());
    QVERIFY(f.valueGlobal());
    QCOMPARE(f.valueTipType(), 20);
    QCOMPARE(f.height(), 111);
    QCOMPARE(f.knobY(), 71);
}

void TestFaderProperties::loadFillsMissingKeysWithDefaults()
{
    DesignSettings s;
    s.write("Title", "SUB VOL");
    s.write("MaxValue", 80);

    C_ScrollBar f;
    // Non-default settings are written first, so the checks show that each key missing from the
    // design resets its property instead of keeping the current value.
    f.setControlEnabled(false);
    f.setShowSize(true);
    f.setValueGlobal(true);
    f.setValueTipType(6);
    f.setTitleVisible(false);
    f.loadDesign(s);
    QCOMPARE(f.maxValue(), 80);
    QCOMPARE(f.value(), 40);
    QCOMPARE(f.title(), QStringLiteral("SUB VOL"));
    QCOMPARE(f.valueTip(), QStringLiteral("40"));
    // Missing texts fall back to "None", not to a new fader's "508ms".
    QCOMPARE(f.text1(), QStringLiteral("None"));
    QCOMPARE(f.text2(), QStringLiteral("None"));
    QCOMPARE(f.text3(), QStringLiteral("None"));
    QVERIFY(f.controlEnabled());
    QVERIFY(!f.showSize());
    QVERIFY(f.titleVisible());
    QVERIFY(!f.valueGlobal());
    QCOMPARE(f.valueTipType(), 0);

    // With no keys at all, MaxValue falls back to 10, Value to its midpoint 5 and Title to "None"
    // rather than "BASS".
    C_ScrollBar empty;
    empty.loadDesign(DesignSettings());
    QCOMPARE(empty.maxValue(), 10);
    QCOMPARE(empty.value(), 5);
    QCOMPARE(empty.title(), QStringLiteral("None"));
}

void TestFaderProperties::storedTipSurvivesOnlyWhereTypeKeepsIt_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("afterLoad");
    QTest::addColumn<QString>("afterValue");
    // Types 7, 23 and -1 keep the loaded ValueTip text through later Value and MaxValue writes.
    QTest::newRow("type 7 keeps it") << 7 << "stored" << "stored";
    QTest::newRow("type 23 keeps it") << 23 << "stored" << "stored";
    QTest::newRow("type -1 keeps it") << -1 << "stored" << "stored";
    // Type 8 builds its own tip, giving "120Hz" at the loaded midpoint 10 and "20Hz" at Value 0.
    QTest::newRow("type 8 replaces it") << 8 << "120Hz" << "20Hz";
}

void TestFaderProperties::storedTipSurvivesOnlyWhereTypeKeepsIt()
{
    QFETCH(int, type);
    QFETCH(QString, afterLoad);
    QFETCH(QString, afterValue);
    DesignSettings s;
    s.write("MaxValue", 21);
    s.write("ValueTip", "stored");
    s.write("ValueTipType", type);
    C_ScrollBar f;
    f.loadDesign(s);
    QCOMPARE(f.valueTip(), afterLoad);
    f.setValue(0);
    QCOMPARE(f.valueTip(), afterValue);
    // MaxValue 15 recentres Value to 8; only type 8 rebuilds the tip from it, as "100Hz".
    f.setMaxValue(15);
    QCOMPARE(f.valueTip(), type == 8 ? QStringLiteral("100Hz") : afterValue);
}

void TestFaderProperties::saveWritesAllElevenKeysInOrder()
{
    // A default fader saves MaxValue 10, ValueTip "5", Enabled true and ValueTipType 0, with keys
    // in the order compared below.
    C_ScrollBar f;
    DesignSettings s;
    f.saveDesign(s);
    QCOMPARE(s.keys(), (QStringList{"MaxValue", "Title", "ValueTip", "Text1", "Text2", "Text3",
                                     "Enabled", "ShowSize", "TitleVisible", "ValueGlobal",
                                     "ValueTipType"}));
    QCOMPARE(s.read("MaxValue", {}), QVariant(10));
    QCOMPARE(s.read("ValueTip", {}), QVariant("5"));
    QCOMPARE(s.read("Enabled", {}), QVariant(true));
    QCOMPARE(s.read("ValueTipType", {}), QVariant(0));

    // What is saved loads back the same.
    f.setMaxValue(127);
    f.setTitle("Rev Time");
    // MaxValue 127 recentres Value to 64, which type 13 shows as "12.8s"; the copy must rebuild
    // that tip after loading.
    f.setValueTipType(13);
    f.setShowSize(true);
    f.setTitleVisible(false);
    f.setValueGlobal(true);
    f.setText2("12.7s");
    DesignSettings saved;
    f.saveDesign(saved);
    C_ScrollBar copy;
    copy.loadDesign(saved);
    DesignSettings again;
    copy.saveDesign(again);
    // Saving the loaded copy must give the same value under every key, so a round trip loses or
    // alters nothing.
    for (const QString &key : saved.keys())
        QCOMPARE(again.read(key, {}), saved.read(key, {}));
    QCOMPARE(copy.valueTip(), QStringLiteral("12.8s"));
}

// QTEST_MAIN builds the application object and runs every private slot; the .moc include supplies
// the meta-object code that a Q_OBJECT class declared in a .cpp file needs.
QTEST_MAIN(TestFaderProperties)
#include "tst_fader_properties.moc"

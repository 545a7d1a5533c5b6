/*
 * Checks valueTipText, which turns a control type and a position into the text of its value tip,
 * against expected strings for each type. Every call passes a current text as well. The formats
 * cases pass "unchanged", which never matches an expected string, so a type that fell back to the
 * current text fails. typesWithoutTextKeepCurrent checks that types with no format return the
 * current text. decimalMarkIgnoresLocale switches the default locale to German to check that
 * decimal points stay ".".
 */
#include "controls/value_tip.h"

#include <QLocale>
#include <QTest>

using controls::valueTipText;

class TestValueTip : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void typesWithoutTextKeepCurrent_data();
    void typesWithoutTextKeepCurrent();
    void decimalMarkIgnoresLocale();
};

void TestValueTip::formats_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    struct Case { int type; int value; const char *text; };
    // The last row holds positions outside a type's fixed table, which come back as the plain
    // number: type 1 is listed up to 15, so 16 gives "16".
    const Case cases[] = {
        {0, 0, "0"}, {0, 64, "64"}, {0, 127, "127"},
        {1, 0, "12ms"}, {1, 8, "110ms"}, {1, 15, "196ms"},
        {2, 0, "0.0s"}, {2, 50, "5.0s"}, {2, 100, "10.0s"}, {2, 5, "0.5s"},
        {3, 12, "12ms"},
        {4, 64, "192ms"}, {4, 127, "381ms"},
        {5, 7, "7dB"},
        {6, 0, "-10dB"}, {6, 7, "-3dB"}, {6, 10, "0dB"}, {6, 13, "+3dB"}, {6, 20, "+10dB"},
        {8, 0, "20Hz"}, {8, 6, "80Hz"}, {8, 10, "120Hz"}, {8, 21, "230Hz"},
        {9, 0, "OFF"}, {9, 1, "0.775V"}, {9, 3, "1.2V"}, {9, 6, "2V"},
        {10, 0, "Mono"}, {10, 1, "Stereo"},
        {11, 0, "OFF"}, {11, 4, "40Hz"},
        {12, 0, "13"}, {12, 14, "139"}, {12, 27, "256"},
        {13, 0, "0.0s"}, {13, 1, "0.2s"}, {13, 64, "12.8s"}, {13, 127, "25.4s"},
        {14, 10, "20ms"}, {14, 64, "128ms"},
        {15, 0, "13K"}, {15, 1, "13.5K"}, {15, 6, "16K"},
        {16, 0, "-3dB"}, {16, 2, "-1dB"}, {16, 3, "0dB"}, {16, 4, "1dB"},
        {17, 0, "8K"}, {17, 1, "8.5K"}, {17, 2, "9K"}, {17, 16, "16K"},
        {18, 7, "7dB"},
        {19, 0, "0.0dB"}, {19, 3, "1.5dB"}, {19, 6, "3.0dB"},
        {20, 0, "-10dB"}, {20, 1, "-9.5dB"}, {20, 18, "-1.0dB"}, {20, 19, "-0.5dB"},
        {20, 20, "0dB"}, {20, 21, "+0.5dB"}, {20, 22, "+1.0dB"}, {20, 40, "+10dB"},
        {21, 0, "20Hz"}, {21, 30, "50Hz"},
        {22, 0, "0.0s"}, {22, 35, "3.5s"}, {22, 50, "5.0s"}, {22, 100, "10.0s"},
        // A position outside a fixed table shows as the plain number.
        {1, 16, "16"}, {9, 7, "7"}, {12, 28, "28"}, {15, 7, "7"}, {1, -1, "-1"},
    };
    for (const Case &c : cases) {
        // Row names carry both numbers, e.g. "type 6 value 13", so a failure names its case.
        QTest::addRow("type %d value %d", c.type, c.value)
            << c.type << c.value << QString::fromUtf8(c.text);
    }
}

void TestValueTip::formats()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(valueTipText(type, value, QStringLiteral("unchanged")), text);
}

void TestValueTip::typesWithoutTextKeepCurrent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    // Type 7 sits inside the formatted range, 23 is just past it, and -1 and 1000 are far outside
    // it; each is tried at three positions.
    for (int type : {7, 23, -1, 1000}) {
        for (int value : {0, 10, 127})
            QTest::addRow("type %d value %d", type, value) << type << value;
    }
}

void TestValueTip::typesWithoutTextKeepCurrent()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QCOMPARE(valueTipText(type, value, QStringLiteral("+1dB")), QStringLiteral("+1dB"));
}

// A user whose locale writes decimal commas still sees "." in the tips.
void TestValueTip::decimalMarkIgnoresLocale()
{
    // The locale is restored before any QCOMPARE, because a failing QCOMPARE returns early and
    // would leave German set for the tests that follow.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // These are three paths that print a fraction: tenths of a second (22), half steps (17) and
    // signed half-dB steps (20).
    const QString tenths = valueTipText(22, 35, QString());
    const QString halves = valueTipText(17, 1, QString());
    const QString dB = valueTipText(20, 19, QString());
    QLocale::setDefault(saved);
    QCOMPARE(tenths, QStringLiteral("3.5s"));
    QCOMPARE(halves, QStringLiteral("8.5K"));
    QCOMPARE(dB, QStringLiteral("-0.5dB"));
}

// No application object is created; valueTipText is called directly.
QTEST_APPLESS_MAIN(TestValueTip)
#include "tst_value_tip.moc"

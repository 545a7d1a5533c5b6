/*
 * Checks the page layouts worked out for the large model: which controls a music tab or the effect
 * page hides, where it places the shown ones, the header box and its text, and which picture
 * strips show. ShowMusicPage and ShowEffectPage return a PageLayout value instead of touching
 * widgets, so the tests compare control names and coordinates as strings built by the helpers in
 * the anonymous namespace. Effect rows vary the current preset and the effect kind of every group
 * in a ConsoleTables built from the model.
 */
#include "console_common/console_tables.h"
#include "console_common/page_layout.h"
#include "console_large/large_model.h"
#include "support/isolation.h"

#include <QTest>

using console::PageLayout;

namespace {

const console::ModelDescription &large()
{
    return console_large::largeModel();
}

// "C_ScrollBar7(0)@80,70" for each shown control, in order.
QStringList placesOf(const PageLayout &layout)
{
    QStringList out;
    for (const console::Placement &p : layout.shown)
        out << QStringLiteral("%1@%2,%3").arg(p.control.name()).arg(p.left).arg(p.top);
    return out;
}

// Builds the expected places of array elements from..to, each one step to the right of the last on
// one top. For example, row("C_ScrollBar7", 8, 10, 2000, 3000, 70) gives indices 8, 9 and 10 at
// left 2000, 5000 and 8000.
QStringList row(const QString &array, int from, int to, int left, int step, int top)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("%1(%2)@%3,%4").arg(array).arg(i).arg(left + step * (i - from)).arg(top);
    return out;
}

// Keeps the vector's order, so comparing against a list also checks the order.
QStringList namesOf(const std::vector<console::ControlRef> &controls)
{
    QStringList out;
    for (const console::ControlRef &c : controls)
        out << c.name();
    return out;
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Every music control is hidden first, then the tab's own are placed.
    void musicPages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("strip");

        // Eight spins, 0 to 7, start at left 80 and are 1260 apart, so the last one sits at 80 + 7
        // * 1260 = 8900.
        QTest::newRow("Balanced") << 0 << row("C_ScrollBar7", 0, 7, 80, 1260, 70)
                                  << "       MUC LowCut       57Hz         134Hz         400Hz          "
                                     "1KHz         2.5KHz        6.3KHz         16KHz"
                                  << "Picture1";
        // The three spins 8 to 10 come first, and the flag bar and the label follow them. placesOf
        // keeps order, so the list must match this order exactly.
        QTest::newRow("Aid") << 1
                             << row("C_ScrollBar7", 8, 10, 2000, 3000, 70)
                                    + QStringList{"C_FlagBar3@300,800", "Label6@200,600"}
                             << "                             SUB Freq                        "
                                "SUB MinOn Vol                      SUB Vol"
                             << "Picture2";
    }
    void musicPages()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, places);
        QFETCH(QString, header);
        QFETCH(QString, strip);
        // Both tabs hide the same thirteen controls, the eleven scroll bars and two more, before
        // placing their own. The same count appears in unknownTabShowsNothing.
        const PageLayout layout = console::ShowMusicPage(large(), tab);
        QStringList all;
        for (int i = 0; i <= 10; ++i)
            all << QStringLiteral("C_ScrollBar7(%1)").arg(i);
        all << "C_FlagBar3" << "Label6";
        QCOMPARE(namesOf(layout.hidden), all);
        QVERIFY(!layout.hiddenEnabled.has_value()); // a page change enables nothing
        QCOMPARE(placesOf(layout), places);
        QCOMPARE(layout.headerBox, QStringLiteral("Text2"));
        QCOMPARE(layout.headerText.value_or(QString()), header);
        // There is exactly one shown strip and one hidden strip, and they are different strips.
        QCOMPARE(layout.stripsShown, QStringList{strip});
        QCOMPARE(layout.stripsHidden.size(), 1);
        QVERIFY(!layout.stripsHidden.contains(strip));
    }

    // The effect frame by the current preset's kind, and the lock of the
    // presets that carry their defaults; a group preset is never locked.
    void effectPage_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("groupKind"); // of every group
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("locked");

        // For presets 0 to 7 the frame follows the preset whatever the group kinds are, as KTV2
        // and EFF4 show. For presets 8 and up it follows groupKind, and kind 7 gives the same
        // frame as kind 1. Presets 2, 3, 6 and 7 are the locked ones.
        QTest::newRow("KTV1") << 0 << 0 << 0 << false;
        QTest::newRow("KTV2") << 1 << 1 << 0 << false;
        QTest::newRow("KTV3") << 2 << 0 << 0 << true;
        QTest::newRow("KTV4") << 3 << 0 << 0 << true;
        QTest::newRow("EFF1") << 4 << 0 << 1 << false;
        QTest::newRow("EFF2") << 5 << 0 << 1 << false;
        QTest::newRow("EFF3") << 6 << 0 << 1 << true;
        QTest::newRow("EFF4") << 7 << 1 << 1 << true;
        QTest::newRow("group 1, kind 0") << 8 << 0 << 0 << false;
        QTest::newRow("group 3, kind 1") << 10 << 1 << 1 << false;
        QTest::newRow("group 6, kind 1") << 13 << 7 << 1 << false;
    }
    void effectPage()
    {
        QFETCH(int, preset);
        QFETCH(int, groupKind);
        QFETCH(int, kind);
        QFETCH(bool, locked);
        console::ConsoleTables t(large());
        t.CurrentEffPreset = static_cast<quint8>(preset);
        // Every group gets the same kind, so the row does not depend on which group a preset
        // belongs to.
        for (quint8 &g : t.GroupEffectKind)
            g = static_cast<quint8>(groupKind);

        const PageLayout layout = console::ShowEffectPage(t);
        QStringList all;
        for (int i = 0; i <= 7; ++i)
            all << QStringLiteral("C_ScrollBar3(%1)").arg(i);
        for (int i = 0; i <= 6; ++i)
            all << QStringLiteral("C_ScrollBar2(%1)").arg(i);
        QCOMPARE(namesOf(layout.hidden), all);
        // Unlike a music page, the effect page sets the hidden controls' enabled state: enabled
        // exactly when the preset is not locked. The note label shows exactly when the preset is
        // locked.
        QCOMPARE(layout.hiddenEnabled, std::optional<bool>(!locked));
        QCOMPARE(layout.note, QStringLiteral("Label7"));
        QCOMPARE(layout.noteVisible, locked);
        QCOMPARE(layout.headerBox, QStringLiteral("Text4"));
        // Kind 0 places eight spins from left 100, 1260 apart. Kind 1 places seven spins from left
        // 80, 1463 apart, which puts the last one at 80 + 6 * 1463 = 8858.
        if (kind == 0) {
            QCOMPARE(placesOf(layout), row("C_ScrollBar3", 0, 7, 100, 1260, 70));
            QCOMPARE(layout.headerText.value_or(QString()),
                     QStringLiteral("         Echo-A Dly    Echo-A REP    Echo-A Vol    Echo-B Vol   "
                                    "Echo-B H_Cut   Echo-B L&R    Echo-B Rep    Echo-B Dly"));
            QCOMPARE(layout.stripsShown, QStringList{"Picture4"});
            QCOMPARE(layout.stripsHidden, QStringList{"Picture5"});
        } else {
            QCOMPARE(placesOf(layout), row("C_ScrollBar2", 0, 6, 80, 1463, 70));
            QCOMPARE(layout.headerText.value_or(QString()),
                     QStringLiteral("          Echo Dly        Echo REP         Echo VOL        REV VOL"
                                    "         REV Time         REV Dly        REV H_Cut"));
            QCOMPARE(layout.stripsShown, QStringList{"Picture5"});
            QCOMPARE(layout.stripsHidden, QStringList{"Picture4"});
        }
    }

    // A tab other than the two only hides the frame's controls.
    void unknownTabShowsNothing()
    {
        // Tab 2 is neither of the two known tabs.
        const PageLayout layout = console::ShowMusicPage(large(), 2);
        QCOMPARE(layout.hidden.size(), size_t(13));
        QVERIFY(layout.shown.empty());
        QVERIFY(!layout.headerText.has_value());
        QVERIFY(layout.stripsShown.isEmpty() && layout.stripsHidden.isEmpty());
    }
};

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPageLayout)
#include "tst_page_layout.moc"

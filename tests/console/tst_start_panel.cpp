/*
 * Checks the console start panel's rules without widgets: each data row is a script of steps and
 * checks. rules() builds a fresh Rig for the row and hands each line to run(), which either drives
 * the panel or asserts on its state. Rig routes the panel's volume reads and writes into its own
 * array, so the scripts can set and read the volume faders directly. Box i belongs to channel i/3,
 * with i%3 giving Min, Max and mode, as the volume rows show (boxes 1, 4 and 7 move volumes 0, 1
 * and 2).
 */
#include "console_common/start_panel.h"
#include "console_large/large_model.h"
#include "support/isolation.h"

#include <QTest>

#include <array>

using console::StartPanel;

namespace {

// The panel of the large console with three volume faders (0..80) of its
// own, in the state the window's load leaves it.
struct Rig
{
    // Each Rig builds its panel from the large model's start panel, so every row starts from the
    // same definition.
    StartPanel panel{console_large::largeModel().startPanel};
    // Starts at 50 rather than a default, so the load's own writes (20, 25, 30) are visible in the
    // "after the load" row.
    std::array<int, 3> volume{50, 50, 50};

    // The lambdas capture this, so a Rig must stay where it was built; a copy would still read and
    // write the first Rig's array.
    Rig()
    {
        // c must be 0..2, since the array is indexed unchecked.
        panel.volumeValue = [this](int c) { return volume[static_cast<size_t>(c)]; };
        panel.setVolumeValue = [this](int c, int v) { volume[static_cast<size_t>(c)] = v; };
        // Called after both callbacks are set, because the load writes the volumes.
        panel.LoadDefaults();
    }
};

// Anything other than "ok" or "kept" is false, including "fails", "dropped" or a missing word.
bool yes(const QString &word)
{
    return word == QLatin1String("ok") || word == QLatin1String("kept");
}

// Runs one line of a script. Steps:
//   text i T      the box's text becomes T (typed or by the program)
//   enter i       Enter typed in box i
//   key i c R     a character code typed; R "kept" or "dropped"
//   commit i R    CommitStartBox; R "ok" or "fails"
//   spin i v R    the program's spin write; R "ok" or "fails"
//   change i      the spin's change handling, as a caller runs it
//   reset         the panel's part of LoadDefaults
//   volume c v    the channel's volume fader stands at v
// Checks (leading "="): text i T, red i, black i, spin i v, volume c v,
// number i v ("the number in" box i).
void run(Rig &rig, const QString &line)
{
    StartPanel &p = rig.panel;
    // A check line is "= " and then the check, so mid(2) drops both the sign and its space.
    const bool check = line.startsWith(QLatin1Char('='));
    const QString cmd = check ? line.mid(2) : line;
    const QStringList w = cmd.split(QLatin1Char(' '));
    const QString verb = w.value(0);
    // QString::toInt gives 0 for a missing or non-numeric word, so "reset" yields i = 0; "spin 0
    // -1" yields n = -1.
    const int i = w.value(1).toInt();
    const int n = w.value(2).toInt();
    // The whole line in quotes, for failure messages.
    const QString what = QStringLiteral("\"%1\"").arg(line);

    if (check) {
        // Text checks use section() from the third word, so "= text 1 " compares against an empty
        // string.
        if (verb == QLatin1String("text"))
            QVERIFY2(p.text(i) == cmd.section(QLatin1Char(' '), 2), qPrintable(what + " got " + p.text(i)));
        else if (verb == QLatin1String("red"))
            QVERIFY2(p.isRed(i), qPrintable(what));
        else if (verb == QLatin1String("black"))
            QVERIFY2(!p.isRed(i), qPrintable(what));
        else if (verb == QLatin1String("spin"))
            QVERIFY2(p.spinValue(i) == n, qPrintable(what + " got " + QString::number(p.spinValue(i))));
        else if (verb == QLatin1String("volume"))
            QVERIFY2(rig.volume[static_cast<size_t>(i)] == n,
                     qPrintable(what + " got " + QString::number(rig.volume[static_cast<size_t>(i)])));
        else if (verb == QLatin1String("number"))
            QVERIFY2(p.numberIn(i) == n, qPrintable(what + " got " + QString::number(p.numberIn(i))));
        else
            QFAIL(qPrintable("unknown check " + what));
        // Keeps a check from also being run as a step.
        return;
    }
    // "text 1 " splits into three words and sets box 1 to the empty string.
    if (verb == QLatin1String("text"))
        p.setText(i, cmd.section(QLatin1Char(' '), 2));
    else if (verb == QLatin1String("enter"))
        QVERIFY2(!p.keyPress(i, 13), qPrintable(what));
    else if (verb == QLatin1String("key"))
        QVERIFY2(p.keyPress(i, n) == yes(w.value(3)), qPrintable(what));
    else if (verb == QLatin1String("commit"))
        QVERIFY2(p.CommitStartBox(i) == yes(w.value(2)), qPrintable(what));
    else if (verb == QLatin1String("spin"))
        QVERIFY2(p.setSpinValue(i, n) == yes(w.value(3)), qPrintable(what));
    else if (verb == QLatin1String("change"))
        p.spinChange(i);
    else if (verb == QLatin1String("reset"))
        p.LoadDefaults();
    else if (verb == QLatin1String("volume"))
        rig.volume[static_cast<size_t>(i)] = n;
    else
        QFAIL(qPrintable("unknown step " + what));
}

} // namespace

// Each script is one data row of rules().
class TestStartPanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this once, before any row.
    void initTestCase() { testsupport::isolateUserSettings(); }

    void rules_data()
    {
        QTest::addColumn<QStringList>("script");

        // Load values: Min 20/25/30, Max 80, modes MUS1/MIC1/KTV1, group GRP1, and each volume
        // taken from its channel's Min.
        QTest::newRow("after the load")
            << QStringList{"= text 0 20", "= text 3 25", "= text 6 30", "= text 1 80", "= text 4 80",
                           "= text 7 80", "= text 2 MUS1", "= text 5 MIC1", "= text 8 KTV1",
                           "= text 9 GRP1", "= text 12 GRP1", "= text 15 GRP1", "= spin 0 20",
                           "= spin 1 80", "= volume 0 20", "= volume 1 25", "= volume 2 30",
                           "= black 0", "= black 1", "= black 2", "= black 9", "= black 15"};

        // Commits: each compares with the other box as it reads now.
        QTest::newRow("Min typed, Enter")
            << QStringList{"text 0 9", "= red 0", "= spin 0 20", "enter 0", "= text 0 9", "= black 0",
                           "= spin 0 9"};
        // Min 10 committed against a Max of 9 is clamped to 9.
        QTest::newRow("Min above the Max")
            << QStringList{"text 0 5", "enter 0", "text 1 9", "enter 1", "= spin 1 9", "text 0 10",
                           "enter 0", "= text 0 9", "= spin 0 9"};
        // The Min commit reads the Max box's uncommitted text (30), not its spin (80).
        QTest::newRow("Min against the Max box's typed text")
            << QStringList{"text 1 30", "text 0 50", "enter 0", "= text 0 30", "= spin 0 30",
                           "= spin 1 80", "= red 1"};
        QTest::newRow("05 becomes 5")
            << QStringList{"text 0 05", "enter 0", "= text 0 5", "= spin 0 5", "= black 0"};
        QTest::newRow("Max below its Min")
            << QStringList{"text 1 5", "enter 1", "= text 1 20", "= spin 1 20", "= black 1"};
        // Only channel 0's volume moves; 50 drops to the new Max of 30.
        QTest::newRow("Max commit lowers the volume")
            << QStringList{"volume 0 50", "text 1 30", "enter 1", "= volume 0 30", "= volume 1 25"};
        QTest::newRow("Max commit above the volume leaves it")
            << QStringList{"volume 0 10", "text 1 30", "enter 1", "= volume 0 10"};
        // Only a commit touches the volume; a spin write does not.
        QTest::newRow("Max spin write leaves the volume")
            << QStringList{"volume 0 50", "spin 1 30 ok", "= volume 0 50", "= text 1 30", "= black 1"};

        // Spins: the spin that moved gives way; ranges are refused, not clamped.
        QTest::newRow("Min spin above the Max spin snaps back")
            << QStringList{"text 1 30", "enter 1", "spin 0 40 ok", "= spin 0 30", "= text 0 30",
                           "= black 0"};
        // The Max spin moved to 10, under the Min's 20, so it returns to 20.
        QTest::newRow("Max spin below the Min spin snaps back")
            << QStringList{"spin 1 10 ok", "= spin 1 20", "= text 1 20"};
        // Refused writes leave spin and text alone. Mode spin 8 takes 0..7, and 7 reads EFF4.
        QTest::newRow("out of range refused")
            << QStringList{"spin 2 6 fails", "= spin 2 0", "= text 2 MUS1", "spin 5 6 fails",
                           "spin 8 8 fails", "spin 9 6 fails", "spin 1 81 fails", "= spin 1 80",
                           "spin 0 -1 fails", "= spin 0 20", "spin 8 7 ok", "= text 8 EFF4"};
        // Spin 8 reads KTV for 0..3 and EFF for 4..7: 3 is KTV4 and 4 is EFF1.
        QTest::newRow("effect mode captions")
            << QStringList{"spin 8 4 ok", "= text 8 EFF1", "spin 8 3 ok", "= text 8 KTV4", "= black 8"};
        // A write to any group spin sets all three; value 3 shows as GRP4.
        QTest::newRow("group spins kept equal")
            << QStringList{"spin 12 3 ok", "= text 9 GRP4", "= text 12 GRP4", "= text 15 GRP4",
                           "= spin 9 3", "= spin 15 3", "= black 9", "= black 15", "change 9",
                           "= text 9 GRP4"};
        // change rebuilds the text from the spin: "x" becomes MIC3 again and turns black.
        QTest::newRow("a caller's change handling after a write")
            << QStringList{"spin 5 2 ok", "text 5 x", "change 5", "= text 5 MIC3", "= black 5"};

        // Colour: any change of the text turns it red, by anyone.
        QTest::newRow("the same text keeps the colour")
            << QStringList{"text 0 20", "= black 0", "text 0 21", "= red 0", "spin 0 21 ok", "= black 0"};

        // Keys by character code.
        QTest::newRow("keys")
            << QStringList{"key 0 48 kept", "key 0 57 kept", "key 0 8 dropped", "key 0 65 dropped",
                           "key 0 32 dropped", "key 0 45 dropped", "key 0 22 dropped",
                           "key 0 13 dropped", "key 2 13 dropped", "= black 2", "= text 2 MUS1"};

        // Boxes without a number: every reader takes the spin; only the
        // box's own commit fails.
        QTest::newRow("empty Max: Min compares with the Max spin")
            << QStringList{"text 1 40", "enter 1", "text 1 ", "text 0 60", "commit 0 ok", "= spin 0 40",
                           "= text 0 40", "= text 1 "};
        // The Min box is empty, so 10 is checked against the Min spin's 20 and becomes 20.
        QTest::newRow("empty Min: Max compares with the Min spin")
            << QStringList{"text 0 ", "text 1 10", "commit 1 ok", "= spin 1 20", "= text 1 20"};
        // numberIn falls back to the spin for empty or non-digit text ("5a"), and reads "7" as 7.
        QTest::newRow("empty or pasted Max: the volume limit is its spin")
            << QStringList{"text 1 50", "enter 1", "text 1 ", "= number 1 50", "text 1 5a",
                           "= number 1 50", "text 1 7", "= number 1 7"};
        // Channel 1's Min box is empty, so Max 40 is checked against its spin (25) and passes;
        // volume 60 drops to 40.
        QTest::newRow("empty Max: the Max commit's own volume step")
            << QStringList{"volume 1 60", "text 3 ", "text 4 40", "commit 4 ok", "= volume 1 40"};
        // Unlike Enter, a commit of empty, out-of-range (95, 200) or non-digit text fails and
        // keeps both the text and the spin.
        QTest::newRow("the box's own commit fails")
            << QStringList{"text 0 ", "commit 0 fails", "= spin 0 20", "= red 0", "text 1 95",
                           "commit 1 fails", "= spin 1 80", "= text 1 95", "text 1 200",
                           "commit 1 fails", "= text 1 200", "text 4 x", "commit 4 fails"};
        // Reset restores every default whatever the boxes hold.
        QTest::newRow("reset with empty and pasted boxes")
            << QStringList{"text 0 ", "text 1 x", "text 4 ", "text 6 ab", "reset", "= text 0 20",
                           "= text 1 80", "= spin 1 80", "= text 4 80", "= text 6 30", "= volume 0 20",
                           "= volume 1 25", "= volume 2 30"};
        // Reset writes the Min before the Max, so the Min default of 20 meets the old Max of 10
        // and stops at 10. The volume follows the Min.
        QTest::newRow("reset leaves a Min at a lower old Max")
            << QStringList{"text 0 5", "enter 0", "text 1 10", "enter 1", "volume 0 70", "reset", "= spin 0 10", "= text 0 10",
                           "= spin 1 80", "= volume 0 10", "= volume 1 25"};
        // Reset's Min reads the typed Max text (15), so Min and volume 2 both become 15.
        QTest::newRow("reset against a typed Max")
            << QStringList{"text 7 15", "reset", "= spin 6 15", "= spin 7 80", "= text 7 80",
                           "= volume 2 15"};
        // Modes and group return to spin 0, reading KTV1 and GRP1.
        QTest::newRow("reset puts modes and group back")
            << QStringList{"spin 8 6 ok", "spin 15 4 ok", "reset", "= text 8 KTV1", "= spin 8 0",
                           "= text 12 GRP1", "= spin 12 0"};
        // Enter restores the spin's text, where a commit of empty text fails.
        QTest::newRow("Enter on an empty box gives its spin back")
            << QStringList{"text 0 ", "enter 0", "= text 0 20", "= spin 0 20", "= black 0"};
        QTest::newRow("Enter on pasted text gives its spin back")
            << QStringList{"text 3 a", "enter 3", "= text 3 25", "= black 3"};
        // Enter clamps 95 to 80, where CommitStartBox fails.
        QTest::newRow("Enter on a Max above 80 takes 80")
            << QStringList{"text 1 50", "enter 1", "text 1 95", "enter 1", "= text 1 80", "= spin 1 80",
                           "= black 1"};
        // Min 90 is clamped to 80 and not to the typed Max of 95.
        QTest::newRow("Enter on a Min above 80 with a typed Max above 80")
            << QStringList{"text 1 95", "text 0 90", "enter 0", "= spin 0 80", "= text 0 80",
                           "= black 0"};
    }
    void rules()
    {
        QFETCH(QStringList, script);
        // A fresh Rig, so no row sees another row's state.
        Rig rig;
        for (const QString &line : script) {
            run(rig, line);
            // A failing QVERIFY2 returns only from run(), so the loop has to stop on its own.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

// No widgets are built here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestStartPanel)
#include "tst_start_panel.moc"

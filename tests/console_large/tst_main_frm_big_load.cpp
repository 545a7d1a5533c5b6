// The large window after its load: defaults as the controls show them, the
// effect-only reset, and the pages behind the tabs and the effect list.
#include "big_window.h"

#include "console_common/start_box.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "controls/flag_bar.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "link/console_windows.h"
#include "support/isolation.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using console_large::MainFrm_Big;

// Each slot below builds its own bigwindow::Fixture, so no window state carries over from one test
// to the next.
class TestMainFrmBigLoad : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot, so every fixture in this class starts under isolated user
    // settings.
    void initTestCase() { testsupport::isolateUserSettings(); }

    void loadShowsDefaults()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        QCOMPARE(comm::CommLog::instance().text(),
                 QStringLiteral("Double-click the empty display can be stretched or wide"));
        QCOMPARE(w.Label4()->text(), QStringLiteral("Not connected"));
        QCOMPARE(comm::consoleWindowFor(1), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Tavenmoor"));
        QCOMPARE(w.size(), QSize(1002, 674));

        // Every music preset's equaliser at 0 dB; the faders show preset 0.
        for (int p = 0; p < 12; ++p)
            for (int j = 1; j <= 7; ++j)
                QCOMPARE(w.tables().MusicTable.cell(p, j).value, quint8(20));
        // The music table keeps 0 dB as the raw value 20, and the fader tips for parameters 1 to 7
        // render that as "0dB".
        for (int j = 1; j <= 7; ++j)
            QCOMPARE(w.C_ScrollBar7(j)->valueTip(), QStringLiteral("0dB"));
        QCOMPARE(w.C_ScrollBar1(1)->value(), 16);  // microphone 57Hz

        // Switches and selectors as the reset leaves them.
        QVERIFY(w.C_FlagBar1()->value());
        QVERIFY(!w.C_FlagBar4()->value());
        QVERIFY(w.Check1()->value());
        QVERIFY(!w.C_OptionEx3(0)->value() && !w.C_OptionEx3(1)->value());
        // Exactly one of the four input selectors is lit after the load, the one at index 1.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == 1);
        // The key shift has eleven positions, 0 to 10, and only the middle one, 5, is lit.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(w.C_OptionEx1(i)->value(), i == 5);

        // Start panel and volumes.
        const QStringList texts{"20", "80", "MUS1", "25", "80", "MIC1", "30", "80", "KTV1", "GRP1"};
        // Each channel c owns boxes 3c, 3c+1 and 3c+2; for example, channel 1 holds "25", "80" and
        // "MIC1". Box 9 opens the three group boxes.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w.Text1(i)->text(), texts[i]);
        // Boxes 12 and 15 are the group boxes of channels 1 and 2, at 3c+9, and they carry the
        // same "GRP1" as box 9.
        for (int i : {12, 15})
            QCOMPARE(w.Text1(i)->text(), QStringLiteral("GRP1"));
        // The group boxes lie hidden over their channel's mode box.
        for (int c = 0; c < 3; ++c) {
            // For c = 1, box 12 must be hidden and sit exactly on box 5, the "MIC1" mode box, and
            // the same holds for its spin.
            QVERIFY(w.Text1(3 * c + 9)->isHidden() && w.VScroll1(3 * c + 9)->isHidden());
            QCOMPARE(w.Text1(3 * c + 9)->geometry(), w.Text1(3 * c + 2)->geometry());
            QCOMPARE(w.VScroll1(3 * c + 9)->geometry(), w.VScroll1(3 * c + 2)->geometry());
        }
        // The channel faders read 20, 25 and 30, the same values as start boxes 0, 3 and 6 in the
        // list above.
        for (int c = 0; c < 3; ++c)
            QCOMPARE(w.C_ScrollBar4(c)->value(), 20 + 5 * c);

        // Lists on their first entries; the link starts 100 ms after the load.
        QCOMPARE(w.C_ComboBox1()->faceText(), QStringLiteral("MUSIC1"));
        QCOMPARE(w.C_ComboBox3()->count(), 8);
        QVERIFY(w.CommConnect().isEnabled());
        // An interval of 100 with the timer already enabled is what starts the link 100 ms after
        // the load.
        QCOMPARE(w.CommConnect().interval(), 100);
        QVERIFY(w.Timer2().isEnabled());
        QVERIFY(!w.Timer4().isEnabled());

        // Titles come from the header strips, not the faders.
        QVERIFY(!w.C_ScrollBar7(0)->titleVisible());
        QVERIFY(!w.C_ScrollBar2(0)->titleVisible());
        QCOMPARE(w.C_ScrollBar4(0)->text1(), QStringLiteral("Max"));
        QVERIFY(w.C_ScrollBar7(0)->showSize());
    }

    // The REV Time defaults of EFF1 and EFF2 are hexadecimal items read as
    // packed decimal.
    void revTimeDefaults_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("tip");
        QTest::newRow("EFF1") << 4 << "3.5s";
        QTest::newRow("EFF2") << 5 << "3.8s";
    }
    // The test sets the current effect preset directly and calls ShowPresetValues, so only the
    // display path runs. With EFF2, the item 0x38 read as the digits 3 and 8 gives the tip "3.8s"
    // on fader 4.
    void revTimeDefaults()
    {
        QFETCH(int, preset);
        QFETCH(QString, tip);
        bigwindow::Fixture f;
        f.window->tables().CurrentEffPreset = quint8(preset);
        f.window->ShowPresetValues();
        QCOMPARE(f.window->C_ScrollBar2(4)->valueTip(), tip);
    }

    // Every non-effect value is changed first, so a reset that reached beyond the effect table
    // would show up below.
    void effectOnlyResetKeepsTheRest()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.tables().MusicTable.cell(3, 2).value = 33;
        w.tables().MicTable.cell(7, 0).value = 2;
        w.C_FlagBar1()->setValue(false);
        w.Check1()->setValue(false);
        w.C_OptionEx2(0)->setValue(true);
        w.startPanel().setText(0, QStringLiteral("7"));
        // The typed "7" only reaches Text1(0) once CommitStartBox accepts it.
        QVERIFY(w.startPanel().CommitStartBox(0));
        w.C_ScrollBar4(2)->setValue(44);
        w.tables().EffTable.cell(0, 0).value = 99;

        // With true, LoadDefaults restores only the effect table; the music and mic cells,
        // switches, selectors, start box and faders checked next keep their changed values.
        w.LoadDefaults(true);
        QCOMPARE(w.tables().MusicTable.cell(3, 2).value, quint8(33));
        QCOMPARE(w.tables().MicTable.cell(7, 0).value, quint8(2));
        QVERIFY(!w.C_FlagBar1()->value());
        QVERIFY(!w.Check1()->value());
        QVERIFY(w.C_OptionEx2(0)->value());
        QCOMPARE(w.Text1(0)->text(), QStringLiteral("7"));
        QCOMPARE(w.C_ScrollBar4(2)->value(), 44);
        QVERIFY(w.tables().EffTable.cell(0, 0).value != 99); // the effect table did reset

        // Both reset kinds are run, effect-only first, so cell 7 of presets 4 to 7 must come out
        // as address 0 and value 0 either way. Those presets show only seven faders, 0 to 6.
        for (bool effectOnly : {true, false}) {
            w.LoadDefaults(effectOnly);
            for (int p = 4; p <= 7; ++p) {
                QCOMPARE(w.tables().EffTable.cell(p, 7).address, quint8(0));
                QCOMPARE(w.tables().EffTable.cell(p, 7).value, quint8(0));
            }
        }
    }

    void musicTabs()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        // The lambda collects the indices of the music faders, out of 0 to 10, that are not
        // hidden.
        const auto shownMusicFaders = [&w] {
            QList<int> out;
            for (int i = 0; i <= 10; ++i)
                if (!w.C_ScrollBar7(i)->isHidden())
                    out << i;
            return out;
        };
        QCOMPARE(shownMusicFaders(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(!w.picture("Picture1")->isHidden());
        QVERIFY(w.picture("Picture2")->isHidden());
        QVERIFY(w.C_FlagBar3()->isHidden());
        w.C_ScrollBar7(2)->setValue(31);

        // The window is shown and exposed so the mouse clicks reach the option buttons.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.C_Option1(1), Qt::LeftButton, {}, w.C_Option1(1)->rect().center());
        QVERIFY(w.C_Option1(1)->value() && !w.C_Option1(0)->value());
        QCOMPARE(shownMusicFaders(), (QList<int>{8, 9, 10}));
        QVERIFY(!w.C_FlagBar3()->isHidden() && !w.label("Label6")->isHidden());
        QVERIFY(w.picture("Picture1")->isHidden());
        QVERIFY(!w.picture("Picture2")->isHidden());
        QVERIFY(w.headerBox("Text2")->text().contains(QStringLiteral("SUB MinOn Vol")));
        // The expected position traces as 5000/15 = 333.3, rounded to 333, and 70/15 = 4.67,
        // rounded to 5, giving (333, 5).
        QCOMPARE(w.C_ScrollBar7(9)->pos(), QPoint(qRound(5000 / 15.0), qRound(70 / 15.0)));

        QTest::mouseClick(w.C_Option1(0), Qt::LeftButton, {}, w.C_Option1(0)->rect().center());
        QCOMPARE(shownMusicFaders(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(w.C_FlagBar3()->isHidden());
        // The fader still reads 31 after two page swaps. Table cell (0, 2) stays 20, so neither
        // the setValue nor the swaps wrote the table.
        QCOMPARE(w.C_ScrollBar7(2)->value(), 31); // a page change touches no value
        QVERIFY(w.tables().MusicTable.cell(0, 2).value == 20);
    }

    // The effect page follows the current preset's kind; the fixed presets
    // lock every effect fader, a group preset never.
    void effectPages_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("echoAB");
        QTest::addColumn<bool>("locked");
        QTest::newRow("KTV1") << 0 << true << false;
        QTest::newRow("KTV3") << 2 << true << true;
        QTest::newRow("KTV4") << 3 << true << true;
        QTest::newRow("EFF1") << 4 << false << false;
        QTest::newRow("EFF3") << 6 << false << true;
        QTest::newRow("EFF4") << 7 << false << true;
        QTest::newRow("group 0") << 8 << true << false;
    }
    void effectPages()
    {
        QFETCH(int, preset);
        QFETCH(bool, echoAB);
        QFETCH(bool, locked);
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        // Go through the other kind first, so that every swap is seen.
        w.tables().CurrentEffPreset = echoAB ? 6 : 2;
        w.ShowEffectPage();
        w.tables().CurrentEffPreset = quint8(preset);
        w.ShowEffectPage();
        // The echo page has eight faders, 0 to 7, and the reverb page seven, 0 to 6; a lock
        // disables both sets, hidden or not.
        for (int i = 0; i <= 7; ++i) {
            QCOMPARE(w.C_ScrollBar3(i)->isHidden(), !echoAB);
            QCOMPARE(w.C_ScrollBar3(i)->controlEnabled(), !locked);
        }
        for (int i = 0; i <= 6; ++i) {
            QCOMPARE(w.C_ScrollBar2(i)->isHidden(), echoAB);
            QCOMPARE(w.C_ScrollBar2(i)->controlEnabled(), !locked);
        }
        QCOMPARE(w.picture("Picture4")->isHidden(), !echoAB);
        QCOMPARE(w.picture("Picture5")->isHidden(), echoAB);
        // Label7 keeps its fixed text and is shown only for the locked presets.
        QCOMPARE(w.label("Label7")->isHidden(), !locked);
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("(Can not be modified)"));
        QVERIFY(w.headerBox("Text4")->text().contains(echoAB ? QStringLiteral("Echo-A Dly")
                                                             : QStringLiteral("REV Time")));
    }
};

// QTEST_MAIN supplies main, creates the application and runs the private slots in declaration
// order.
QTEST_MAIN(TestMainFrmBigLoad)
#include "tst_main_frm_big_load.moc"

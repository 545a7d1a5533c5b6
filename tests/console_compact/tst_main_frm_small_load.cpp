// The compact window after its load: the defaults as tables and controls
// hold them, the reset, the preset lists, the pages and the Chinese texts.
#include "compact_window.h"

#include "console_common/start_box.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "link/console_windows.h"
#include "support/isolation.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using compactwindow::MainFrm_Small;

namespace {

// Collects the indices of the music faders that are not explicitly hidden; it uses isHidden rather
// than isVisible, so the answer holds before the window is shown, as musicTabs first checks it.
QList<int> shownMusicFaders(const MainFrm_Small &w)
{
    QList<int> out;
    // Indices 0 to 13 cover all fourteen faders that C_ScrollBar7 gives; the page split is 0 to 7
    // on one tab and 8 to 13 on the other.
    for (int i = 0; i <= 13; ++i)
        if (!w.C_ScrollBar7(i)->isHidden())
            out << i;
    return out;
}

} // namespace

// Each private slot builds its own Fixture, so no test sees the edits another one makes to tables
// or controls.
class TestMainFrmSmallLoad : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, so every Fixture created below is built after
    // the settings are isolated.
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Checks the freshly constructed window without showing it, so each value here comes from the
    // load itself and not from the link.
    void loadShowsDefaults()
    {
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        QCOMPARE(comm::CommLog::instance().text(), QStringLiteral("双击清空显示 , 可拉长或宽"));
        QCOMPARE(w.Label4()->text(), QStringLiteral("未连接"));
        QCOMPARE(w.label("Label5")->text(), QStringLiteral("NOX-7400PE"));
        // The model constant is registered to this window, while model 1 resolves to something
        // else.
        QCOMPARE(comm::consoleWindowFor(MainFrm_Small::kConsoleModel), &w);
        QVERIFY(comm::consoleWindowFor(1) != &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pelliquor"));
        QCOMPARE(w.size(), QSize(923, 563));

        // Start panel and volumes.
        const QStringList texts{"20", "80", "MUS1", "30", "80", "MIC1", "36", "80", "EFF1"};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w.Text1(i)->text(), texts[i]);
        // The panel has nine boxes, so index 9 gives null for both the box and its spin.
        QVERIFY(!w.Text1(9) && !w.VScroll1(9)); // no start group
        QCOMPARE(w.C_ScrollBar4(0)->value(), 20);
        QCOMPARE(w.C_ScrollBar4(1)->value(), 30);
        QCOMPARE(w.C_ScrollBar4(2)->value(), 36);
        // Spin values count from 0 while names count from 1, so value 7 on box 8 reads EFF8.
        QVERIFY(w.startPanel().setSpinValue(8, 7));
        QCOMPARE(w.Text1(8)->text(), QStringLiteral("EFF8"));

        // Lists on their first entries; EFF1 is preset 20 from the start.
        const std::pair<controls::C_ComboBox *, QString> lists[] = {
            {w.C_ComboBox1(), "MUSIC1"}, {w.C_ComboBox2(), "MIC1"}, {w.C_ComboBox3(), "EFF1"}};
        // Each list shows its first entry, holds six entries and reports showSize.
        for (const auto &[box, first] : lists) {
            QCOMPARE(box->faceText(), first);
            QCOMPARE(box->count(), 6);
            QVERIFY(box->showSize());
        }
        // Effect presets begin at 20 (see tableDefaults), so the first effect entry is preset 20.
        QCOMPARE(w.tables().CurrentEffPreset, quint8(20));

        // Switches and selectors as the reset leaves them (logical values),
        // and how each switch pictures them.
        QVERIFY(!w.C_FlagBar1()->value());
        QVERIFY(w.C_FlagBar4()->value());
        QVERIFY(!w.C_FlagBar2()->value() && !w.C_FlagBar3()->value());
        // valueInvert is checked apart from value: FlagBar2 and FlagBar4 both report true although
        // their values differ, so it is not simply the value negated.
        QVERIFY(!w.C_FlagBar1()->valueInvert());
        QVERIFY(w.C_FlagBar4()->valueInvert());
        QVERIFY(w.C_FlagBar2()->valueInvert());
        QVERIFY(!w.C_FlagBar3()->valueInvert());
        // C_OptionEx3(2) is the reset button that resetRestoresEverything clicks; the first two
        // are off.
        QVERIFY(!w.C_OptionEx3(0)->value() && !w.C_OptionEx3(1)->value());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == 1);
        QVERIFY(!w.C_OptionEx2(3) && !w.Check1());
        // Eleven options, with only index 5 on.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(w.C_OptionEx1(i)->value(), i == 5);

        // Every compact fader is short; titles come from the header strips.
        for (int i = 0; i <= 13; ++i) {
            QVERIFY(!w.C_ScrollBar7(i)->showSize());
            QVERIFY(!w.C_ScrollBar7(i)->titleVisible());
            QCOMPARE(w.C_ScrollBar7(i)->height(), 100);
        }
        for (int i = 0; i <= 8; ++i) {
            QVERIFY(!w.C_ScrollBar1(i)->showSize() && !w.C_ScrollBar2(i)->showSize());
            QVERIFY(!w.C_ScrollBar1(i)->titleVisible() && !w.C_ScrollBar2(i)->titleVisible());
            QVERIFY(!w.C_ScrollBar2(i)->isHidden());
            QVERIFY(w.C_ScrollBar2(i)->controlEnabled());
        }
        // text1 and text2 are the captions at the ends of a fader, here Max on a volume and 1.2V
        // on the last music fader.
        QCOMPARE(w.C_ScrollBar4(0)->text1(), QStringLiteral("Max"));
        QCOMPARE(w.C_ScrollBar7(13)->text2(), QStringLiteral("1.2V"));
        QVERIFY(!w.picture("Picture5")->isHidden() && !w.picture("Picture3")->isHidden());
        // Text4 is hidden yet already holds its caption text, so the text does not depend on the
        // strip being shown.
        QVERIFY(w.headerBox("Text4")->isHidden());
        QVERIFY(w.headerBox("Text4")->text().contains(QStringLiteral("Rev Dly")));
        QVERIFY(w.headerBox("Text3")->text().contains(QStringLiteral("MIC Treble")));

        // The link starts 100 ms after the load.
        QVERIFY(w.CommConnect().isEnabled());
        // CommConnect fires 100 ms after the load; Timer4 starts only later.
        QCOMPARE(w.CommConnect().interval(), 100);
        QVERIFY(w.Timer2().isEnabled());
        QVERIFY(!w.Timer4().isEnabled());
    }

    // Every preset of every table, listed or not, holds its defaults; the
    // addresses are the controls' Tags, the music low cut apart from the
    // limiter.
    void tableDefaults()
    {
        using namespace compactwindow;
        // Music and microphone tables start at preset 0 and the effect table at 20, each with 14
        // presets; music rows are 16 cells wide, the others 9.
        Fixture f;
        const console::ConsoleTables &t = f.window->tables();
        QCOMPARE(t.MusicTable.firstPreset(), 0);
        QCOMPARE(t.MusicTable.presetCount(), 14);
        QCOMPARE(t.MusicTable.width(), 16);
        QCOMPARE(t.MicTable.presetCount(), 14);
        QCOMPARE(t.MicTable.width(), 9);
        QCOMPARE(t.EffTable.firstPreset(), 20);
        QCOMPARE(t.EffTable.presetCount(), 14);
        QCOMPARE(t.EffTable.width(), 9);
        for (int p = 0; p <= 13; ++p) {
            for (int j = 0; j < 16; ++j) {
                QCOMPARE(t.MusicTable.cell(p, j).address, quint8(kMusicAddresses[size_t(j)]));
                QCOMPARE(t.MusicTable.cell(p, j).value, quint8(kMusicDefaults[size_t(j)]));
            }
            for (int j = 0; j < 9; ++j) {
                int expected = kMicDefaults[size_t(j)];
                // Only the first two microphone presets differ from kMicDefaults: cell 1 is 7 for
                // MIC1 and MIC2, and MIC2 also has 3 in cell 0.
                if (j == 1 && p <= 1)
                    expected = 7;  // MIC1 and MIC2: 57Hz at -3 dB
                if (j == 0 && p == 1)
                    expected = 3;  // MIC2: lower low cut
                QCOMPARE(t.MicTable.cell(p, j).address, quint8(kMicAddresses[size_t(j)]));
                QCOMPARE(t.MicTable.cell(p, j).value, quint8(expected));
            }
        }
        // Effect presets 20 to 33 are the fourteen presets that entries EFF1 to EFF6 and the
        // unlisted ones map to.
        for (int p = 20; p <= 33; ++p) {
            for (int j = 0; j < 9; ++j) {
                QCOMPARE(t.EffTable.cell(p, j).address, quint8(kEffAddresses[size_t(j)]));
                QCOMPARE(t.EffTable.cell(p, j).value, quint8(kEffDefaults[size_t(j)]));
            }
        }
        // A fader's Tag need not equal its index: fader 7 has Tag 7 but fader 13 has Tag 29.
        QCOMPARE(f.window->C_ScrollBar7(7)->tag(), QStringLiteral("7"));
        QCOMPARE(f.window->C_ScrollBar7(13)->tag(), QStringLiteral("29"));
    }

    // Choosing a list entry while not connected only shows the preset's
    // values: MIC1 and MIC2 have their own 57Hz and low cut.
    void listsShowPresets_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("lowCut");
        QTest::addColumn<QString>("band57");
        QTest::newRow("MIC1") << 0 << "80Hz" << "-3dB";
        QTest::newRow("MIC2") << 1 << "50Hz" << "-3dB";
        QTest::newRow("MIC3") << 2 << "80Hz" << "0dB";
        QTest::newRow("MIC6") << 5 << "80Hz" << "0dB";
    }
    void listsShowPresets()
    {
        QFETCH(int, entry);
        QFETCH(QString, lowCut);
        QFETCH(QString, band57);
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        // Start from another entry so the faders have to change.
        w.presetListClick(console::ConsoleWindow::MicList, entry == 2 ? 1 : 2);
        w.presetListClick(console::ConsoleWindow::MicList, entry);
        // Microphone presets start at 0, so the current preset and the last list index both equal
        // the entry.
        QCOMPARE(w.tables().CurrentMicPreset, quint8(entry));
        QCOMPARE(w.tables().LastMicIndex, quint8(entry));
        // valueTip is the fader's formatted value, for example 50Hz for MIC2's low cut value 3.
        QCOMPARE(w.C_ScrollBar1(0)->valueTip(), lowCut);
        QCOMPARE(w.C_ScrollBar1(1)->valueTip(), band57);
        // Without a link, choosing an entry leaves the window enabled.
        QVERIFY(w.isEnabled());
    }

    // Effect entry i is preset 20 + i; the page stays the same apart from
    // the values, and no fader is ever disabled.
    void effectListKeepsThePage()
    {
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        // Entry 5 selects preset 20 + 5 = 25, so planting 11 in its cell 3 proves the fader shows
        // that preset's table.
        w.tables().EffTable.cell(25, 3).value = 11;
        // The positions are taken before the click so the comparison below catches any relayout.
        const QList<QPoint> places = [&w] {
            QList<QPoint> out;
            for (int i = 0; i <= 8; ++i)
                out << w.C_ScrollBar2(i)->pos();
            return out;
        }();
        w.presetListClick(console::ConsoleWindow::EffectList, 5);
        QCOMPARE(w.tables().CurrentEffPreset, quint8(25));
        QCOMPARE(w.tables().LastEffIndex, quint8(5));
        QCOMPARE(w.C_ScrollBar2(3)->value(), 11);
        for (int i = 0; i <= 8; ++i) {
            QCOMPARE(w.C_ScrollBar2(i)->pos(), places[i]);
            QVERIFY(!w.C_ScrollBar2(i)->isHidden());
            QVERIFY(w.C_ScrollBar2(i)->controlEnabled());
        }
        // Positions are given in units of 15 per pixel: fader 0 sits at (qRound(5.33),
        // qRound(1.6)) = (5, 2), fader 8 at (592, 2).
        QCOMPARE(w.C_ScrollBar2(0)->pos(), QPoint(qRound(80 / 15.0), qRound(24 / 15.0)));
        QCOMPARE(w.C_ScrollBar2(8)->pos(), QPoint(qRound(8880 / 15.0), qRound(24 / 15.0)));
    }

    // The reset button puts every table, switch, selector and start setting
    // back, whatever preset is current; there is no effect-only reset.
    void resetRestoresEverything()
    {
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        // Preset 3 is made current first so the reset can be shown to keep it.
        w.presetListClick(console::ConsoleWindow::MusicList, 3);
        w.tables().MusicTable.cell(3, 14).value = 1;
        w.tables().MusicTable.cell(13, 7).value = 2;
        w.tables().MicTable.cell(1, 0).value = 9;
        w.tables().EffTable.cell(33, 8).value = 1;
        w.C_FlagBar1()->setValue(true);
        w.C_FlagBar4()->setValue(false);
        w.C_OptionEx2(1)->setValue(false);
        w.C_OptionEx2(2)->setValue(true);
        w.startPanel().setText(6, QStringLiteral("5"));
        QVERIFY(w.startPanel().CommitStartBox(6));
        QVERIFY(w.startPanel().setSpinValue(5, 4));
        w.C_ScrollBar4(1)->setValue(70);

        // Preset 13's cell 7 returns to 6 and MIC2's low cut to its own 3, not the shared default.
        w.LoadDefaults(true); // the same as the full reset on this model
        QCOMPARE(w.tables().MusicTable.cell(13, 7).value, quint8(6));
        QCOMPARE(w.tables().MicTable.cell(1, 0).value, quint8(3));
        QVERIFY(!w.C_FlagBar1()->value());

        // The tables and a switch are changed again so the button click below has something to
        // undo.
        w.tables().MusicTable.cell(3, 14).value = 1;
        w.tables().EffTable.cell(33, 8).value = 1;
        w.C_FlagBar4()->setValue(false);
        emit w.C_OptionEx3(2)->Click();
        // The button reports the reset with one warning.
        QCOMPARE(f.prompter.shown, QStringList{"warning: 已复位所有设置值！"});
        // The reset button does not stay selected after its click.
        QVERIFY(!w.C_OptionEx3(2)->value());
        QCOMPARE(w.tables().MusicTable.cell(3, 14).value, quint8(0));
        QVERIFY(!w.C_FlagBar2()->value());
        // The last effect preset's cell 8 returns to 40.
        QCOMPARE(w.tables().EffTable.cell(33, 8).value, quint8(40));
        QVERIFY(w.C_FlagBar4()->value());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == 1);
        // The committed 5 returns to 36, and the spin set to 4, which would read MIC5, returns to
        // MIC1.
        QCOMPARE(w.Text1(6)->text(), QStringLiteral("36"));
        QCOMPARE(w.Text1(5)->text(), QStringLiteral("MIC1"));
        QCOMPARE(w.C_ScrollBar4(1)->value(), 30);
        // The current presets stay.
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(3));
    }

    // Tab "辅助" shows the six faders and both switches with their captions,
    // "EFF In C" above "SUB Invert"; "均衡" hides them again; values stay.
    void musicTabs()
    {
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        // The first tab, 均衡, is selected after the load and shows faders 0 to 7 with Picture1.
        QCOMPARE(shownMusicFaders(w), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(w.C_Option1(0)->caption(), QStringLiteral("均衡"));
        QCOMPARE(w.C_Option1(1)->caption(), QStringLiteral("辅助"));
        QVERIFY(w.C_Option1(0)->value());
        QVERIFY(!w.picture("Picture1")->isHidden() && w.picture("Picture2")->isHidden());
        // The caption pointers are kept so the same widgets can be checked across both page
        // changes.
        QWidget *captions[] = {w.label("Label3"), w.label("Label6")};
        QVERIFY(w.C_FlagBar2()->isHidden() && w.C_FlagBar3()->isHidden());
        QVERIFY(captions[0]->isHidden() && captions[1]->isHidden());
        // These values are set while their controls are hidden, to show the page change keeps
        // them.
        w.C_ScrollBar7(11)->setValue(55);
        w.C_FlagBar3()->setValue(true);

        // The window is shown and exposed before the tabs are clicked with the mouse.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A real click at the option's centre, so the page change runs through the option's own
        // mouse handling.
        QTest::mouseClick(w.C_Option1(1), Qt::LeftButton, {}, w.C_Option1(1)->rect().center());
        QVERIFY(w.C_Option1(1)->value() && !w.C_Option1(0)->value());
        QCOMPARE(shownMusicFaders(w), (QList<int>{8, 9, 10, 11, 12, 13}));
        QVERIFY(!w.C_FlagBar2()->isHidden() && !w.C_FlagBar3()->isHidden());
        QCOMPARE(w.label("Label3")->text(), QStringLiteral("EFF In C"));
        QCOMPARE(w.label("Label6")->text(), QStringLiteral("SUB Invert"));
        QVERIFY(!captions[0]->isHidden() && !captions[1]->isHidden());
        // Vertical order on the page: Label3, FlagBar2, Label6, then FlagBar3.
        QVERIFY(captions[0]->y() < w.C_FlagBar2()->y());
        QVERIFY(w.C_FlagBar2()->y() < captions[1]->y());
        QVERIFY(captions[1]->y() < w.C_FlagBar3()->y());
        QVERIFY(w.picture("Picture1")->isHidden() && !w.picture("Picture2")->isHidden());
        QVERIFY(w.headerBox("Text2")->text().contains(QStringLiteral("Out Limit")));
        // Fader 13 sits at (600, 2), reusing the 15-units-per-pixel layout.
        QCOMPARE(w.C_ScrollBar7(13)->pos(), QPoint(qRound(9000 / 15.0), qRound(24 / 15.0)));

        QTest::mouseClick(w.C_Option1(0), Qt::LeftButton, {}, w.C_Option1(0)->rect().center());
        QCOMPARE(shownMusicFaders(w), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(w.C_FlagBar2()->isHidden() && w.C_FlagBar3()->isHidden());
        QVERIFY(captions[0]->isHidden() && captions[1]->isHidden());
        QVERIFY(w.headerBox("Text2")->text().contains(QStringLiteral("MUC LowCut")));
        // Preset 0's cell 11 still holds 30 although fader 11 shows 55, so setting the fader here
        // did not write into the table.
        QCOMPARE(w.C_ScrollBar7(11)->value(), 55); // a page change touches no value
        QVERIFY(w.C_FlagBar3()->value());
        QCOMPARE(w.tables().MusicTable.cell(0, 11).value, quint8(30));
    }

    // The Chinese texts need a font with their glyphs: one is installed, and
    // the window's labels and captions resolve to it.
    void chineseTextsHaveGlyphs()
    {
        // Fails at once with a message when no Simplified Chinese family exists, instead of
        // failing later on each label.
        QVERIFY2(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty(),
                 "no Simplified Chinese font installed (scripts/setup.sh installs one)");
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A text counts as drawable when every non-space character is in the font according to
        // QFontMetrics::inFont.
        const auto hasGlyphs = [](const QFont &font, const QString &text) {
            const QFontMetrics metrics(font);
            for (const QChar ch : text)
                if (!ch.isSpace() && !metrics.inFont(ch))
                    return false;
            return true;
        };
        // Label4 and four labels found by objectName; findChild gives null for a missing name,
        // which QVERIFY(l) catches.
        QList<QLabel *> labels{w.Label4()};
        for (const char *name : {"Label1(0)", "Label1(1)", "Label1(2)", "Label2(0)"})
            labels << w.findChild<QLabel *>(QString::fromLatin1(name));
        for (QLabel *l : labels) {
            QVERIFY(l);
            QVERIFY2(hasGlyphs(l->font(), l->text()), qPrintable(l->objectName() + ": " + l->text()));
        }
    }
};

// QTEST_MAIN supplies main, creating the application object and running each private slot in turn.
QTEST_MAIN(TestMainFrmSmallLoad)
#include "tst_main_frm_small_load.moc"

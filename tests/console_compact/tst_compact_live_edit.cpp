// Live editing, switches and selectors on the compact window against a
// compact mock processor: the slot byte is the current preset itself, the
// music table's two switches, the three input buttons, MUTE and LOCK
// refused without a link, and the reset.
#include "compact_session.h"

#include "console_common/protocol.h"
#include "console_common/start_box.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/option_button_ex.h"

#include <QTest>

using compactsession::Session;
using compactwindow::frame;
using compactwindow::MainFrm_Small;

namespace {

enum { Set = 0x02 };

// The user's press on a switch: its right half shows it on, its left half off.
void press(controls::C_FlagBar *s, bool showOn)
{
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier,
                      QPoint(showOn ? s->width() - 3 : 3, s->height() / 2));
}

bool waitFrames(Session &s, int n)
{
    return QTest::qWaitFor([&] { return s.frames().size() >= n; }, 3000);
}

} // namespace

class TestCompactLiveEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Each row: a preset list and entry, a fader array, index and value,
    // the table cell it writes and the frame it sends.
    void fadersSendTheCurrentPresetAsSlot_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("fader");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("MUSIC4, 57Hz") << 0 << 3 << "C_ScrollBar7" << 0 << 15 << 3
                                      << frame(Set, 0, 0x03, 0, 15);
        QTest::newRow("MUSIC6, OUT LIMIT") << 0 << 5 << "C_ScrollBar7" << 13 << 4 << 5
                                           << frame(Set, 0, 0x05, 29, 4);
        QTest::newRow("MIC2, H_Curve") << 1 << 1 << "C_ScrollBar1" << 8 << 2 << 1
                                       << frame(Set, 1, 0x01, 8, 2);
        QTest::newRow("EFF3, Echo Rep") << 2 << 2 << "C_ScrollBar2" << 3 << 127 << 22
                                        << frame(Set, 2, 0x16, 82, 127);
        QTest::newRow("EFF1, Rev Dly") << 2 << 0 << "C_ScrollBar2" << 8 << 50 << 20
                                       << frame(Set, 2, 0x14, 180, 50);
    }
    void fadersSendTheCurrentPresetAsSlot()
    {
        QFETCH(int, list);
        QFETCH(int, entry);
        QFETCH(QString, fader);
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(int, preset);
        QFETCH(QByteArray, expected);
        Session s;
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        w.presetListClick(list, entry);
        s.processor.clearReceived();

        controls::C_ScrollBar *f = fader == "C_ScrollBar7" ? w.C_ScrollBar7(index)
                                   : fader == "C_ScrollBar1" ? w.C_ScrollBar1(index)
                                                             : w.C_ScrollBar2(index);
        f->setValue(value);
        emit f->Scroll();

        QCOMPARE(s.frames(), QList<QByteArray>{expected});
        const console::ParamTable &t = list == 0 ? w.tables().MusicTable
                                       : list == 1 ? w.tables().MicTable
                                                   : w.tables().EffTable;
        QCOMPARE(int(t.cell(preset, index).value), value);
        QVERIFY(f->controlEnabled());
        QVERIFY(s.largeOnlyFrames().isEmpty());
    }

    // The two switches of the music table: "EFF In C" sends 0 while it shows
    // on, "SUB Invert" 1; each writes its own cell of the current preset.
    void musicTableSwitches()
    {
        Session s;
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        w.presetListClick(0, 2);   // MUSIC3
        s.processor.clearReceived();

        press(w.C_FlagBar2(), true);
        QVERIFY(waitFrames(s, 1));
        QCOMPARE(int(w.tables().MusicTable.cell(2, 14).value), 0);
        press(w.C_FlagBar3(), true);
        QVERIFY(waitFrames(s, 2));
        QCOMPARE(int(w.tables().MusicTable.cell(2, 15).value), 1);
        press(w.C_FlagBar2(), false);
        QVERIFY(waitFrames(s, 3));
        QCOMPARE(int(w.tables().MusicTable.cell(2, 14).value), 1);

        QCOMPARE(s.frames(), (QList<QByteArray>{frame(Set, 0, 2, 0x15, 0), frame(Set, 0, 2, 0x1C, 1),
                                                frame(Set, 0, 2, 0x15, 1)}));
        // Other presets' cells stay.
        QCOMPARE(int(w.tables().MusicTable.cell(0, 14).value), 0);
        QCOMPARE(int(w.tables().MusicTable.cell(0, 15).value), 0);
        QVERIFY(w.C_FlagBar2()->isEnabled() && w.C_FlagBar3()->isEnabled());
    }

    // Switches and selectors outside the tables: slot and address 0.
    void panelSwitchFrames()
    {
        Session s;
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();

        press(w.C_FlagBar1(), true);            // EX shown on: 1
        QVERIFY(waitFrames(s, 1));
        press(w.C_FlagBar4(), true);            // FBX shown on: 0
        QVERIFY(waitFrames(s, 2));
        emit w.C_OptionEx2(2)->Click();         // input AUX
        emit w.C_OptionEx3(1)->Click();         // LOCK on
        QVERIFY(w.isEnabled());
        emit w.C_OptionEx3(0)->Click();         // MUTE on

        QCOMPARE(s.frames(), (QList<QByteArray>{frame(Set, 0x0A, 0, 0, 1), frame(Set, 0x09, 0, 0, 0),
                                                frame(Set, 0x0C, 0, 0, 2), frame(Set, 0x08, 0, 0, 1),
                                                frame(Set, 0x07, 0, 0, 1)}));
        QVERIFY(!w.C_OptionEx2(0)->value() && !w.C_OptionEx2(1)->value() && w.C_OptionEx2(2)->value());
        QVERIFY(w.C_OptionEx3(0)->value() && w.C_OptionEx3(1)->value());
        QVERIFY(!w.C_OptionEx2(3));
        QVERIFY(s.fixture->prompter.shown.isEmpty());
        QVERIFY(s.largeOnlyFrames().isEmpty());
    }

    // Without a processor MUTE and LOCK are refused and keep their look;
    // the reset works, with its own message, and writes nothing.
    void notConnected()
    {
        Session s(false);
        QTest::qWait(50);
        MainFrm_Small &w = s.window();
        QVERIFY(!w.engine().isConnected());
        emit w.C_OptionEx3(0)->Click();
        emit w.C_OptionEx3(1)->Click();
        QCOMPARE(s.fixture->prompter.shown,
                 (QStringList{QStringLiteral("warning: 不可用！"), QStringLiteral("warning: 不可用！")}));
        QVERIFY(!w.C_OptionEx3(0)->value() && !w.C_OptionEx3(1)->value());
    }

    void resetAllShowsTheDefaultsAndSendsNothing()
    {
        Session s;
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        w.tables().MusicTable.cell(0, 0).value = 3;
        w.tables().EffTable.cell(33, 8).value = 3;
        w.C_ScrollBar7(0)->setValue(3);
        w.C_OptionEx2(0)->setValue(true);
        w.C_OptionEx2(1)->setValue(false);
        w.C_FlagBar4()->setValue(false);
        s.processor.clearReceived();

        emit w.C_OptionEx3(2)->Click();

        QCOMPARE(s.fixture->prompter.shown, QStringList{QStringLiteral("warning: 已复位所有设置值！")});
        QVERIFY(w.isEnabled());
        QVERIFY(!w.C_OptionEx3(2)->value());
        QCOMPARE(w.C_ScrollBar7(0)->value(), 10);
        QCOMPARE(int(w.tables().MusicTable.cell(0, 0).value), 10);
        QCOMPARE(int(w.tables().EffTable.cell(33, 8).value), 40);
        QVERIFY(!w.C_OptionEx2(0)->value() && w.C_OptionEx2(1)->value());
        QVERIFY(w.C_FlagBar4()->value() && !w.C_FlagBar1()->value());
        QTest::qWait(100);
        QVERIFY(s.frames().isEmpty());
    }
};

QTEST_MAIN(TestCompactLiveEdit)
#include "tst_compact_live_edit.moc"

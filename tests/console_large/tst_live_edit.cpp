// Live editing on the large console: faders and "SUB Invert" dragged and
// pressed through the real window against a mock processor on a pty.
#include "edit_session.h"

#include "console_common/start_box.h"

#include <QLabel>
#include <QTimer>

using console::element;
using editsession::frame;
using editsession::Session;

namespace {

controls::C_ScrollBar *faderOf(console::ConsoleWindow &w, const QString &array, int i)
{
    return w.controlAs<controls::C_ScrollBar>(element(array, i));
}

console::ParamTable &tableOf(console::ConsoleTables &t, int channel)
{
    return channel == 0 ? t.MusicTable : channel == 1 ? t.MicTable : t.EffTable;
}

// Chooses presets the way the preset lists leave them: current presets,
// page and values.
void choosePresets(console::ConsoleWindow &w, int music, int mic, int eff)
{
    console::ConsoleTables &t = w.tables();
    t.CurrentMusicPreset = quint8(music);
    t.CurrentMicPreset = quint8(mic);
    t.CurrentEffPreset = quint8(eff);
    w.ShowEffectPage();
    w.ShowPresetValues();
}

} // namespace

class TestLiveEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // One drag on a fader: the current preset's cell takes the value and
    // one CmdSet frame goes out; the slot byte is 0, or 0x14 for any effect
    // preset; REV Time travels in packed decimal.
    void faderFrames_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("presets");   // music, mic, effect
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("cellPreset");
        QTest::addColumn<int>("cellValue");
        const QList<int> first{0, 0, 0};
        QTest::newRow("music 400Hz") << "C_ScrollBar7" << 3 << first << 30 << frame(0, 0, 2, 30) << 0 << 0 << 30;
        QTest::newRow("music on MUSIC2") << "C_ScrollBar7" << 9 << QList<int>{1, 0, 0} << 70
                                         << frame(0, 0, 25, 70) << 0 << 1 << 70;
        QTest::newRow("mic H_Curve") << "C_ScrollBar1" << 8 << first << 4 << frame(1, 0, 8, 4) << 1 << 0 << 4;
        QTest::newRow("mic of group 1") << "C_ScrollBar1" << 1 << QList<int>{6, 7, 9} << 25
                                        << frame(1, 0, 0, 25) << 1 << 7 << 25;
        QTest::newRow("effect on KTV1") << "C_ScrollBar3" << 2 << first << 70 << frame(2, 0x14, 98, 70) << 2 << 0 << 70;
        QTest::newRow("effect on KTV2") << "C_ScrollBar3" << 7 << QList<int>{0, 0, 1} << 127
                                        << frame(2, 0x14, 81, 127) << 2 << 1 << 127;
        QTest::newRow("effect on EFF1") << "C_ScrollBar2" << 3 << QList<int>{0, 0, 4} << 10
                                        << frame(2, 0x14, 199, 10) << 2 << 4 << 10;
        QTest::newRow("effect of group 0") << "C_ScrollBar3" << 0 << QList<int>{6, 6, 8} << 3
                                           << frame(2, 0x14, 80, 3) << 2 << 8 << 3;
        QTest::newRow("REV Time 3.5 s") << "C_ScrollBar2" << 4 << QList<int>{0, 0, 5} << 35
                                        << frame(2, 0x14, 130, 0x35) << 2 << 5 << 0x35;
        QTest::newRow("REV Time 10.0 s") << "C_ScrollBar2" << 4 << QList<int>{0, 0, 4} << 100
                                         << frame(2, 0x14, 130, 0xA0) << 2 << 4 << 0xA0;
    }
    void faderFrames()
    {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(QList<int>, presets);
        QFETCH(int, position);
        QFETCH(QByteArray, expected);
        QFETCH(int, channel);
        QFETCH(int, cellPreset);
        QFETCH(int, cellValue);

        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        choosePresets(w, presets[0], presets[1], presets[2]);
        controls::C_ScrollBar *f = faderOf(w, array, index);
        QVERIFY(f);
        const int param = index;

        editsession::dragTo(f, position);

        QCOMPARE(s.frames(), QList<QByteArray>{expected});
        QCOMPARE(int(tableOf(w.tables(), channel).cell(cellPreset, param).value), cellValue);
        QVERIFY(f->controlEnabled());
        QVERIFY(w.engine().isConnected());
    }

    // "SUB Invert" stores and sends 1 while it shows on, 0 while off, and a
    // press on the side already shown sends the same value again.
    void subInvert()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        choosePresets(w, 2, 0, 0);
        controls::C_FlagBar *sub = w.C_FlagBar3();
        editsession::press(sub, true);
        QCOMPARE(int(w.tables().MusicTable.cell(2, 11).value), 1);
        editsession::press(sub, false);
        editsession::press(sub, false);
        QVERIFY(s.waitFrames(3));
        QCOMPARE(s.frames(), (QList<QByteArray>{frame(0, 0, 28, 1), frame(0, 0, 28, 0), frame(0, 0, 28, 0)}));
        QCOMPARE(int(w.tables().MusicTable.cell(2, 11).value), 0);
    }

    // The microphone's Max box holds 50: a drag to 60 snaps back to 50 and
    // sends 50, every further step above 50 again; Max 80 never clamps.
    void volumeClampedToMaxBox()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        editsession::typeInto(w.Text1(4), QStringLiteral("50"));
        controls::C_ScrollBar *mic = w.C_ScrollBar4(1);
        editsession::grab(mic);
        editsession::dragStep(mic, 60);
        QCOMPARE(mic->value(), 50);
        editsession::dragStep(mic, 65);
        editsession::dragStep(mic, 30);
        editsession::release(mic);
        editsession::dragTo(w.C_ScrollBar4(0), 80);

        QCOMPARE(s.frames(), (QList<QByteArray>{frame(6, 0, 1, 50), frame(6, 0, 1, 50), frame(6, 0, 1, 30),
                                                frame(6, 0, 0, 80)}));
        QCOMPARE(w.C_ScrollBar4(0)->value(), 80);
        QVERIFY(mic->controlEnabled());
    }

    // A real drag: press on the knob, several moves, release. One frame per
    // changed value, in the order of the moves; the fader ends enabled.
    void mouseDragSendsEveryStep()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        controls::C_ScrollBar *f = w.C_ScrollBar7(1);
        QCOMPARE(f->value(), 20);
        editsession::grab(f);
        QVERIFY(f->knobDragging());
        for (int p : {22, 23, 23, 26, 18})
            editsession::dragStep(f, p);
        editsession::release(f);
        editsession::dragStep(f, 30);   // the button is up: no drag

        QCOMPARE(s.frames(), (QList<QByteArray>{frame(0, 0, 0, 22), frame(0, 0, 0, 23), frame(0, 0, 0, 26),
                                                frame(0, 0, 0, 18)}));
        QCOMPARE(f->value(), 18);
        QCOMPARE(int(w.tables().MusicTable.cell(0, 1).value), 18);
        QVERIFY(f->controlEnabled());
    }

    // Not connected: the tables and the volumes change, nothing but the
    // identification attempts reaches the port.
    void notConnectedStoresOnly()
    {
        Session s(false);
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        QVERIFY(!w.engine().isConnected());
        choosePresets(w, 1, 3, 4);
        editsession::dragTo(w.C_ScrollBar7(3), 33);
        editsession::dragTo(w.C_ScrollBar1(0), 2);
        editsession::dragTo(w.C_ScrollBar2(4), 12);
        editsession::press(w.C_FlagBar3(), true);
        editsession::typeInto(w.Text1(1), QStringLiteral("40"));
        editsession::dragTo(w.C_ScrollBar4(0), 60);

        console::ConsoleTables &t = w.tables();
        QCOMPARE(int(t.MusicTable.cell(1, 3).value), 33);
        QCOMPARE(int(t.MusicTable.cell(1, 11).value), 1);
        QCOMPARE(int(t.MicTable.cell(3, 0).value), 2);
        QCOMPARE(int(t.EffTable.cell(4, 4).value), 0x12);
        QCOMPARE(int(t.MusicTable.cell(0, 3).value), 20);   // MUSIC1 untouched
        QCOMPARE(w.C_ScrollBar4(0)->value(), 40);
        for (controls::C_ScrollBar *f : {w.C_ScrollBar7(3), w.C_ScrollBar1(0), w.C_ScrollBar2(4), w.C_ScrollBar4(0)})
            QVERIFY(f->controlEnabled());

        // MUSIC1 and back to MUSIC2: the fader shows the stored value again.
        choosePresets(w, 0, 3, 4);
        QCOMPARE(w.C_ScrollBar7(3)->value(), 20);
        choosePresets(w, 1, 3, 4);
        QCOMPARE(w.C_ScrollBar7(3)->value(), 33);

        QTest::qWait(300);
        QCOMPARE(s.frames(), QList<QByteArray>());
        for (const mock::ReceivedEntry &e : s.processor.frames())
            QCOMPARE(quint8(e.bytes[1]), quint8(console::CmdIdentify));
        QVERIFY(s.fixture->prompter.shown.isEmpty());
    }

    // No acknowledgement: the link drops with one warning; the fader is
    // enabled at its new place and the table keeps the value.
    void timedOutSend()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        // Silent: no acknowledgement, and no reconnect (with its Sync) while the test looks.
        s.processor.setSilent(true);
        controls::C_ScrollBar *f = w.C_ScrollBar7(2);
        editsession::dragTo(f, 31);

        QCOMPARE(s.frames(), QList<QByteArray>{frame(0, 0, 1, 31)});
        QCOMPARE(s.fixture->prompter.shown,
                 QStringList{"warning: Target communication and connection timeout, disconnected. "});
        QVERIFY(!w.engine().isConnected());
        QCOMPARE(w.Label4()->text(), QStringLiteral("Not connected"));
        QVERIFY(f->controlEnabled());
        QCOMPARE(f->value(), 31);
        QCOMPARE(int(w.tables().MusicTable.cell(0, 2).value), 31);
    }

    // An effect fader's send waits on KTV1 while the user picks another
    // effect preset: a locked one keeps the fader disabled, an open one not.
    void presetChosenDuringTheWait_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("KTV3 locked") << 2 << false;
        QTest::newRow("KTV4 locked") << 3 << false;
        QTest::newRow("KTV2 open") << 1 << true;
    }
    void presetChosenDuringTheWait()
    {
        QFETCH(int, chosen);
        QFETCH(bool, enabledAfter);
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        s.processor.setReplyDelayMs(200);
        controls::C_ScrollBar *f = w.C_ScrollBar3(1);
        bool disabledDuringWait = false;
        QTimer::singleShot(60, &w, [&] {
            disabledDuringWait = !f->controlEnabled();
            choosePresets(w, 0, 0, chosen);
        });
        editsession::dragTo(f, 9);

        QVERIFY(disabledDuringWait);
        QCOMPARE(s.frames(), QList<QByteArray>{frame(2, 0x14, 82, 9)});
        // The cell of the preset that was current when the drag came.
        QCOMPARE(int(w.tables().EffTable.cell(0, 1).value), 9);
        QCOMPARE(f->controlEnabled(), enabledAfter);
    }

    // Clicks during a wait are held and reach the processor in click order.
    void heldSendsKeepClickOrder()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        s.processor.setReplyDelayMs(80);
        editsession::click(w.C_OptionEx2(2), true);
        editsession::press(w.C_FlagBar1(), true, true);
        editsession::click(w.C_OptionEx2(0), true);
        editsession::press(w.C_FlagBar4(), false, true);
        editsession::press(w.C_FlagBar3(), true, true);
        QVERIFY(s.waitFrames(5));
        QTest::qWait(300);
        QCOMPARE(s.frames(), (QList<QByteArray>{frame(12, 0, 0, 2), frame(10, 0, 0, 0), frame(12, 0, 0, 0),
                                                frame(9, 0, 0, 1), frame(0, 0, 28, 1)}));
        QVERIFY(w.engine().isConnected());
    }

    // A drag held behind a frame that times out is not sent; the fader
    // ends enabled, the table keeps the value, one warning is shown.
    void heldDragBehindATimeOut()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        // Silent: no acknowledgement, and no reconnect (with its Sync) while the test looks.
        s.processor.setSilent(true);
        controls::C_ScrollBar *f = w.C_ScrollBar1(3);
        bool disabledWhileHeld = false;
        QTimer::singleShot(50, &w, [&] {
            editsession::grab(f);
            QTimer::singleShot(0, &w, [&] { disabledWhileHeld = !f->controlEnabled(); });
            editsession::dragStep(f, 30);
            editsession::release(f);
        });
        editsession::click(w.C_OptionEx2(2));

        QCOMPARE(s.frames(), QList<QByteArray>{frame(12, 0, 0, 2)});
        QVERIFY(disabledWhileHeld);
        QVERIFY(f->controlEnabled());
        QCOMPARE(int(w.tables().MicTable.cell(0, 3).value), 30);
        QCOMPARE(s.fixture->prompter.shown,
                 QStringList{"warning: Target communication and connection timeout, disconnected. "});
        QTest::qWait(100);
        QCOMPARE(s.frames(), QList<QByteArray>{frame(12, 0, 0, 2)});
    }

    // A fast drag on one fader while another fader and a switch are used:
    // each frame carries its own control's value, the sent values follow
    // the drag, and no fader stays disabled.
    void fastDragWhileOthersAreUsed()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        s.processor.setReplyDelayMs(15);
        controls::C_ScrollBar *dragged = w.C_ScrollBar7(1);   // address 0, positions 21..40
        controls::C_ScrollBar *other = w.C_ScrollBar7(5);     // address 4, dragged to 3
        editsession::grab(dragged);
        for (int k = 0; k < 20; ++k) {
            QTimer::singleShot(4 * k, &w, [=] { editsession::dragStep(dragged, 21 + k, true); });
            if (k == 6) {
                QTimer::singleShot(4 * k + 1, &w, [=] {
                    editsession::grab(other);   // runs its handler nested in the drag's wait
                    editsession::dragStep(other, 3, true);
                });
            }
            if (k == 12)
                QTimer::singleShot(4 * k + 1, &w, [&w] { editsession::press(w.C_FlagBar3(), true, true); });
        }
        QTest::qWait(200);
        QVERIFY(QTest::qWaitFor([&] { return dragged->controlEnabled() && other->controlEnabled(); }, 3000));
        editsession::dragStep(dragged, 40);   // the last step, once the fader is free
        editsession::release(dragged);
        editsession::release(other);
        QTest::qWait(100);

        int last = 20;
        int draggedFrames = 0;
        for (const QByteArray &fr : s.frames()) {
            const int address = quint8(fr[4]);
            const int value = quint8(fr[5]);
            QCOMPARE(quint8(fr[2]), quint8(0));
            if (address == 0) {
                QVERIFY2(value > last && value <= 40, qPrintable(QString::number(value)));
                last = value;
                ++draggedFrames;
            } else if (address == 4) {
                QCOMPARE(value, 3);
            } else {
                QCOMPARE(address, 28);
                QCOMPARE(value, 1);
            }
        }
        QCOMPARE(last, 40);
        QVERIFY(draggedFrames >= 2);
        QVERIFY(s.frames().contains(frame(0, 0, 4, 3)));
        QVERIFY(s.frames().contains(frame(0, 0, 28, 1)));
        QCOMPARE(int(w.tables().MusicTable.cell(0, 1).value), 40);
        QCOMPARE(int(w.tables().MusicTable.cell(0, 5).value), 3);
        QVERIFY(dragged->controlEnabled());
        QVERIFY(other->controlEnabled());
        QVERIFY(w.engine().isConnected());
    }
};

QTEST_MAIN(TestLiveEdit)
#include "tst_live_edit.moc"

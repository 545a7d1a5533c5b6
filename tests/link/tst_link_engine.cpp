// The console link against mock processors: frames, slots, transactions,
// the receive dispatcher's rules, connecting, heartbeat and watchdog,
// the named calls.

#include "link_rig.h"
#include "support/cpu_time.h"
#include "support/isolation.h"

#include <QSignalSpy>

#include <optional>


using namespace console;
using linkrig::Model;
using linkrig::Rig;
using linkrig::frame;
using linkrig::later;
using mock::MockProcessor;

// Drives the console link engine against mock processors through a Rig that holds the engine, a
// view recording statuses, warnings and progress, the port, and mock devices added by port number.
// Each test builds its own Rig from linkrig::fastModel and connects. It then changes a mock's
// behaviour (silence, no acks, no echoes, delays, hang-ups) and checks the frames the mock
// recorded, the log lines, the view's records and measured timings. Timing checks take their lower
// bound from the model's own settings and allow slack above for busy machines. Model is registered
// as a metatype so data rows can carry it through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(linkrig::Model)

class TestLinkEngine : public QObject
{
    Q_OBJECT

    static void bothModels()
    {
        // Shared data builder for tests that run once per model: each _data function that calls it
        // gives its test a "large" row and a "compact" row.
        QTest::addColumn<Model>("model");
        QTest::newRow("large") << Model::Large;
        QTest::newRow("compact") << Model::Compact;
    }

private slots:
    // Qt runs this once before the first test, so every test starts from the settings
    // isolateUserSettings prepares rather than whatever settings are already present.
    void initTestCase() { testsupport::isolateUserSettings(); }

    // ---- identification and connecting ----

    void identifiesAndSynchronises_data() { bothModels(); }
    void identifiesAndSynchronises()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        // The mock answers identification with the byte the engine expects for this model, so
        // connecting succeeds on COM1.
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        const quint8 id = linkrig::modelByte(model);
        // The first frame the processor sees is the identification probe: E2, three zeros, then
        // the model byte.
        QCOMPARE(proc.frames().first().bytes, frame(0xE2, 0, 0, 0, id));
        QCOMPARE(rig.view.status(), rig.engine.model().texts.connected);
        // Connecting runs the synchronisation exactly once.
        QCOMPARE(rig.syncs, 1);
        QVERIFY(!rig.engine.state().Probing);
        // Heartbeats start only once the link is up; QTRY keeps waiting until at least two have
        // reached the mock.
        QTRY_VERIFY(proc.heartbeatCount() >= 2);
    }

    void wrongModelIsTypeMismatch_data() { bothModels(); }
    void wrongModelIsTypeMismatch()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        // This is the byte the other model's processors use in these tests, so COM1 answers, but
        // with the wrong type.
        const quint8 other = model == Model::Large ? 0x75 : 0x82;
        MockProcessor &wrong = rig.addProcessor(1, other);
        MockProcessor &right = rig.addProcessor(2, linkrig::modelByte(model));
        rig.engine.start();
        // The engine must give up on COM1 after the mismatch, pause, and move on to COM2; 4000 ms
        // leaves room for that pause.
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 4000);
        QVERIFY(rig.view.statuses.contains(rig.engine.model().texts.typeMismatch));
        // The model's pause between the mismatch and the next port.
        const qint64 gap = right.frames().first().atUs - wrong.frames().first().atUs;
        const qint64 pause = rig.engine.model().typeMismatchPauseMs * 1000;
        // The gap is measured between the first frame each mock recorded. The extra 300000 us (0.3
        // s) above the pause covers scheduling delay.
        QVERIFY2(gap >= pause && gap < pause + 300000, qPrintable(QString::number(gap)));
        // COM1 gets its single probe and is not tried again before the link comes up on COM2.
        QCOMPARE(wrong.frames().size(), 1);
    }

    void largeSweepLogsEveryPortItOpens()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &silent1 = rig.addProcessor(1, 0x82);
        MockProcessor &silent2 = rig.addProcessor(2, 0x82);
        silent1.setSilent(true);
        silent2.setSilent(true);
        MockProcessor &proc = rig.addProcessor(3, 0x82);
        // The configured port is read on every pass before the port opens:
        // the first read comes before COM1's probe starts, the last one after
        // COM2's probe ended. The mock's stamps would lag the writes by
        // however long a busy machine held its reads up.
        QList<qint64> portReadsUs;
        // setConfiguredPort takes a function. Wrapping it lets the test stamp the time of each
        // read while still returning the rig's port.
        rig.engine.setConfiguredPort([&] {
            portReadsUs << MockProcessor::nowUs();
            return rig.configuredPort;
        });
        QVERIFY(rig.connect());
        // Large sweeps log one line per opened port, in port order.
        QCOMPARE(linkrig::logLines(),
                 (QStringList{"Connecting to COM1", "Connecting to COM2", "Connecting to COM3"}));
        // A silent port is given up after one probe frame.
        QCOMPARE(silent1.frames().size(), 1);
        QCOMPARE(proc.frames().first().bytes, frame(0xE2, 0, 0, 0, 0x82));
        // Each silent port costs the probe time.
        const qint64 probe = rig.engine.model().probeTimeoutMs * 1000;
        // From the first read to the last spans both silent probes, so the gap must be at least
        // twice probeTimeoutMs.
        const qint64 gap = portReadsUs.last() - portReadsUs.first();
        QVERIFY2(gap >= 2 * probe && gap < 2 * probe + 300000, qPrintable(QString::number(gap)));
    }

    void compactSweepIgnoresConfiguredPortAndLogsNothing()
    {
        Rig rig(linkrig::fastModel(Model::Compact));
        // Port 7 is configured and holds a silent processor, yet the compact sweep must still
        // reach the working processor on COM2.
        rig.configuredPort = 7;
        rig.addProcessor(7, 0x75).setSilent(true);
        MockProcessor &proc = rig.addProcessor(2, 0x75);
        QVERIFY(rig.connect());
        // A single frame at COM2 means its probe succeeded first time, and an empty log means
        // compact sweeps write no lines.
        QCOMPARE(proc.frames().size(), 1);
        QVERIFY(linkrig::logLines().isEmpty());
    }

    void configuredPortIsTheOnlyOneTried()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        // With a port configured, the large model tries only COM7, even though a working processor
        // waits on COM1.
        rig.configuredPort = 7;
        MockProcessor &elsewhere = rig.addProcessor(1, 0x82);
        MockProcessor &configured = rig.addProcessor(7, 0x82);
        configured.setSilent(true);
        rig.engine.start();
        // Two or more frames at COM7 show that the engine re-probes the silent configured port
        // rather than moving on.
        QTRY_VERIFY(configured.frames().size() >= 2);
        // One log line per probe (the mock records a frame a moment after its write).
        QTRY_COMPARE(linkrig::logLines().size(), configured.frames().size());
        QVERIFY(!rig.engine.isConnected());
        QVERIFY(elsewhere.frames().isEmpty());
        const QStringList lines = linkrig::logLines();
        // Every log line names COM7 and no other port.
        QVERIFY(lines.count("Connecting to COM7") == lines.size());
        QCOMPARE(rig.view.status(), QString("Not connected"));
    }

    // COM13 to COM15 are reached only as the configured port.
    void highPortsOnlyWhenConfigured()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(13, 0x82);
        rig.engine.start();
        // Half a second of sweeping never reaches COM13, so nothing is sent there.
        QTest::qWait(500);
        QVERIFY(!rig.engine.isConnected());
        QVERIFY(proc.frames().isEmpty());
        // Setting the configured port while the engine runs takes effect on a later attempt, which
        // then finds the processor.
        rig.configuredPort = 13;
        QTRY_VERIFY(rig.engine.isConnected());
    }

    // ---- frames and slots ----

    void slotBytesFollowEachModelsRule_data()
    {
        // Each row gives the slot byte the frame must carry for a command, block and slot. In the
        // compact rows the byte equals the slot. In the large rows it also depends on command and
        // block: set eff 9 and set eff 0 both give 20, while read eff 9 gives 41.
        QTest::addColumn<Model>("model");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("slotByte");
        QTest::newRow("large set music 3") << Model::Large << CmdSet << BlockMusic << 3 << 0;
        QTest::newRow("large set eff 9") << Model::Large << CmdSet << BlockEff << 9 << 20;
        QTest::newRow("large set eff 0") << Model::Large << CmdSet << BlockEff << 0 << 20;
        QTest::newRow("large read mic 7") << Model::Large << CmdRead << BlockMic << 7 << 41;
        QTest::newRow("large read eff 5") << Model::Large << CmdRead << BlockEff << 5 << 25;
        QTest::newRow("large read eff 9") << Model::Large << CmdRead << BlockEff << 9 << 41;
        QTest::newRow("large read eff 13") << Model::Large << CmdRead << BlockEff << 13 << 45;
        QTest::newRow("large read music 4") << Model::Large << CmdRead << BlockMusic << 4 << 4;
        QTest::newRow("large store music 11") << Model::Large << CmdStore << BlockMusic << 11 << 45;
        QTest::newRow("large read start min") << Model::Large << CmdRead << BlockStartMin << 0 << 0;
        QTest::newRow("compact set music 3") << Model::Compact << CmdSet << BlockMusic << 3 << 3;
        QTest::newRow("compact set eff 22") << Model::Compact << CmdSet << BlockEff << 22 << 22;
        QTest::newRow("compact read music 9") << Model::Compact << CmdRead << BlockMusic << 9 << 9;
    }
    void slotBytesFollowEachModelsRule()
    {
        QFETCH(Model, model);
        QFETCH(int, command);
        QFETCH(int, block);
        QFETCH(int, slot);
        QFETCH(int, slotByte);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        // Clearing the record drops the connection frames, so last() is the command under test.
        proc.clearReceived();
        // Only reads ask for a data reply, expecting one byte; the other commands expect none.
        const bool data = command == CmdRead;
        QVERIFY(rig.engine.SendCommand(data, data ? 1 : 0, command, block, quint8(slot), 5, 20, false));
        // The 5 and 20 passed to SendCommand travel unchanged as the last two frame bytes.
        QCOMPARE(proc.frames().last().bytes, frame(quint8(command), quint8(block), quint8(slotByte), 5, 20));
    }

    void sentFramesAreLoggedWhileTheLogIsOpen()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // The log is emptied after connecting, so with it closed the next command must add
        // nothing.
        comm::CommLog::instance().clear();
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 3, 5, 20, false));
        QVERIFY(linkrig::logLines().isEmpty());
        comm::CommLog::instance().setOpen(true);
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 3, 5, 20, false));
        const QStringList lines = linkrig::logLines();
        // The logged line reads CD, then command 02, block 00, slot byte 00, 05 and 14 (20 in
        // hex). The mock's 33 acknowledgement is logged as received.
        QCOMPARE(lines.first(), QString("Send: CD,02,00,00,05,14"));
        QVERIFY(lines.contains("Recv: 33"));
    }

    void compactLogLines()
    {
        Rig rig(linkrig::fastModel(Model::Compact));
        rig.addProcessor(1, 0x75);
        QVERIFY(rig.connect());
        comm::CommLog::instance().setOpen(true);
        // The compact model logs in its own language; the heartbeat send and its FC echo must both
        // appear after connecting.
        QTRY_VERIFY(linkrig::logLines().contains(QString("发送: FC 同步字")));
        QTRY_VERIFY(linkrig::logLines().contains(QString("接收: FC")));
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 3, 5, 20, false));
        // Slot 3 goes out as 03, matching the compact rows of the slot table; the large model sent
        // 00 for the same call.
        QVERIFY(linkrig::logLines().contains(QString("发送: CD,02,00,03,05,14")));
    }

    void progressStepsEveryFifthFrame()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // With 40 frames announced, the view receives sent × 100 / 40 on every fifth frame: 5
        // gives 12 (12.5 truncated), 10 gives 25, and so on until 40 gives 100. The two extra 100
        // entries at the end are also required.
        rig.engine.beginProgress(40);
        for (int i = 0; i < 42; ++i)
            QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMusic, 0, quint8(i), 0, false));
        rig.engine.endProgress();
        QCOMPARE(rig.view.progress, (QList<int>{12, 25, 37, 50, 62, 75, 87, 100, 100, 100}));
    }

    void readsReturnWhatWasStored_data() { bothModels(); }
    void readsReturnWhatWasStored()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        QVERIFY(rig.engine.SendCommand(false, 0, CmdStore, BlockMic, 2, 9, 17, false));
        QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMic, 2, 9, 0, false));
        // reply(0) is the first byte of the read's reply; the next line confirms the store reached
        // the mock's cell.
        QCOMPARE(rig.engine.reply(0), quint8(17));
        QCOMPARE(proc.cell(BlockMic, 2, 9), quint8(17));
    }

    // ---- the receive dispatcher's rules ----

    void heartbeatEchoThenAckInOneBatch()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        proc.setEchoHeartbeat(false);
        // Timer4 running means a heartbeat went unanswered; the batch injected below must stop it.
        QTRY_VERIFY(rig.engine.Timer4().isEnabled());
        // No heartbeat re-arms the watchdog after the echo, even when a busy
        // machine makes the heartbeat due in the same pass of events.
        rig.engine.Timer3().setEnabled(false);
        comm::CommLog::instance().setOpen(true);
        comm::CommLog::instance().clear();
        // FC and 33 arrive in a single write 50 ms into the Set. FC must count as the heartbeat
        // echo and 33 as the command's acknowledgement.
        later(50, [&] { proc.sendUnasked(QByteArray("\xFC\x33", 2)); });
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockVolume, 0, 0, 40, false));
        // The echo stopped Timer4, and with Timer3 disabled above nothing started it again.
        QVERIFY(!rig.engine.Timer4().isEnabled());
        const QStringList lines = linkrig::logLines();
        // The log must show FC received, followed directly by 33, in the order the bytes arrived.
        const int fc = int(lines.indexOf("Recv: FC"));
        QVERIFY(fc >= 0);
        QCOMPARE(lines.value(fc + 1), QString("Recv: 33"));
    }

    // While a data reply is pending 0x33 is data; FE and FC never are.
    void dataReplyRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("resets");
        // Row one takes 33 as the read's value. Row two counts FE as one key-shift reset and takes
        // 07 as the value. Row three skips FC without a reset and takes 09.
        QTest::newRow("33 is a value") << QByteArray("\x33", 1) << 0x33 << 0;
        QTest::newRow("FE first, then the value") << QByteArray("\xFE\x07", 2) << 7 << 1;
        QTest::newRow("FC is not data") << QByteArray("\xFC\x09", 2) << 9 << 0;
    }
    void dataReplyRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, value);
        QFETCH(int, resets);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // The mock stays silent on reads, so the only reply is the bytes injected 30 ms later.
        proc.setAnswerReads(false);
        later(30, [&] { proc.sendUnasked(bytes); });
        QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMusic, 0, 1, 0, false));
        QCOMPARE(int(rig.engine.reply(0)), value);
        QCOMPARE(rig.view.keyShiftResets, resets);
    }

    void strayBytesDoNotAcknowledge()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        // The stray bytes at 30 ms must not end the Set; only the 33 at 200 ms may, so the call
        // lasts at least 190 ms.
        later(30, [&] { proc.sendUnasked(QByteArray("\x82\x00\x75\x01", 4)); });
        later(200, [&] { proc.sendUnasked(QByteArray("\x33", 1)); });
        QElapsedTimer t;
        t.start();
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 0, 1, 3, false));
        QVERIFY2(t.elapsed() >= 190, qPrintable(QString::number(t.elapsed())));
        // No warning shows the transaction did not time out either.
        QVERIFY(rig.view.warnings.isEmpty());
    }

    void selectorResetWhileIdleSendsNothing()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        const int frames = int(proc.frames().size());
        // FE with no transaction pending still counts as a reset, and the next 50 ms must bring no
        // new frame.
        proc.sendUnasked(QByteArray("\xFE", 1));
        QTRY_COMPARE(rig.view.keyShiftResets, 1);
        QTest::qWait(50);
        QCOMPARE(proc.frames().size(), frames);
    }

    void strayDataWrapsInsideTheReplyBuffer()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // After the read, the reply count stands at 1.
        QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMusic, 0, 1, 0, false));
        QCOMPARE(rig.engine.state().ReplyCount, 1);
        // 4999 stray bytes bring the count to 5000.
        proc.sendUnasked(QByteArray(4999, '\x11'));
        QTRY_COMPARE(rig.engine.state().ReplyCount, 5000);
        // The 5001st byte wraps: it is stored at index 1000 and the count becomes 1001, as the
        // next two checks confirm.
        proc.sendUnasked(QByteArray("\x22", 1));
        QTRY_COMPARE(rig.engine.state().ReplyCount, 1001);
        QCOMPARE(rig.engine.reply(1000), quint8(0x22));
        // Outside the buffer there is nothing to read.
        QCOMPARE(rig.engine.reply(-1), quint8(0));
        QCOMPARE(rig.engine.reply(5001), quint8(0));
    }

    // ---- heartbeat and watchdog ----

    void noHeartbeatWhileNotConnected()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        // A silent processor never completes identification, so the link never comes up.
        proc.setSilent(true);
        rig.engine.start();
        QTest::qWait(500);
        // After 500 ms no heartbeat has been sent and Timer4 is off.
        QCOMPARE(proc.heartbeatCount(), 0);
        QVERIFY(!rig.engine.Timer4().isEnabled());
    }

    // The watchdog comes watchdogMs after the first unanswered heartbeat;
    // later heartbeats do not postpone it. The link is already down when
    // the box shows, and the console reconnects once echoes come back.
    void missingEchoDropsTheLinkOnce_data() { bothModels(); }
    void missingEchoDropsTheLinkOnce()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        proc.setEchoHeartbeat(false);
        // This stamp is taken before echoes stop; firstHeartbeatSinceUs uses it to find the first
        // heartbeat that went unanswered.
        const qint64 since = MockProcessor::nowUs();
        bool downWhenShown = false;
        qint64 shownAt = 0;
        // whileWarning runs while the box is shown, so its checks see the link state at that
        // moment.
        rig.view.whileWarning = [&](const QString &) {
            shownAt = MockProcessor::nowUs();
            downWhenShown = !rig.engine.isConnected() && !rig.port.isOpen()
                            && rig.view.status() == rig.engine.model().texts.notConnected;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!rig.view.warnings.isEmpty(), 3000);
        QCOMPARE(rig.view.warnings, QStringList{rig.engine.model().texts.watchdogWarning});
        QVERIFY(downWhenShown);
        // Microseconds become milliseconds. For example, a heartbeat at 1000000 us and the box at
        // 1660000 us give 660, which passes if watchdogMs is 650, since the window is 630 up to
        // 800.
        const qint64 after = (shownAt - linkrig::firstHeartbeatSinceUs(proc, since)) / 1000;
        const int watchdog = rig.engine.model().watchdogMs;
        QVERIFY2(after >= watchdog - 20 && after < watchdog + 150, qPrintable(QString::number(after)));

        // With echoes restored the engine reconnects, and the single warning shows the watchdog
        // dropped the link just once.
        proc.setEchoHeartbeat(true);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 3000);
        QCOMPARE(rig.view.warnings.size(), 1);
    }

    // Each echo stops the watchdog, so echoes that arrive within the watchdog
    // time keep the link even when they come after later heartbeats.
    void lateEchoesWithinTheWatchdogKeepTheLink_data()
    {
        QTest::addColumn<int>("echoDelayMs");
        QTest::addColumn<bool>("kept");
        QTest::newRow("echo after 450 ms") << 450 << true;
        QTest::newRow("echo after 800 ms") << 800 << false;
    }
    void lateEchoesWithinTheWatchdogKeepTheLink()
    {
        QFETCH(int, echoDelayMs);
        QFETCH(bool, kept);
        Rig rig(linkrig::fastModel(Model::Large)); // heartbeat 100, watchdog 650
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // An echo 450 ms after its heartbeat arrives within the 650 ms watchdog and stops it in
        // time; an echo after 800 ms is too late.
        proc.setEchoDelayMs(echoDelayMs);
        if (kept)
            QTest::qWait(2000);   // three watchdog times
        else
            QTRY_VERIFY_WITH_TIMEOUT(!rig.view.warnings.isEmpty(), 2000);
        QCOMPARE(rig.view.warnings.isEmpty(), kept);
    }

    // ---- transaction failures ----

    // Without a reply the box comes first; the link is dropped only once it
    // is closed.
    void missingAckWarnsOnceThenCloses_data() { bothModels(); }
    void missingAckWarnsOnceThenCloses()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        bool upWhileShown = false;
        rig.view.whileWarning = [&](const QString &) {
            // Checked inside the box: still connected with the port open, yet the status already
            // shows the not-connected text.
            upWhileShown = rig.engine.isConnected() && rig.port.isOpen()
                           && rig.view.status() == rig.engine.model().texts.notConnected;
        };
        QElapsedTimer t;
        t.start();
        // Acks are off, so the Set returns false once replyTimeoutMs has passed.
        QVERIFY(!rig.engine.SendCommand(false, 0, CmdSet, BlockVolume, 0, 1, 30, false));
        const qint64 took = t.elapsed();
        const int timeout = rig.engine.model().replyTimeoutMs;
        // The window runs from 10 ms below the reply time-out to 150 ms above it.
        QVERIFY2(took >= timeout - 10 && took < timeout + 150, qPrintable(QString::number(took)));
        QCOMPARE(rig.view.warnings, QStringList{rig.engine.model().texts.replyTimeoutWarning});
        QVERIFY(upWhileShown);
        // Once the box closes, the link is down and the port closed.
        QVERIFY(!rig.engine.isConnected());
        QVERIFY(!rig.port.isOpen());
    }

    void largeWarningTextsDifferByTheTrailingBlank()
    {
        // The large model's two texts differ only by the trailing blank on the reply time-out
        // text; the compact model uses one text for both.
        const LinkTexts t = console_large::largeLinkModel().texts;
        QCOMPARE(t.replyTimeoutWarning, QString("Target communication and connection timeout, disconnected. "));
        QCOMPARE(t.watchdogWarning, QString("Target communication and connection timeout, disconnected."));
        const LinkTexts c = console_compact::compactLinkModel().texts;
        QCOMPARE(c.replyTimeoutWarning, QString("与目标通信连接超时，已断开连接。"));
        QCOMPARE(c.watchdogWarning, c.replyTimeoutWarning);
    }

    // A reply that comes after its transaction timed out is discarded with
    // the port; the next transaction gets its own reply.
    void lateReplyIsNeverTakenForALaterOne()
    {
        Rig rig(linkrig::fastModel(Model::Large)); // reply time-out 400 ms
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setCell(BlockMusic, 0, 1, 0x21);
        // 600 ms is past the 400 ms time-out, so the Set below fails.
        proc.setReplyDelayMs(600);
        // The box stays open while the late reply arrives on the open port.
        rig.view.whileWarning = [&](const QString &) { QTest::qWait(400); };
        // Timeline: time-out at 400 ms, box open until about 800 ms, reply at about 600 ms, so the
        // reply lands on the still-open port.
        QVERIFY(!rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 0, 2, 5, false));
        // Replies are prompt again for the reconnection and the read.
        proc.setReplyDelayMs(0);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 3000);
        QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMusic, 0, 1, 0, false));
        // The read gets the stored 0x21, not the late acknowledgement of the failed Set.
        QCOMPARE(rig.engine.reply(0), quint8(0x21));
        // No mismatch while reconnecting: the late byte was not taken as an identification answer.
        QVERIFY(!rig.view.statuses.contains("Type Mismatch"));
    }

    // ---- named calls ----

    void namedCallsSendTheirFramesAndReturnTheAnswer()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        const auto lastFrame = [&] { return proc.frames().last().bytes; };

        QVERIFY(rig.engine.set(BlockMusic, 3, 5, 20));
        // set sends command 02, block 0 and slot byte 0 for slot 3, then 5 and 20, as in the slot
        // table's "large set music 3" row.
        QCOMPARE(lastFrame(), frame(0x02, 0, 0, 5, 20));

        // MUTE off is stored with the pause after its zero value.
        QElapsedTimer t;
        t.start();
        QVERIFY(rig.engine.store(BlockMute, 0, 0, 0, true));
        // With the pause flag set, value 0 makes store wait zeroValuePauseMs; its frame carries
        // 00, block 7, then zeros.
        QVERIFY(t.elapsed() >= rig.engine.model().zeroValuePauseMs);
        QCOMPARE(lastFrame(), frame(0x00, 7, 0, 0, 0));

        // The cell is set at slot byte 41, the byte a large read of mic slot 7 uses, so
        // read(BlockMic, 7, 9) finds it.
        proc.setCell(BlockMic, 41, 9, 0x2A);
        QCOMPARE(rig.engine.read(BlockMic, 7, 9), std::optional<quint8>(0x2A));
        QCOMPARE(lastFrame(), frame(0x01, 1, 41, 9, 0));

        proc.setKeyShiftAnswer(7);
        // setKeyShift sends 02, block 11 and the shift 3 as the last byte, and returns the byte
        // the mock answers.
        QCOMPARE(rig.engine.setKeyShift(3), std::optional<quint8>(7));
        QCOMPARE(lastFrame(), frame(0x02, 11, 0, 0, 3));

        proc.setAnswerReads(false);
        // An unanswered read yields an empty optional rather than a value.
        QCOMPARE(rig.engine.read(BlockMic, 7, 9), std::optional<quint8>());
    }

    // ---- pauses after zero values ----

    void zeroValuePauseBlocksThenSeesTheEarlyAck_data()
    {
        QTest::addColumn<Model>("model");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("pauses");
        // Only value 0 pauses; value 1 with the same flag must return within 200 ms.
        QTest::newRow("large mute off") << Model::Large << 0 << true;
        QTest::newRow("large mute on") << Model::Large << 1 << false;
        QTest::newRow("compact mute off") << Model::Compact << 0 << true;
    }
    void zeroValuePauseBlocksThenSeesTheEarlyAck()
    {
        QFETCH(Model, model);
        QFETCH(int, value);
        QFETCH(bool, pauses);
        Rig rig(linkrig::fastModel(model));
        rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        linkrig::TickGaps ticks;
        QVERIFY(rig.engine.SendCommand(false, 0, CmdSet, BlockMute, 0, 0, quint8(value), true));
        const qint64 took = ticks.elapsed();
        const qint64 longestGap = ticks.stopLongestGap();
        if (pauses) {
            // The ack came during the sleep: the wait ends at once after it.
            const int pause = rig.engine.model().zeroValuePauseMs;
            // The ack arrived during the sleep, so the call ends within 200 ms after the pause
            // instead of waiting any further.
            QVERIFY2(took >= pause && took < pause + 200, qPrintable(QString::number(took)));
            // A longest tick gap near the pause shows the sleep held the event loop up rather than
            // running events.
            QVERIFY2(longestGap >= pause - 50, qPrintable(QString::number(longestGap)));
        } else {
            QVERIFY2(took < 200, qPrintable(QString::number(took)));
        }
    }

    // The large model's commit pauses in ten steps with events between them
    // and does not wait for a reply; the compact model's commit awaits its
    // acknowledgement like any frame.
    void commitEndsAnUpload_data() { bothModels(); }
    void commitEndsAnUpload()
    {
        QFETCH(Model, model);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        linkrig::TickGaps ticks;
        // Acks are off, so only a commit that does not await its reply can succeed.
        const bool ok = rig.engine.commit();
        const qint64 took = ticks.elapsed();
        const int ticksDuring = ticks.count();
        const qint64 longestGap = ticks.stopLongestGap();
        // Both models send EF followed by four zeros.
        QCOMPARE(proc.frames().last().bytes, frame(0xEF, 0, 0, 0, 0));
        if (model == Model::Large) {
            QVERIFY(ok);
            QVERIFY(rig.view.warnings.isEmpty());
            const int step = rig.engine.model().commitPauseStepMs;
            // Not awaited: it ends before an awaited frame would time out.
            const int replyTimeoutMs = rig.engine.model().replyTimeoutMs;
            // At least ten steps, and less than ten steps plus one reply time-out.
            QVERIFY2(took >= 10 * step && took < 10 * step + replyTimeoutMs, qPrintable(QString::number(took)));
            // Each sleep holds every event back, and events run after each
            // one: a tick that fell due in a sleep comes in the pass after it
            // (counted, since a busy machine may stretch any gap).
            QVERIFY2(longestGap >= step - 10, qPrintable(QString::number(longestGap)));
            QVERIFY2(ticksDuring >= 10, qPrintable(QString::number(ticksDuring)));
        } else {
            // The compact commit awaits its ack like any other frame, so with acks off it times
            // out.
            QVERIFY(!ok);
            QCOMPARE(rig.view.warnings, QStringList{rig.engine.model().texts.replyTimeoutWarning});
        }
    }

    // ---- the device going away ----

    void hangUpIsReportedWithoutSpinning()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        // CPU time is measured from the hang-up onward. Staying under a quarter of wall time plus
        // 0.05 s rules out a busy loop while the link notices the loss.
        const double cpu0 = testsupport::processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        proc.hangUp();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.view.warnings.isEmpty(), 3000);
        const double cpu = testsupport::processCpuSeconds() - cpu0;
        QVERIFY2(cpu < 0.25 * double(wall.elapsed()) / 1000.0 + 0.05, qPrintable(QString::number(cpu)));
        // The hang-up is reported with the watchdog text.
        QCOMPARE(rig.view.warnings, QStringList{rig.engine.model().texts.watchdogWarning});
        QVERIFY(!rig.engine.isConnected());
        // The processor comes back on another device: the next attempts find it.
        QVERIFY(proc.restart());
        // mapPort points COM1 at the mock's new device so the next sweep reaches it.
        testsupport::mapPort(1, proc.devicePath());
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 3000);
    }

    void hangUpDuringATransactionEndsIt()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        // The hang-up at 30 ms comes while the Set awaits an ack that never arrives. SendCommand
        // must return false with the link down and a warning shown.
        later(30, [&] { proc.hangUp(); });
        QVERIFY(!rig.engine.SendCommand(false, 0, CmdSet, BlockMusic, 0, 1, 2, false));
        QVERIFY(!rig.engine.isConnected());
        QVERIFY(!rig.view.warnings.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, whose event loop drives the timers,
// the signals and the QTRY waits.
QTEST_GUILESS_MAIN(TestLinkEngine)
#include "tst_link_engine.moc"

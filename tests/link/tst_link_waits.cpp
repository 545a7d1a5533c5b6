// The link's waits: frames started inside another one's wait go out in the
// order they were started or give up; shut-down and deletion end every wait;
// a dropped link's time-out neither reconnects inside a wait nor touches the
// new link.

#include "link_rig.h"
#include "support/isolation.h"

#include <QRegularExpression>

using namespace console;
using linkrig::Model;
using linkrig::Rig;
using linkrig::frame;
using linkrig::later;
using mock::MockProcessor;

Q_DECLARE_METATYPE(linkrig::Model)

class TestLinkWaits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // ---- frames started inside another one's wait ----

    void secondTransactionIsHeldUntilTheLineIsFree()
    {
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setCell(BlockMusic, 0, 1, 11);
        proc.setCell(BlockMic, 0, 2, 22);
        proc.setReplyDelayMs(150);
        proc.clearReceived();
        bool innerOk = false;
        quint8 innerValue = 0;
        later(30, [&] {
            innerOk = rig.engine.SendCommand(true, 1, CmdRead, BlockMic, 0, 2, 0, false);
            innerValue = rig.engine.reply(0);
        });
        QVERIFY(rig.engine.SendCommand(true, 1, CmdRead, BlockMusic, 0, 1, 0, false));
        QCOMPARE(rig.engine.reply(0), quint8(11));
        QVERIFY(innerOk);
        QCOMPARE(innerValue, quint8(22));
        const auto frames = proc.frames();
        QCOMPARE(frames.size(), 2);
        // The second frame waited for the first one's reply.
        QVERIFY2(frames[1].atUs - frames[0].atUs >= 150000,
                 qPrintable(QString::number(frames[1].atUs - frames[0].atUs)));
        QVERIFY(rig.view.warnings.isEmpty());
    }

    // Three quick clicks while a frame waits: the processor gets them in
    // the order they were made and ends on the last one, as the screen does.
    void heldTransactionsGoOutInTheOrderStarted()
    {
        linkrig::HangGuard guard(10000);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setReplyDelayMs(100);
        proc.clearReceived();
        QList<int> clicks = {2, 1, 3};
        QList<int> results;
        for (int i = 0; i < clicks.size(); ++i) {
            later(10 * (i + 1), [&, i] {
                results << int(rig.engine.set(BlockInputSelect, 0, 0, quint8(clicks[i])));
            });
        }
        QVERIFY(rig.engine.set(BlockEx, 0, 0, 1));
        QCOMPARE(results, (QList<int>{1, 1, 1}));
        QList<QByteArray> wire;
        for (const auto &f : proc.frames())
            wire << f.bytes;
        QCOMPARE(wire, (QList<QByteArray>{frame(0x02, 10, 0, 0, 1), frame(0x02, 12, 0, 0, 2),
                                          frame(0x02, 12, 0, 0, 1), frame(0x02, 12, 0, 0, 3)}));
        QCOMPARE(proc.cell(BlockInputSelect, 0, 0), quint8(3));
        QVERIFY(rig.view.warnings.isEmpty());
    }

    // A held frame is never sent once the frame ahead of it timed out or
    // its link dropped: it returns false at once, without a box of its own.
    void heldTransactionGivesUp_data()
    {
        QTest::addColumn<bool>("watchdog");
        QTest::newRow("frame ahead timed out") << false;
        QTest::newRow("watchdog dropped the link") << true;
    }
    void heldTransactionGivesUp()
    {
        QFETCH(bool, watchdog);
        linkrig::HangGuard guard(10000);
        LinkModel model = linkrig::fastModel(Model::Large);
        if (watchdog)
            model.replyTimeoutMs = 1500;   // the watchdog (650 ms) comes first
        Rig rig(model);
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        proc.setEchoHeartbeat(!watchdog);
        proc.clearReceived();
        int innerResult = -1;
        qint64 innerEndedMs = 0;
        QList<qint64> warnedMs;
        QElapsedTimer t;
        t.start();
        rig.view.whileWarning = [&](const QString &) { warnedMs << t.elapsed(); };
        later(30, [&] {
            innerResult = rig.engine.set(BlockMic, 0, 2, 4);
            innerEndedMs = t.elapsed();
        });
        QVERIFY(!rig.engine.set(BlockMusic, 0, 1, 3));
        QCOMPARE(innerResult, 0);
        QCOMPARE(proc.frames().size(), 1);
        const LinkTexts &texts = rig.engine.model().texts;
        if (watchdog) {
            QCOMPARE(rig.view.warnings, (QStringList{texts.watchdogWarning, texts.replyTimeoutWarning}));
            // It ends with the drop, long before the frame ahead times out;
            // the times count from the drop's box, whenever a busy machine
            // let the watchdog fire.
            QVERIFY2(innerEndedMs - warnedMs[0] < 300 && innerEndedMs < warnedMs[1],
                     qPrintable(QStringLiteral("%1 %2 %3").arg(innerEndedMs).arg(warnedMs[0]).arg(warnedMs[1])));
        } else {
            QCOMPARE(rig.view.warnings, QStringList{texts.replyTimeoutWarning});
        }
    }

    // A frame started while another one pauses after its zero value is held
    // behind it, and that pause cannot end before the nested wait does: the
    // held frame gives up at its hold limit, unsent, and the pause goes on.
    void heldDuringAPauseGivesUpAtItsLimit_data()
    {
        QTest::addColumn<Model>("model");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("answered");
        QTest::newRow("large mute off") << Model::Large << false << true;
        QTest::newRow("large mute off, no answer") << Model::Large << false << false;
        QTest::newRow("large commit") << Model::Large << true << true;
        QTest::newRow("compact mute off") << Model::Compact << false << true;
    }
    void heldDuringAPauseGivesUpAtItsLimit()
    {
        QFETCH(Model, model);
        QFETCH(bool, commit);
        QFETCH(bool, answered);
        linkrig::HangGuard guard(10000);
        Rig rig(linkrig::fastModel(model));
        MockProcessor &proc = rig.addProcessor(1, linkrig::modelByte(model));
        QVERIFY(rig.connect());
        proc.setAcknowledge(answered);
        proc.clearReceived();
        const int statuses = int(rig.view.statuses.size());
        int innerResult = -1;
        qint64 innerTookMs = -1;
        // The first pass of events in the pause runs this.
        later(0, [&] {
            QElapsedTimer t;
            t.start();
            innerResult = rig.engine.set(BlockFbx, 0, 0, 1);
            innerTookMs = t.elapsed();
        });
        const bool outer = commit ? rig.engine.commit() : rig.engine.set(BlockMute, 0, 0, 0, true);
        QCOMPARE(innerResult, 0);
        // The fast link's reply time-out (400 ms) and the model's longest
        // pause: the large commit's ten 50 ms steps, the compact model's
        // 150 ms after a zero value.
        const int limit = model == Model::Large ? 400 + 10 * 50 : 400 + 150;
        QVERIFY2(innerTookMs >= limit - 10 && innerTookMs < limit + 300, qPrintable(QString::number(innerTookMs)));
        QCOMPARE(proc.frames().size(), 1);
        QCOMPARE(outer, answered);
        const LinkTexts &texts = rig.engine.model().texts;
        QCOMPARE(rig.view.warnings, answered ? QStringList() : QStringList{texts.replyTimeoutWarning});
        if (answered)
            QCOMPARE(rig.view.statuses.size(), statuses);
    }

    // ---- shutting down ----

    // Shut-down or deletion ends the frame on the line and every held one at
    // once: false, no box, no status change, nothing more on the wire, the
    // port closed.
    void aWaitEndsOnShutDownOrDeletion_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("held");
        QTest::newRow("shut down, frame on the line") << false << false;
        QTest::newRow("shut down, frames held") << false << true;
        QTest::newRow("deleted, frame on the line") << true << false;
        QTest::newRow("deleted, frames held") << true << true;
    }
    void aWaitEndsOnShutDownOrDeletion()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, held);
        linkrig::HangGuard guard(5000);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        proc.setAcknowledge(false);
        proc.clearReceived();
        const QStringList statuses = rig.view.statuses;
        QList<int> heldResults;
        if (held) {
            later(10, [&] { heldResults << int(rig.engine.set(BlockMic, 0, 2, 4)); });
            later(20, [&] { heldResults << int(rig.engine.set(BlockEff, 0, 3, 5)); });
        }
        QElapsedTimer t;
        qint64 endedAtMs = -1;
        later(100, [&] {
            endedAtMs = t.elapsed();
            if (deleted)
                rig.deleteEngine();
            else
                rig.engine.shutDown();
        });
        const int replyTimeoutMs = rig.engine.model().replyTimeoutMs;
        t.start();
        QVERIFY(!rig.engine.set(BlockMusic, 0, 1, 3));
        // At once from the shut-down, whenever a busy machine ran it.
        QVERIFY(endedAtMs >= 0);
        QVERIFY2(t.elapsed() - endedAtMs < 200, qPrintable(QString::number(t.elapsed() - endedAtMs)));
        QCOMPARE(heldResults, held ? (QList<int>{0, 0}) : QList<int>());
        // No late box either, after the time-out the frame would have had.
        QTest::qWait(replyTimeoutMs + 100);
        QVERIFY(rig.view.warnings.isEmpty());
        QCOMPARE(rig.view.statuses, statuses);
        QCOMPARE(proc.frames().size(), 1);
        QVERIFY(!rig.port.isOpen());
    }

    // After shut-down, and for a code that is not a byte, a transaction is
    // refused at once: false, no frame, no box, no status change.
    void refusedAtOnce_data()
    {
        QTest::addColumn<bool>("shutDown");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("block");
        QTest::newRow("after shut-down") << true << CmdSet << BlockMusic;
        QTest::newRow("command wider than a byte") << false << CmdSet + 0x100 << BlockMusic;
        QTest::newRow("negative block") << false << CmdSet << -1;
    }
    void refusedAtOnce()
    {
        QFETCH(bool, shutDown);
        QFETCH(int, command);
        QFETCH(int, block);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        if (shutDown)
            rig.engine.shutDown();
        QCOMPARE(rig.engine.isShutDown(), shutDown);
        proc.clearReceived();
        const QStringList statuses = rig.view.statuses;
        if (!shutDown)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a byte"));
        QElapsedTimer t;
        t.start();
        QVERIFY(!rig.engine.SendCommand(false, 0, command, block, 0, 1, 2, false));
        QVERIFY2(t.elapsed() < 100, qPrintable(QString::number(t.elapsed())));
        QTest::qWait(100);
        QVERIFY(proc.frames().isEmpty());
        QVERIFY(rig.view.warnings.isEmpty());
        QCOMPARE(rig.view.statuses, statuses);
    }

    // The console may be closed from a handler nested in any wait of the
    // link; what runs after that wait touches nothing of the deleted engine
    // (an address sanitizer build sees any such touch).
    void deletedInsideANestedWait_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("while probing") << "probe";
        QTest::newRow("while synchronising") << "sync";
        QTest::newRow("inside the failure box") << "failure box";
        QTest::newRow("inside the type-mismatch pause") << "mismatch";
    }
    void deletedInsideANestedWait()
    {
        QFETCH(QString, where);
        linkrig::HangGuard guard(5000);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, where == "mismatch" ? 0x75 : 0x82);
        proc.setSilent(where == "probe");
        bool deleted = false;
        const auto deleteEngine = [&] {
            if (!deleted) {
                deleted = true;
                rig.deleteEngine();
            }
        };
        rig.engine.setSyncDevice([&] {
            if (where == "sync")
                deleteEngine();
            return true;
        });
        rig.view.whileWarning = [&](const QString &) { deleteEngine(); };
        // The mismatch status goes up just before the pause's pass of events.
        rig.view.onStatus = [&](const QString &text) {
            if (where == "mismatch" && text == "Type Mismatch")
                later(0, deleteEngine);
        };
        if (where == "probe")
            later(40, deleteEngine);
        rig.engine.start();
        if (where == "failure box") {
            QTRY_VERIFY(!deleted && rig.engine.isConnected());
            proc.setAcknowledge(false);
            QVERIFY(!rig.engine.set(BlockMusic, 0, 1, 3));
        }
        QTRY_VERIFY(deleted);
        const QStringList statuses = rig.view.statuses;
        QTest::qWait(300);
        QCOMPARE(rig.view.statuses, statuses);
        QVERIFY(!rig.port.isOpen());
    }

    // ---- a dropped link ----

    // The watchdog drops the link while a frame waits, and its box stays open
    // until a new link is up. The frame's time-out, which comes inside that
    // box, shows its own box but leaves the new link and its status alone.
    void timeOutOfADroppedLinkLeavesTheNewLinkAlone()
    {
        linkrig::HangGuard guard(10000);
        LinkModel model = linkrig::fastModel(Model::Large);
        model.replyTimeoutMs = 1500;   // the watchdog (650 ms) comes first
        Rig rig(model);
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        const LinkTexts texts = rig.engine.model().texts;
        bool reconnected = false;
        rig.view.whileWarning = [&](const QString &text) {
            if (text != texts.watchdogWarning)
                return;
            proc.setEchoHeartbeat(true);
            proc.setAcknowledge(true);
            reconnected = QTest::qWaitFor([&] { return rig.engine.isConnected(); }, 5000);
        };
        proc.setAcknowledge(false);
        proc.setEchoHeartbeat(false);
        QVERIFY(!rig.engine.set(BlockVolume, 0, 0, 30));
        QVERIFY(reconnected);
        QCOMPARE(rig.view.warnings, (QStringList{texts.watchdogWarning, texts.replyTimeoutWarning}));
        QVERIFY(rig.engine.isConnected());
        QVERIFY(rig.port.isOpen());
        QCOMPARE(rig.view.status(), texts.connected);
        QCOMPARE(rig.syncs, 2);
    }

    // The watchdog drops the link in the middle of a long run of frames. No
    // connect attempt, and so no synchronisation, runs inside the run's
    // waits; the link comes back once the run has stopped, and the status
    // tells the truth about it.
    void noReconnectInsideARunOfFrames()
    {
        linkrig::HangGuard guard(20000);
        Rig rig(linkrig::fastModel(Model::Large));
        MockProcessor &proc = rig.addProcessor(1, 0x82);
        QVERIFY(rig.connect());
        bool inRun = false;
        int syncsInRun = 0;
        qsizetype warningsAtSync = 0;
        rig.engine.setSyncDevice([&] {
            ++rig.syncs;
            if (inRun) {
                ++syncsInRun;
                warningsAtSync = rig.view.warnings.size();
            }
            return true;
        });
        const QString watchdogWarning = rig.engine.model().texts.watchdogWarning;
        rig.view.whileWarning = [&](const QString &text) {
            if (text == watchdogWarning)
                proc.setEchoHeartbeat(true);
        };
        proc.setEchoHeartbeat(false);
        proc.clearReceived();
        inRun = true;
        int reads = 0;
        while (reads < 20000 && rig.engine.read(BlockMusic, 0, quint8(reads % 40)))
            ++reads;
        inRun = false;
        QVERIFY2(reads > 0 && reads < 20000, qPrintable(QString::number(reads)));
        QVERIFY(rig.view.warnings.contains(watchdogWarning));
        // On a busy machine the reply, the watchdog and the connect timer
        // may all be due in one pass of events: the attempt then comes after
        // the run's last frame was answered, before its wait has returned,
        // and that frame ends the run. A frame still waiting for its reply
        // then would time out later, with its box.
        QVERIFY(syncsInRun <= 1);
        if (syncsInRun == 1)
            QCOMPARE(rig.view.warnings.mid(warningsAtSync), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 3000);
        QCOMPARE(rig.view.status(), rig.engine.model().texts.connected);
        QCOMPARE(rig.syncs, 2);
        // The run's frames all went out on the dropped link.
        QList<quint8> commands;
        for (const auto &f : proc.frames())
            commands << quint8(f.bytes.at(1));
        const qsizetype reconnect = commands.indexOf(quint8(CmdIdentify));
        QVERIFY(reconnect > 0);
        QVERIFY(commands.lastIndexOf(quint8(CmdRead)) < reconnect);
    }
};

QTEST_GUILESS_MAIN(TestLinkWaits)
#include "tst_link_waits.moc"

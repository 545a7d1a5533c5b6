// The large window's link against a mock processor on a pseudo-terminal.
#include "big_window.h"

#include "console_common/protocol.h"
#include "mock_processor/mock_processor.h"
#include "support/isolation.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

using console_large::MainFrm_Big;

class TestMainFrmBigLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Nothing reaches the processor before the first connect attempt, 100 ms
    // after the load; the identification follows at once.
    void firstAttemptAfterTheLoad()
    {
        mock::MockProcessor processor;
        QVERIFY(processor.start());
        bigwindow::Fixture f(console_large::largeLinkModel(),
                             [&] { testsupport::mapPort(1, processor.devicePath()); });
        const qint64 loadEnd = mock::MockProcessor::nowUs();
        QVERIFY(QTest::qWaitFor([&] { return !processor.frames().isEmpty(); }, 2000));
        const mock::ReceivedEntry first = processor.received().first();
        QCOMPARE(first.bytes, QByteArray("\xCD\xE2\x00\x00\x00\x82", 6));
        const qint64 afterMs = (first.atUs - loadEnd) / 1000;
        qInfo("first byte %lld ms after the load", afterMs);
        QVERIFY2(afterMs >= 100, qPrintable(QString::number(afterMs)));
        QVERIFY2(afterMs <= 100 + 120, qPrintable(QString::number(afterMs)));   // late on a busy machine

        QVERIFY(QTest::qWaitFor([&] { return f.window->engine().isConnected(); }, 3000));
        QCOMPARE(f.window->Label4()->text(), QStringLiteral("Successful connection"));

        // Left alone, the link stays up on its heartbeat (what that costs
        // is measured by bench/bench_idle_cpu, not here).
        QTest::qWait(2500);
        QVERIFY(f.window->engine().isConnected());
        QVERIFY(processor.heartbeatCount() >= 2);
    }

    // Yes to the exit question while a transaction waits for a reply that
    // never comes: the wait ends, no time-out box, the port closes, one exit.
    void exitWhileTransactionWaits()
    {
        mock::MockProcessor processor;
        QVERIFY(processor.start());
        bigwindow::Fixture f(bigwindow::fastLink(), [&] { testsupport::mapPort(1, processor.devicePath()); });
        MainFrm_Big &w = *f.window;
        QVERIFY(QTest::qWaitFor([&] { return w.engine().isConnected(); }, 3000));
        processor.setAcknowledge(false);

        bool done = false;
        bool answered = true;
        qint64 waitedMs = -1;
        QTimer::singleShot(0, &w, [&] {
            // The close arrives inside the transaction's wait.
            QTimer::singleShot(100, &w, [&w] { w.close(); });
            QElapsedTimer clock;
            clock.start();
            answered = w.engine().SendCommand(false, 0, console::CmdSet, console::BlockMute, 0, 0, 1, false);
            waitedMs = clock.elapsed();
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 2000));
        // Ended by the exit, well before the 400 ms reply time-out.
        QVERIFY2(waitedMs < 300, qPrintable(QString::number(waitedMs)));
        QVERIFY(!processor.frames().isEmpty());
        QVERIFY(!answered);
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(!f.port.isOpen());
        QTest::qWait(600); // past the reply time-out
        QCOMPARE(f.prompter.shown,
                 QStringList{"question: You sure you want to exit the application ?"});
        QVERIFY(!w.CommConnect().isEnabled());
    }
};

QTEST_MAIN(TestMainFrmBigLink)
#include "tst_main_frm_big_link.moc"

// An Upload through the large window that loses its link half-way: the
// processor hangs up, or stops echoing the heartbeat so that the watchdog
// drops the link while the Upload's frames wait. Timings are the real ones
// scaled down, so the order of the reply time-out and the watchdog is kept.
#include "connected_window.h"

#include "controls/image_button.h"
#include "support/isolation.h"

#include <QLabel>

#include <atomic>

using bigwindow::Connected;
using bigwindow::frame;
using console_large::MainFrm_Big;

namespace {

const QString kReplyWarning =
    QStringLiteral("warning: Target communication and connection timeout, disconnected. ");
const QString kWatchdogWarning =
    QStringLiteral("warning: Target communication and connection timeout, disconnected.");
const QByteArray kIdentify = QByteArray::fromHex("CDE200000082");

enum { Store = 0x00, Read = 0x01, Commit = 0xEF };

console::LinkModel lossLink(int replyMs, int heartbeatMs, int watchdogMs)
{
    console::LinkModel m = bigwindow::fastLink();
    m.replyTimeoutMs = replyMs;
    m.heartbeatMs = heartbeatMs;
    m.watchdogMs = watchdogMs;
    // The commit and MUTE pauses play no part here.
    m.commitPauseStepMs = 1;
    m.zeroValuePauseMs = 1;
    return m;
}

quint8 command(const QByteArray &f)
{
    return static_cast<quint8>(f.at(1));
}

// Connected iff the engine is, and the label says so.
bool statusTrue(MainFrm_Big &w)
{
    const QString want = w.engine().isConnected() ? QStringLiteral("Successful connection")
                                                  : QStringLiteral("Not connected");
    return w.Label4()->text() == want;
}

// What follows the Upload's frames once the device is back: the connect
// attempt's identification, then the Sync, which starts with the group kinds.
void checkReconnectAfter(Connected &c, int uploadFrames)
{
    MainFrm_Big &w = c.window();
    QVERIFY(QTest::qWaitFor([&] { return w.engine().isConnected() && w.isEnabled(); }, 3000));
    QVERIFY(QTest::qWaitFor([&] { return c.frames().size() >= uploadFrames + 7; }, 2000));
    const QList<QByteArray> sent = c.frames();
    QCOMPARE(sent.at(uploadFrames), kIdentify);
    QCOMPARE(sent.at(uploadFrames + 1), frame(Read, 16, 0, 0, 0));
    for (int i = uploadFrames; i < sent.size(); ++i)
        QVERIFY(command(sent[i]) != Store && command(sent[i]) != Commit);
    QCOMPARE(w.Label4()->text(), QStringLiteral("Successful connection"));
}

} // namespace

class TestWholeSetLinkLoss : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // The device goes away while a store frame waits for its acknowledgement.
    // The boxes come in the order of the two clocks: the reply time-out's
    // (with the trailing blank) and, because the failure leaves the watchdog
    // running, the watchdog's (without).
    void hangUpDuringUpload_data()
    {
        QTest::addColumn<int>("replyMs");
        QTest::addColumn<int>("watchdogMs");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("watchdog after the reply time-out, as in the real timings")
            << 400 << 650 << QStringList{kReplyWarning, kWatchdogWarning};
        QTest::newRow("watchdog first") << 800 << 250 << QStringList{kWatchdogWarning, kReplyWarning};
    }
    void hangUpDuringUpload()
    {
        QFETCH(int, replyMs);
        QFETCH(int, watchdogMs);
        QFETCH(QStringList, boxes);
        Connected c(true, lossLink(replyMs, 100, watchdogMs));
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        constexpr int kFailing = 100;   // a music cell
        std::atomic<int> seen{0};
        std::atomic<bool> cut{false};
        // The hook runs once a frame was answered: silence from the frame
        // before on leaves the failing frame unanswered.
        c.processor.setReceiveHook([&](const mock::ReceivedEntry &e) {
            if (e.bytes.size() != 6)
                return;
            if (++seen == kFailing - 1)
                c.processor.setSilent(true);
            else if (seen == kFailing)
                cut = true;
        });
        // The hang-up itself has to come from this thread.
        QTimer hangUp;
        QObject::connect(&hangUp, &QTimer::timeout, [&] {
            if (cut && c.processor.isRunning()) {
                c.processor.hangUp();
                // Its pty number may go to another test's device meanwhile.
                testsupport::mapPort(1, QStringLiteral("/nonexistent/com1"));
            }
        });
        hangUp.start(2);

        emit w.C_Button1(1)->Click();

        QVERIFY(!c.processor.isRunning());
        const QList<QByteArray> sent = c.frames();
        QCOMPARE(sent.size(), kFailing);
        for (const QByteArray &f : sent)
            QCOMPARE(command(f), quint8(Store));
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        QVERIFY(!w.engine().isConnected());
        QCOMPARE(w.Label4()->text(), QStringLiteral("Not connected"));
        // The later clock's box may still be due.
        QVERIFY2(QTest::qWaitFor([&] { return c.fixture->prompter.shown.size() >= 2; }, 2000),
                 qPrintable(c.fixture->prompter.shown.join(QLatin1Char('|'))));
        QTest::qWait(150);
        QCOMPARE(c.fixture->prompter.shown, boxes);
        QCOMPARE(w.Label4()->text(), QStringLiteral("Not connected"));

        hangUp.stop();
        c.processor.setReceiveHook({});
        c.processor.setSilent(false);
        QVERIFY(c.processor.restart());
        testsupport::mapPort(1, c.processor.devicePath());
        checkReconnectAfter(c, kFailing);
        QCOMPARE(c.fixture->prompter.shown, boxes);
    }

    // The processor goes on answering frames but no longer echoes the
    // heartbeat: the watchdog drops the link while a store frame waits, and
    // that frame then times out on the closed port. Each box stays open a
    // while, as a user would leave it; the connect timer goes on trying
    // meanwhile, but no identification or Sync frame may come between the
    // Upload's frames, none of them follows the reconnect, and the window
    // ends enabled and showing the link as it is.
    void watchdogDuringUpload()
    {
        Connected c(true, lossLink(400, 100, 650));
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        c.processor.setReplyDelayMs(5);   // an Upload of about two seconds
        std::atomic<bool> started{false};
        c.processor.setReceiveHook([&](const mock::ReceivedEntry &e) {
            if (e.bytes.size() == 6 && !started.exchange(true))
                c.processor.setEchoHeartbeat(false);
        });
        c.fixture->prompter.whileShown = [&](const QString &entry) {
            if (entry == kWatchdogWarning)
                c.processor.setEchoHeartbeat(true);   // the next link stays up
            QTest::qWait(500);
        };

        w.UploadAll();

        // The frame on the line times out on the closed port and says so,
        // unless its reply was handled in the same pass as the watchdog.
        const QStringList shown = c.fixture->prompter.shown;
        QVERIFY2(shown == QStringList{kWatchdogWarning} || shown == (QStringList{kWatchdogWarning, kReplyWarning}),
                 qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        QVERIFY(statusTrue(w));

        c.fixture->prompter.whileShown = {};
        c.processor.setReceiveHook({});
        QList<QByteArray> sent = c.frames();
        int uploadFrames = 0;
        while (uploadFrames < sent.size() && command(sent[uploadFrames]) == Store)
            ++uploadFrames;
        // It stopped well before its end.
        QVERIFY(uploadFrames > 1);
        QVERIFY(uploadFrames < 360);
        checkReconnectAfter(c, uploadFrames);
        QVERIFY(statusTrue(w));
        QCOMPARE(c.fixture->prompter.shown, shown);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
    }
};

QTEST_MAIN(TestWholeSetLinkLoss)
#include "tst_whole_set_link_loss.moc"

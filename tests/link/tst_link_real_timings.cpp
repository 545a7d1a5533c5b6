// The real intervals and pauses of each model's link, measured once end to
// end against the mock processor. CTest runs it once per model, side by side
// (TM_LINK_MODEL=large or compact; both models when it is not set).

#include "link_rig.h"
#include "support/isolation.h"

using namespace console;
using linkrig::Model;
using linkrig::Rig;
using mock::MockProcessor;

namespace {

// What each model's link must take, in milliseconds.
struct Timings
{
    int firstConnectMs;   // start to the first connect attempt
    int connectMs;        // end of one attempt to the next
    int probeMs;          // wait for the identification's answer
    int replyMs;          // wait for any other frame's answer
    int heartbeatMs;
    int watchdogMs;       // first unanswered heartbeat to the watchdog
    int mismatchPauseMs;  // after a processor of the other model answered
    int zeroPauseMs;      // after a frame whose value is 0
    int commitSteps;      // the commit's pause: steps with events between
    int commitStepMs;
};

} // namespace

Q_DECLARE_METATYPE(linkrig::Model)
Q_DECLARE_METATYPE(Timings)

namespace {

const QByteArray kHeartbeat("\xFC", 1);

// Every time here is on the mock's clock, in microseconds; differences are
// checked in whole milliseconds.
qint64 nowUs()
{
    return MockProcessor::nowUs();
}

QList<qint64> stamps(const MockProcessor &p, const QByteArray &bytes)
{
    QList<qint64> out;
    for (const auto &e : p.received())
        if (e.bytes == bytes)
            out << e.atUs;
    return out;
}

qint64 firstSince(const QList<qint64> &times, qint64 sinceUs)
{
    for (qint64 t : times)
        if (t >= sinceUs)
            return t;
    return 0;
}

QByteArray identify(quint8 id) { return linkrig::frame(0xE2, 0, 0, 0, id); }

// Never early. Each span is measured from a moment at or before the one the
// link's timer counts from, so only lateness (a loaded machine, the mock
// taking a frame off its line) can move it, and only upwards.
bool onTime(qint64 actualMs, qint64 expectedMs, qint64 lateMs = 120)
{
    return actualMs >= expectedMs && actualMs <= expectedMs + lateMs;
}

#define VERIFY_ON_TIME(fromUs, toUs, expectedMs)                                                  \
    do {                                                                                          \
        const qint64 spanMs = ((toUs) - (fromUs)) / 1000;                                         \
        QVERIFY2(onTime(spanMs, (expectedMs)),                                                    \
                 qPrintable(QString("%1 ms, expected %2 ms").arg(spanMs).arg(expectedMs)));       \
    } while (false)

void modelRows()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<Timings>("want");
    QTest::addColumn<QStringList>("warnings");   // a frame's time-out, then the watchdog
    QTest::addColumn<QString>("mismatch");       // the status when the other model answers
    const QByteArray only = qgetenv("TM_LINK_MODEL");
    //                      first connect probe reply heartbeat watchdog mismatch zero commit
    if (only.isEmpty() || only == "large")
        QTest::newRow("large") << Model::Large
                               << Timings{100, 2000, 700, 4000, 1000, 6500, 1000, 1500, 10, 500}
                               << QStringList{"Target communication and connection timeout, disconnected. ",
                                              "Target communication and connection timeout, disconnected."}
                               << "Type Mismatch";
    if (only.isEmpty() || only == "compact")
        QTest::newRow("compact") << Model::Compact
                                 << Timings{100, 2000, 700, 4000, 3000, 4000, 1000, 1500, 0, 0}
                                 << QStringList{"与目标通信连接超时，已断开连接。", "与目标通信连接超时，已断开连接。"}
                                 << "型号不匹配";
}

} // namespace

class TestLinkRealTimings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // The first attempt after the start, the wait per silent port, the
    // heartbeat interval, the reply time-out, the watchdog after the first
    // unanswered heartbeat, and the pause between attempts.
    void intervals_data() { modelRows(); }
    void intervals()
    {
        QFETCH(Model, model);
        QFETCH(Timings, want);
        QFETCH(QStringList, warnings);
        const quint8 id = linkrig::modelByte(model);
        Rig rig(linkrig::realModel(model));
        MockProcessor &silent = rig.addProcessor(1, id);
        silent.setSilent(true);
        MockProcessor &proc = rig.addProcessor(2, id);
        QList<qint64> warnedAt;
        rig.view.whileWarning = [&](const QString &) { warnedAt << nowUs(); };

        // The timers start with the engine, after this.
        const qint64 started = nowUs();
        QVERIFY(rig.connect(want.firstConnectMs + want.probeMs + 1000));
        VERIFY_ON_TIME(started, stamps(silent, identify(id)).value(0), want.firstConnectMs);
        VERIFY_ON_TIME(started, stamps(proc, identify(id)).value(0), want.firstConnectMs + want.probeMs);

        // Silence right after an answered heartbeat: a frame waits in vain
        // while the next heartbeat goes unanswered.
        QTRY_VERIFY_WITH_TIMEOUT(proc.heartbeatCount() >= 1, 2 * want.heartbeatMs + 500);
        proc.setSilent(true);
        const qint64 silenceUs = nowUs();
        QVERIFY(!rig.engine.set(BlockVolume, 0, 0, 10));
        VERIFY_ON_TIME(silenceUs, nowUs(), want.replyMs);

        // A periodic timer keeps the schedule it started with: a tick that
        // ran late under load does not move the next one. So each heartbeat
        // is measured against its own slot in that schedule, never against
        // the heartbeat before it.
        const QList<qint64> beats = stamps(proc, kHeartbeat);
        QVERIFY(beats.size() >= 2);
        const qint64 slot = (beats[0] - started) / 1000 / want.heartbeatMs;
        QVERIFY2(slot >= 1, qPrintable(QString("first heartbeat %1 ms after the start")
                                           .arg((beats[0] - started) / 1000)));
        VERIFY_ON_TIME(started, beats[0], slot * want.heartbeatMs);
        VERIFY_ON_TIME(started, beats[1], (slot + 1) * want.heartbeatMs);

        // The watchdog's box comes after the failed frame's box, counted
        // from the slot of the first unanswered heartbeat (the watchdog is
        // armed just after that heartbeat is written).
        QTRY_VERIFY_WITH_TIMEOUT(warnedAt.size() >= 2, want.heartbeatMs + want.watchdogMs);
        const qint64 unanswered = linkrig::firstHeartbeatSinceUs(proc, silenceUs);
        QVERIFY(unanswered > 0);
        const qint64 unansweredSlotUs =
            started + (unanswered - started) / 1000 / want.heartbeatMs * want.heartbeatMs * 1000;
        VERIFY_ON_TIME(unansweredSlotUs, warnedAt[1], want.watchdogMs);
        QCOMPARE(rig.view.warnings, warnings);

        // Both ports silent from now on, and every status is the end of a
        // connect attempt: two probes, then the pause to the next attempt.
        QList<qint64> attemptEnds;
        rig.view.onStatus = [&](const QString &) { attemptEnds << nowUs(); };
        QTRY_VERIFY_WITH_TIMEOUT(attemptEnds.size() >= 2, 2 * (want.connectMs + 2 * want.probeMs) + 500);
        VERIFY_ON_TIME(attemptEnds[0], firstSince(stamps(silent, identify(id)), attemptEnds[0]),
                       want.connectMs);
        VERIFY_ON_TIME(attemptEnds[0], attemptEnds[1], want.connectMs + 2 * want.probeMs);
    }

    // The pause after a processor of the other model answered, after a zero
    // value, and in the commit.
    void pauses_data() { modelRows(); }
    void pauses()
    {
        QFETCH(Model, model);
        QFETCH(Timings, want);
        const quint8 id = linkrig::modelByte(model);
        Rig rig(linkrig::realModel(model));
        rig.addProcessor(1, model == Model::Large ? 0x75 : 0x82);
        MockProcessor &proc = rig.addProcessor(2, id);
        // The first status is the mismatch, set just before the pause.
        QFETCH(QString, mismatch);
        qint64 mismatchAt = 0;
        QString firstStatus;
        rig.view.onStatus = [&](const QString &text) {
            if (mismatchAt == 0) {
                mismatchAt = nowUs();
                firstStatus = text;
            }
        };
        QVERIFY(rig.connect(want.firstConnectMs + want.mismatchPauseMs + 2000));
        QVERIFY(mismatchAt > 0);
        QCOMPARE(firstStatus, mismatch);
        VERIFY_ON_TIME(mismatchAt, proc.frames().value(0).atUs, want.mismatchPauseMs);

        // MUTE off: the window thread sleeps the whole pause.
        linkrig::TickGaps muteTicks;
        QVERIFY(rig.engine.set(BlockMute, 0, 0, 0, true));
        QVERIFY2(onTime(muteTicks.elapsed(), want.zeroPauseMs), qPrintable(QString::number(muteTicks.elapsed())));
        const qint64 muteGap = muteTicks.stopLongestGap();
        QVERIFY2(muteGap >= want.zeroPauseMs, qPrintable(QString::number(muteGap)));

        // The commit: its steps, each one sleep with events after it; no
        // steps means a frame like any other, answered at once.
        linkrig::TickGaps commitTicks;
        QVERIFY(rig.engine.commit());
        const qint64 commitMs = commitTicks.elapsed();
        // Each of its sleeps may wake late on a loaded machine.
        QVERIFY2(onTime(commitMs, want.commitSteps * want.commitStepMs, 120 + 20 * want.commitSteps),
                 qPrintable(QString::number(commitMs)));
        const qint64 commitGap = commitTicks.stopLongestGap();
        if (want.commitSteps > 0)
            QVERIFY2(onTime(commitGap, want.commitStepMs, 200), qPrintable(QString::number(commitGap)));
    }
};

QTEST_GUILESS_MAIN(TestLinkRealTimings)
#include "tst_link_real_timings.moc"

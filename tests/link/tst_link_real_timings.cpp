// The real intervals and pauses of each model's link, measured once end to
// end against the mock processor. CTest runs it once per model, side by side
// (TM_LINK_MODEL=large or compact; both models when it is not set).

#include "link_rig.h"
#include "support/isolation.h"

using namespace console;
using linkrig::Model;
using linkrig::Rig;
using mock::MockProcessor;

Q_DECLARE_METATYPE(linkrig::Model)

namespace {

const QByteArray kHeartbeat("\xFC", 1);

qint64 nowMs()
{
    return MockProcessor::nowUs() / 1000;
}

QList<qint64> stamps(const MockProcessor &p, const QByteArray &bytes)
{
    QList<qint64> out;
    for (const auto &e : p.received())
        if (e.bytes == bytes)
            out << e.atUs / 1000;
    return out;
}

QByteArray identify(quint8 id) { return linkrig::frame(0xE2, 0, 0, 0, id); }

bool near(qint64 actual, qint64 expected, qint64 slack = 120, qint64 early = 15)
{
    return actual >= expected - early && actual <= expected + slack;
}

#define VERIFY_NEAR(actual, expected)                                                              \
    QVERIFY2(near((actual), (expected)),                                                          \
             qPrintable(QString("%1 ms, expected %2 ms").arg(actual).arg(expected)))

void modelRows()
{
    QTest::addColumn<Model>("model");
    const QByteArray only = qgetenv("TM_LINK_MODEL");
    if (only.isEmpty() || only == "large")
        QTest::newRow("large") << Model::Large;
    if (only.isEmpty() || only == "compact")
        QTest::newRow("compact") << Model::Compact;
}

} // namespace

class TestLinkRealTimings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // The first attempt 100 ms after the start, 700 ms per silent port, the
    // heartbeat interval, the 4000 ms reply time-out, the watchdog after the
    // first unanswered heartbeat, and 2000 ms between attempts.
    void intervals_data() { modelRows(); }
    void intervals()
    {
        QFETCH(Model, model);
        const LinkModel m = linkrig::realModel(model);
        const quint8 id = linkrig::modelByte(model);
        QCOMPARE(m.modelId, id);
        Rig rig(m);
        MockProcessor &silent = rig.addProcessor(1, id);
        silent.setSilent(true);
        MockProcessor &proc = rig.addProcessor(2, id);
        QList<qint64> warnedAt;
        rig.view.whileWarning = [&](const QString &) { warnedAt << nowMs(); };

        const qint64 started = nowMs();
        QVERIFY(rig.connect(2000));
        VERIFY_NEAR(stamps(silent, identify(id)).value(0) - started, 100);
        VERIFY_NEAR(stamps(proc, identify(id)).value(0) - stamps(silent, identify(id)).value(0), 700);

        // Silence right after an answered heartbeat: a frame waits in vain
        // while the next heartbeat goes unanswered.
        QTRY_VERIFY_WITH_TIMEOUT(proc.heartbeatCount() >= 1, m.heartbeatMs + 500);
        proc.setSilent(true);
        const qint64 silenceMs = nowMs();
        QElapsedTimer t;
        t.start();
        QVERIFY(!rig.engine.set(BlockVolume, 0, 0, 10));
        VERIFY_NEAR(t.elapsed(), 4000);
        const QList<qint64> beats = stamps(proc, kHeartbeat);
        QVERIFY(beats.size() >= 2);
        // A periodic timer keeps its schedule: a tick that ran late under
        // load makes the next interval shorter by as much.
        QVERIFY2(near(beats[1] - beats[0], m.heartbeatMs, 120, 120),
                 qPrintable(QString("%1 ms, expected %2 ms").arg(beats[1] - beats[0]).arg(m.heartbeatMs)));

        // Both ports silent: an attempt is two probes, then 2000 ms to the next.
        silent.clearReceived();
        QTRY_VERIFY_WITH_TIMEOUT(stamps(silent, identify(id)).size() >= 2, 2 * (700 + 700 + 2000) + 500);
        const QList<qint64> attempts = stamps(silent, identify(id));
        VERIFY_NEAR(attempts[1] - attempts[0], 700 + 700 + 2000);

        // The watchdog's box comes after the failed frame's box.
        QTRY_VERIFY_WITH_TIMEOUT(warnedAt.size() >= 2, m.heartbeatMs + m.watchdogMs);
        const qint64 firstUnanswered = linkrig::firstHeartbeatSinceUs(proc, silenceMs * 1000) / 1000;
        VERIFY_NEAR(warnedAt[1] - firstUnanswered, m.watchdogMs);
        QCOMPARE(rig.view.warnings, (QStringList{m.texts.replyTimeoutWarning, m.texts.watchdogWarning}));
    }

    // One second after a processor of the other model answered, 1500 ms
    // after a zero value, and the large model's commit: ten steps of 500 ms
    // with events between them.
    void pauses_data() { modelRows(); }
    void pauses()
    {
        QFETCH(Model, model);
        const LinkModel m = linkrig::realModel(model);
        const quint8 id = linkrig::modelByte(model);
        Rig rig(m);
        MockProcessor &other = rig.addProcessor(1, model == Model::Large ? 0x75 : 0x82);
        MockProcessor &proc = rig.addProcessor(2, id);
        QVERIFY(rig.connect(3000));
        VERIFY_NEAR(proc.frames().value(0).atUs / 1000 - other.frames().value(0).atUs / 1000, 1000);

        linkrig::TickGaps muteTicks;
        QVERIFY(rig.engine.set(BlockMute, 0, 0, 0, true));
        VERIFY_NEAR(muteTicks.elapsed(), 1500);
        QVERIFY(muteTicks.stopLongestGap() >= 1450);

        if (model == Model::Large) {
            linkrig::TickGaps commitTicks;
            QVERIFY(rig.engine.commit());
            VERIFY_NEAR(commitTicks.elapsed(), 5000);
            const qint64 gap = commitTicks.stopLongestGap();
            QVERIFY2(gap >= 450 && gap < 700, qPrintable(QString::number(gap)));
        }
    }
};

QTEST_GUILESS_MAIN(TestLinkRealTimings)
#include "tst_link_real_timings.moc"

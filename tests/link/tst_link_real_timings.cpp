// The real intervals of each model's link, measured once end to end:
// connect attempts, probe and reply time-outs, heartbeat and watchdog.

#include "link_rig.h"
#include "support/isolation.h"

using namespace console;
using linkrig::Model;
using linkrig::Rig;
using mock::MockProcessor;

namespace {

QList<qint64> stamps(const MockProcessor &p, const QByteArray &bytes)
{
    QList<qint64> out;
    for (const auto &e : p.received())
        if (e.bytes == bytes)
            out << e.atUs / 1000;
    return out;
}

QByteArray identify(quint8 id) { return linkrig::frame(0xE2, 0, 0, 0, id); }

bool near(qint64 actual, qint64 expected, qint64 slack = 120)
{
    return actual >= expected - 15 && actual <= expected + slack;
}

#define VERIFY_NEAR(actual, expected)                                                              \
    QVERIFY2(near((actual), (expected)),                                                          \
             qPrintable(QString("%1 ms, expected %2 ms").arg(actual).arg(expected)))

} // namespace

class TestLinkRealTimings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // 100 ms to the first attempt, 700 ms per silent port, 1000 ms
    // heartbeats, 6500 ms watchdog, 2000 ms between attempts, 4000 ms reply
    // time-out.
    void largeModel()
    {
        const LinkModel model = linkrig::realModel(Model::Large);
        QCOMPARE(model.modelId, quint8(0x82));
        Rig rig(model);
        MockProcessor &silent = rig.addProcessor(1, 0x82);
        silent.setSilent(true);
        MockProcessor &proc = rig.addProcessor(2, 0x82);

        const qint64 started = MockProcessor::nowUs() / 1000;
        QVERIFY(rig.connect(2000));
        VERIFY_NEAR(stamps(silent, identify(0x82)).value(0) - started, 100);
        VERIFY_NEAR(stamps(proc, identify(0x82)).value(0) - stamps(silent, identify(0x82)).value(0), 700);

        QTRY_VERIFY_WITH_TIMEOUT(proc.heartbeatCount() >= 3, 4000);
        const QList<qint64> beats = stamps(proc, QByteArray("\xFC", 1));
        VERIFY_NEAR(beats[2] - beats[1], 1000);

        proc.setEchoHeartbeat(false);
        proc.setSilent(true);
        const qint64 echoOff = MockProcessor::nowUs() / 1000;
        QTRY_VERIFY_WITH_TIMEOUT(!rig.view.warnings.isEmpty(), 9000);
        const qint64 warnedAt = MockProcessor::nowUs() / 1000;
        const qint64 firstUnanswered = linkrig::firstHeartbeatSinceUs(proc, echoOff * 1000) / 1000;
        VERIFY_NEAR(warnedAt - firstUnanswered, 6500);

        // Both ports silent: an attempt is two probes, then 2000 ms to the next.
        silent.clearReceived();
        QTRY_VERIFY_WITH_TIMEOUT(stamps(silent, identify(0x82)).size() >= 2, 9000);
        const QList<qint64> attempts = stamps(silent, identify(0x82));
        VERIFY_NEAR(attempts[1] - attempts[0], 700 + 700 + 2000);

        proc.setSilent(false);
        proc.setEchoHeartbeat(true);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine.isConnected(), 5000);
        proc.setAcknowledge(false);
        QElapsedTimer t;
        t.start();
        QVERIFY(!rig.engine.SendCommand(false, 0, CmdSet, BlockVolume, 0, 0, 10, false));
        VERIFY_NEAR(t.elapsed(), 4000);
    }

    // 3000 ms heartbeats and a 4000 ms watchdog.
    void compactModel()
    {
        const LinkModel model = linkrig::realModel(Model::Compact);
        QCOMPARE(model.modelId, quint8(0x75));
        Rig rig(model);
        MockProcessor &proc = rig.addProcessor(1, 0x75);
        const qint64 started = MockProcessor::nowUs() / 1000;
        QVERIFY(rig.connect(2000));
        VERIFY_NEAR(proc.frames().value(0).atUs / 1000 - started, 100);
        QTRY_VERIFY_WITH_TIMEOUT(proc.heartbeatCount() >= 2, 8000);
        const QList<qint64> beats = stamps(proc, QByteArray("\xFC", 1));
        VERIFY_NEAR(beats[1] - beats[0], 3000);

        proc.setEchoHeartbeat(false);
        const qint64 echoOff = MockProcessor::nowUs() / 1000;
        QTRY_VERIFY_WITH_TIMEOUT(!rig.view.warnings.isEmpty(), 9000);
        const qint64 warnedAt = MockProcessor::nowUs() / 1000;
        const qint64 firstUnanswered = linkrig::firstHeartbeatSinceUs(proc, echoOff * 1000) / 1000;
        VERIFY_NEAR(warnedAt - firstUnanswered, 4000);
        QCOMPARE(rig.view.warnings, QStringList{model.texts.watchdogWarning});
    }
};

QTEST_GUILESS_MAIN(TestLinkRealTimings)
#include "tst_link_real_timings.moc"

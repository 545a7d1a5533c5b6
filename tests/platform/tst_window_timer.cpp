/*
 * Tests platform::WindowTimer against timing bounds. Switching on a running timer keeps its
 * countdown. A new interval restarts a running timer but never starts a stopped one. Switching off
 * stops the ticks. Each test builds its own timer and watches its tick signal with a QSignalSpy.
 */
#include "platform/window_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using platform::WindowTimer;

class TestWindowTimer : public QObject
{
    Q_OBJECT
private slots:
    // Switching on a running timer must not restart its countdown: the
    // watchdog is switched on by every heartbeat and must still fire.
    void switchingOnAgainKeepsCountdown()
    {
        WindowTimer t(300);
        QSignalSpy ticks(&t, &WindowTimer::tick);
        QElapsedTimer clock;
        clock.start();
        t.setEnabled(true);
        // Four re-enables 60 ms apart span about 240 ms; if each one restarted the 300 ms
        // countdown, the first tick would come near 540 ms, beyond the 450 ms bound.
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(60);
            t.setEnabled(true);
        }
        QVERIFY(ticks.wait(1000));
        QVERIFY2(clock.elapsed() < 450, qPrintable(QString::number(clock.elapsed())));
    }

    void settingIntervalRestartsRunningTimer()
    {
        WindowTimer t(200);
        QSignalSpy ticks(&t, &WindowTimer::tick);
        t.setEnabled(true);
        QTest::qWait(150);
        QElapsedTimer clock;
        clock.start();
        // At 150 ms into a 200 ms countdown, the new interval must start the countdown over, so
        // the tick comes no sooner than about 200 ms later; the 190 bound allows for timer slack.
        t.setInterval(200);
        QVERIFY(ticks.wait(1000));
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    }

    void settingIntervalNeverStartsStoppedTimer()
    {
        WindowTimer t(50);
        QSignalSpy ticks(&t, &WindowTimer::tick);
        t.setInterval(20);
        QVERIFY(!t.isEnabled());
        QTest::qWait(100);
        QCOMPARE(ticks.count(), 0);
        QCOMPARE(t.interval(), 20);
    }

    void switchingOffStops()
    {
        WindowTimer t(20);
        QSignalSpy ticks(&t, &WindowTimer::tick);
        t.setEnabled(true);
        QVERIFY(ticks.wait(500));
        t.setEnabled(false);
        // The count is taken right after switching off, so any later tick would raise it.
        const int seen = ticks.count();
        QTest::qWait(100);
        QCOMPARE(ticks.count(), seen);
    }
};

QTEST_GUILESS_MAIN(TestWindowTimer)
#include "tst_window_timer.moc"

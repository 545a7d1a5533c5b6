// The large console window connected to the mock processor program (in its
// own process) and left alone: how much of the process's CPU time the
// receive poll and the heartbeat cost while nothing else happens.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_idle_cpu [--seconds N]

#include "bench_support.h"
#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "link/comm_log.h"
#include "link/program_state.h"
#include "link/rs232_port.h"
#include "support/cpu_time.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int seconds = 10;
    const QStringList args = app.arguments();
    seconds = qMax(1, bench::intOption(args, "--seconds", seconds));

    testsupport::isolateUserSettings();
    bench::MockProgram mock;
    if (!mock.start({}))
        return 1;
    comm::programState().userCommPort = 1;

    comm::RS232Port port;
    console_large::MainFrm_Big window(port, console_large::largeLinkModel());
    QElapsedTimer wait;
    wait.start();
    while (!window.engine().isConnected() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!window.engine().isConnected()) {
        std::fprintf(stderr, "the console did not connect\n");
        return 1;
    }

    const double cpu0 = testsupport::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = testsupport::processCpuSeconds() - cpu0;
    const double wall = clock.elapsed() / 1000.0;
    std::printf("connected and idle for %.1f s: cpu %.3f s = %.2f %% of wall; still connected: %s\n",
                wall, cpu, 100.0 * cpu / wall, window.engine().isConnected() ? "yes" : "no");

    window.engine().shutDown();
    return 0;
}

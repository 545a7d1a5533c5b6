// Times a whole-set Read's worth of transactions (371 CmdRead frames) over a
// simulated 9600-baud line, against the mock processor program in its own
// process, and reports the console process's CPU time for the run.
//
//   build/bench/bench_link_read [--rounds N]

#include "console_common/link_engine.h"
#include "console_common/link_view.h"
#include "bench_support.h"
#include "console_large/large_link_model.h"
#include "link/rs232_port.h"
#include "support/cpu_time.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The engine reports to a LinkView; this one ignores status, progress and key-shift calls and only
// prints warnings on stderr, so the timed loop draws nothing.
class QuietView : public console::LinkView
{
public:
    void setStatus(const QString &) override {}
    void showWarning(const QString &text) override { std::fprintf(stderr, "warning: %s\n", qPrintable(text)); }
    void setProgress(int) override {}
    void resetKeyShift() override {}
};

constexpr int kReads = 371;
// One byte on the line takes 10 bits (start, 8 data, stop) at 9600 baud, about 1.04 ms.
constexpr double kByteSeconds = 10.0 / 9600.0;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    const QStringList args = app.arguments();
    rounds = bench::intOption(args, "--rounds", rounds);
    testsupport::isolateUserSettings();

    bench::MockProgram mock;
    if (!mock.start({"--model", "large", "--line-sim"}))
        return 1;

    comm::RS232Port port;
    QuietView view;
    console::LinkEngine engine(console_large::largeLinkModel(), port, view);
    // Always port 1, which MockProgram::start maps to the mock program's device.
    engine.setConfiguredPort([] { return 1; });
    engine.start();
    QElapsedTimer wait;
    wait.start();
    while (!engine.isConnected() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!engine.isConnected()) {
        std::fprintf(stderr, "no connection to the mock processor\n");
        return 1;
    }

    // Each transaction is 7 bytes on the wire: 371 × 7 × 10/9600 s ≈ 2.705 s per round.
    const double wire = kReads * 7 * kByteSeconds;
    std::printf("%d CmdRead transactions at 9600 baud; wire time %.3f s\n", kReads, wire);
    for (int r = 0; r < rounds; ++r) {
        const double cpu0 = testsupport::processCpuSeconds();
        QElapsedTimer t;
        t.start();
        int failures = 0;
        for (int i = 0; i < kReads; ++i) {
            // The block cycles 0, 1, 2 and the next two arguments cycle through 0..11 and 0..39; i
            // = 41 gives 2, 5 and 1.
            const int block = i % 3;
            // A false return only counts a failure; the round still makes all 371 calls.
            if (!engine.SendCommand(true, 1, console::CmdRead, block, quint8(i % 12), quint8(i % 40), 0, false))
                ++failures;
        }
        const double wall = double(t.nsecsElapsed()) / 1e9;
        const double cpu = testsupport::processCpuSeconds() - cpu0;
        // A wall/wire ratio near 1 means the round took about as long as its bytes need on the
        // line.
        std::printf("round %d: wall %.3f s = %.3f x wire; cpu %.3f s = %.2f %% of wall; failures %d\n",
                    r + 1, wall, wall / wire, cpu, 100.0 * cpu / wall, failures);
    }
    engine.shutDown();
    return 0;
}

// A whole-set Read through the large console window, shown and redrawing
// its faders, against the mock processor program with its 9600-baud line
// simulation. Reports the time against the time the Read's frames and
// replies take on the wire (7 bytes each), and the console process's CPU
// time as a share of it.
//
//   build/bench/bench_window_read [--rounds N]
//
// BENCH_HIDDEN=1 leaves the window unshown, to tell the painting's share.
// BENCH_MODEL=compact reads through the compact console (490 frames).

#include "bench_support.h"
#include "console_compact/compact_link_model.h"
#include "console_compact/main_frm_small.h"
#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "link/rs232_port.h"
#include "platform/services.h"
#include "support/cpu_time.h"
#include "support/fake_prompter.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
constexpr double kByteSeconds = 10.0 / 9600.0;
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 3;
    const QStringList args = app.arguments();
    rounds = bench::intOption(args, "--rounds", rounds);
    testsupport::isolateUserSettings();
    testsupport::FakePrompter prompter;
    platform::ScopedServices services{platform::Services{nullptr, &prompter, nullptr, nullptr, nullptr}};

    const bool compact = qEnvironmentVariable("BENCH_MODEL") == QLatin1String("compact");
    bench::MockProgram mock;
    if (!mock.start({"--model", compact ? "compact" : "large", "--line-sim"}))
        return 1;

    comm::RS232Port port;
    std::unique_ptr<console::ConsoleWindow> shown;
    if (compact)
        shown = std::make_unique<console_compact::MainFrm_Small>(port, console_compact::compactLinkModel());
    else
        shown = std::make_unique<console_large::MainFrm_Big>(port, console_large::largeLinkModel());
    console::ConsoleWindow &window = *shown;
    if (!qEnvironmentVariableIsSet("BENCH_HIDDEN")) window.show();
    if ((window.isVisible() && !QTest::qWaitForWindowExposed(&window))
        || !QTest::qWaitFor([&] { return window.engine().isConnected() && window.isEnabled(); }, 15000)) {
        std::fprintf(stderr, "no connection to the mock processor\n");
        return 1;
    }
    // Let the Sync after the connect finish its frames.
    QTest::qWait(500);

    // Large: every group of kind 0 after the Sync, so the Read sends its most
    // frames, 377. Compact: always 490.
    const int kFrames = compact ? 490 : 377;
    const double wire = kFrames * 7 * kByteSeconds;
    std::printf("whole-set Read through the %s window, %d frames at 9600 baud; wire time %.3f s\n",
                compact ? "compact" : "large", kFrames, wire);
    for (int r = 0; r < rounds; ++r) {
        const double cpu0 = testsupport::processCpuSeconds();
        QElapsedTimer t;
        t.start();
        window.ReadAll();
        const double wall = double(t.nsecsElapsed()) / 1e9;
        const double cpu = testsupport::processCpuSeconds() - cpu0;
        std::printf("round %d: wall %.3f s = %.3f x wire; cpu %.3f s = %.2f %% of wall%s\n", r + 1, wall,
                    wall / wire, cpu, 100.0 * cpu / wall,
                    prompter.shown.isEmpty() ? "" : qPrintable(" (" + prompter.shown.join("; ") + ")"));
        QTest::qWait(300);
    }
    window.engine().shutDown();
    return 0;
}

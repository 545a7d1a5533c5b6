// Drags one fader of the large console window against the mock processor
// program with its 9600-baud line simulation, one step at a time, each step
// waiting until the fader is enabled again, and reports the acknowledged
// steps per second. The line's own limit: 7 bytes (frame and AckByte) per
// step, about 137 steps a second.
//
//   build/bench/bench_fader_drag [--seconds S] [--rounds N]

#include "bench_support.h"
#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "controls/c_scroll_bar.h"
#include "controls/fader_geometry.h"
#include "link/rs232_port.h"
#include "platform/services.h"
#include "support/fake_prompter.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <cstdio>

namespace {

constexpr double kByteSeconds = 10.0 / 9600.0;

void mouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPointF knobAt(const controls::C_ScrollBar *f, int position)
{
    return QPointF((controls::fader::kColumnLeft + controls::fader::kColumnRight) / 2,
                   controls::fader::knobCentreY(f->pixelsPerValue(), f->maxValue(), position));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double seconds = 3.0;
    int rounds = 3;
    const QStringList args = app.arguments();
    seconds = bench::doubleOption(args, "--seconds", seconds);
    rounds = bench::intOption(args, "--rounds", rounds);
    testsupport::isolateUserSettings();
    testsupport::FakePrompter prompter;
    platform::ScopedServices services{platform::Services{nullptr, &prompter, nullptr, nullptr, nullptr}};

    bench::MockProgram mock;
    if (!mock.start({"--model", "large", "--line-sim"}))
        return 1;

    comm::RS232Port port;
    console_large::MainFrm_Big window(port, console_large::largeLinkModel());
    QElapsedTimer wait;
    wait.start();
    while (!window.engine().isConnected() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!window.engine().isConnected()) {
        std::fprintf(stderr, "no connection to the mock processor\n");
        return 1;
    }

    controls::C_ScrollBar *fader = window.C_ScrollBar7(3);   // 400Hz, 0..40
    const QPointF onKnob(knobAt(fader, 0).x(), fader->knobY());
    mouse(fader, QEvent::MouseMove, onKnob, Qt::NoButton);
    mouse(fader, QEvent::MouseButtonPress, onKnob, Qt::LeftButton);
    if (!fader->knobDragging()) {
        std::fprintf(stderr, "the drag did not start\n");
        return 1;
    }

    std::printf("drag steps on C_ScrollBar7(3) at 9600 baud; line limit %.1f steps/s\n",
                1.0 / (7 * kByteSeconds));
    int position = fader->value();
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        int steps = 0;
        int stuck = 0;
        while (t.elapsed() < seconds * 1000) {
            position = position >= 30 ? 10 : position + 1;
            const int before = fader->value();
            mouse(fader, QEvent::MouseMove, knobAt(fader, position), Qt::LeftButton);
            // A move that lands on the same value raises no Scroll: no step.
            if (fader->value() == before)
                continue;
            // The step's handler has ended: its frame was answered and the
            // fader takes the next step.
            while (!fader->controlEnabled() && t.elapsed() < seconds * 1000 + 5000) {
                ++stuck;
                QCoreApplication::processEvents();
            }
            ++steps;
        }
        const double wall = double(t.nsecsElapsed()) / 1e9;
        std::printf("round %d: %d acknowledged steps in %.3f s = %.1f steps/s%s\n", r + 1, steps, wall,
                    steps / wall, stuck ? " (a step left the fader disabled)" : "");
    }
    mouse(fader, QEvent::MouseButtonRelease, onKnob, Qt::NoButton);
    if (!prompter.shown.isEmpty() || !window.engine().isConnected())
        std::printf("link dropped: %s\n", qPrintable(prompter.shown.join("; ")));
    window.engine().shutDown();
    return 0;
}

#pragma once

// A console window of type W under test: its own serial port, every COM
// port pointing nowhere unless a test maps one, message boxes answered by a
// fake, and the program's exit recorded instead of taken. The connected
// variant puts a mock processor of a given model on COM1.
//
// W is constructed as W(comm::RS232Port &, const console::LinkModel &).

#include "console_common/link_model.h"
#include "controls/custom_control.h"
#include "controls/progress_bar.h"
#include "link/comm_indicator.h"
#include "link/comm_log.h"
#include "link/program_state.h"
#include "link/rs232_port.h"
#include "mock_processor/mock_processor.h"
#include "platform/program_exit.h"
#include "platform/services.h"
#include "support/fake_prompter.h"
#include "support/pty_pair.h"

#include <QByteArray>
#include <QList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// A link with short reply, probe and connect times, for tests whose point
// is not the real timings.
inline console::LinkModel fastLink(console::LinkModel m)
{
    m.replyTimeoutMs = 400;
    m.probeTimeoutMs = 100;
    m.connectFirstMs = 10;
    m.connectMs = 200;
    return m;
}

template <class W>
struct ConsoleFixture
{
    // mapPorts runs after every port was pointed nowhere, to map some.
    explicit ConsoleFixture(const console::LinkModel &link, const std::function<void()> &mapPorts = {})
    {
        for (int n = 1; n <= 15; ++n)
            mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        if (mapPorts)
            mapPorts();
        comm::programState().userCommPort = 0;
        comm::CommLog::instance().replace(QStringLiteral("earlier text"));
        window = std::make_unique<W>(port, link);
    }
    ~ConsoleFixture()
    {
        window.reset();
        delete comm::CommIndicator::instance();
    }

    FakePrompter prompter;
    platform::ScopedServices services{platform::Services{nullptr, &prompter, nullptr, nullptr, nullptr}};
    QList<int> exits;
    platform::ScopedExitHandler exitHandler{[this](int status) { exits << status; }};
    comm::RS232Port port;
    std::unique_ptr<W> window;
};

template <class W>
struct ConnectedConsole
{
    // connect false: no processor on any port, the window never connects.
    ConnectedConsole(quint8 modelId, const console::LinkModel &link, bool connect = true)
        : processor(modelId)
    {
        if (connect) {
            processor.start();
            fixture = std::make_unique<ConsoleFixture<W>>(
                link, [this] { mapPort(1, processor.devicePath()); });
        } else {
            fixture = std::make_unique<ConsoleFixture<W>>(link);
        }
    }
    // Waits for the link, then forgets what the processor received so far.
    bool waitConnected()
    {
        const bool ok = QTest::qWaitFor([this] { return window().engine().isConnected(); }, 3000);
        processor.clearReceived();
        return ok;
    }
    W &window() { return *fixture->window; }
    QList<QByteArray> frames() const
    {
        QList<QByteArray> out;
        for (const mock::ReceivedEntry &e : processor.frames())
            out << e.bytes;
        return out;
    }
    // The frames without those of one command (e.g. the connect attempts'
    // identification, which may come at any time once the link dropped).
    QList<QByteArray> framesBut(int command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : frames())
            if (static_cast<quint8>(f.at(1)) != command)
                out << f;
        return out;
    }

    // Frames stay as they are for a while: nothing more was sent.
    bool noFurtherFrames(int ms = 600)
    {
        const int before = frames().size();
        QTest::qWait(ms);
        return frames().size() == before;
    }

    mock::MockProcessor processor;
    std::unique_ptr<ConsoleFixture<W>> fixture;
};

// Records each write of the progress bar's Value as (frames sent so far,
// value), and whether the window was enabled at any of them.
template <class W>
struct BarWatch
{
    explicit BarWatch(W &w)
    {
        QObject::connect(w.C_ProgressBar1(), &controls::CustomControl::designChanged, &guard,
                         [this, &w](const QString &property) {
                             if (property != QLatin1String("Value"))
                                 return;
                             writes << qMakePair(w.engine().state().ProgressCount,
                                                 w.C_ProgressBar1()->property("Value").toInt());
                             enabledDuring |= w.isEnabled();
                         });
    }
    QObject guard;
    QList<QPair<int, int>> writes;
    bool enabledDuring = false;
};

// Where the bar is written during an operation of `frames` frames with a
// fixed total: every fifth frame, and every frame from the total on, capped
// at 100.
inline QList<QPair<int, int>> expectedProgress(int frames, int total)
{
    QList<QPair<int, int>> out;
    for (int n = 1; n <= frames; ++n)
        if (n % 5 == 0 || n >= total)
            out << qMakePair(n, qMin(100, n * 100 / total));
    return out;
}

inline QByteArray frame(int command, int block, int slot, int address, int value)
{
    QByteArray f;
    for (int b : {0xCD, command, block, slot, address, value})
        f.append(static_cast<char>(b));
    return f;
}

// CmdSet frames of one block and slot: one per (address, value).
inline QList<QByteArray> setFrames(int block, int slot, const std::vector<int> &addresses,
                                   const std::vector<int> &values)
{
    QList<QByteArray> out;
    for (size_t j = 0; j < addresses.size(); ++j)
        out << frame(0x02, block, slot, addresses[j], values[j]);
    return out;
}

} // namespace testsupport

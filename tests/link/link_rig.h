#pragma once

// A console link under test: the link engine of one model on a real serial
// port layer, talking over pseudo-terminals to mock processors.

#include "console_common/link_engine.h"
#include "console_common/link_view.h"
#include "console_compact/compact_link_model.h"
#include "console_large/large_link_model.h"
#include "link/comm_log.h"
#include "link/rs232_port.h"
#include "mock_processor/mock_processor.h"
#include "platform/services.h"
#include "support/memory_settings.h"
#include "support/pty_pair.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace linkrig {

// Records what the link shows. A warning box "stays open" while
// whileWarning runs, as a modal box would.
class RecordingView : public console::LinkView
{
public:
    void setStatus(const QString &text) override
    {
        statuses << text;
        if (onStatus)
            onStatus(text);
    }
    void showWarning(const QString &text) override
    {
        warnings << text;
        if (whileWarning)
            whileWarning(text);
    }
    void setProgress(int percent) override { progress << percent; }
    void resetKeyShift() override { ++keyShiftResets; }

    QString status() const { return statuses.isEmpty() ? QString() : statuses.last(); }

    QStringList statuses;
    QStringList warnings;
    QList<int> progress;
    int keyShiftResets = 0;
    std::function<void(const QString &)> whileWarning;
    std::function<void(const QString &)> onStatus;
};

enum class Model { Large, Compact };

inline console::LinkModel realModel(Model m)
{
    return m == Model::Large ? console_large::largeLinkModel() : console_compact::compactLinkModel();
}

inline quint8 modelByte(Model m)
{
    return m == Model::Large ? mock::MockProcessor::LargeModelId : mock::MockProcessor::CompactModelId;
}

// The same link with short intervals and pauses, so tests of behaviour run
// quickly (tst_link_real_timings checks the real ones).
inline console::LinkModel fastModel(Model m)
{
    console::LinkModel model = realModel(m);
    model.heartbeatMs = 100;
    model.watchdogMs = m == Model::Large ? 650 : 400;
    model.replyTimeoutMs = 400;
    model.probeTimeoutMs = 100;
    model.connectFirstMs = 10;
    model.connectMs = 200;
    model.zeroValuePauseMs = 150;
    model.commitPauseStepMs = 50;
    model.typeMismatchPauseMs = 100;
    return model;
}

struct Rig
{
    explicit Rig(const console::LinkModel &linkModel)
        : services({&settings, nullptr, nullptr, nullptr, nullptr}),
          owned(std::make_unique<console::LinkEngine>(linkModel, port, view)), engine(*owned)
    {
        engine.setConfiguredPort([this] { return configuredPort; });
        engine.setSyncDevice([this] {
            ++syncs;
            return true;
        });
        // No test ever reaches a real device: every port starts unmapped.
        for (int n = 1; n <= 15; ++n)
            testsupport::mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        comm::CommLog::instance().clear();
        comm::CommLog::instance().setOpen(false);
    }
    ~Rig() { owned.reset(); }

    // As the console window's close does; `engine` must not be used after it.
    void deleteEngine() { owned.reset(); }

    // A processor of `model` on COM<n>.
    mock::MockProcessor &addProcessor(int n, quint8 model)
    {
        processors.push_back(std::make_unique<mock::MockProcessor>(model));
        mock::MockProcessor &p = *processors.back();
        if (!p.start())
            qFatal("no pty for the mock processor");
        testsupport::mapPort(n, p.devicePath());
        return p;
    }

    // Starts the engine and waits until it is connected.
    bool connect(int timeoutMs = 3000)
    {
        engine.start();
        return QTest::qWaitFor([this] { return engine.isConnected(); }, timeoutMs);
    }

    // The port table lives in memory for the rig's life.
    testsupport::MemorySettings settings;
    platform::ScopedServices services;
    comm::RS232Port port;
    RecordingView view;
    std::unique_ptr<console::LinkEngine> owned;
    console::LinkEngine &engine;
    std::vector<std::unique_ptr<mock::MockProcessor>> processors;
    int configuredPort = 0;
    int syncs = 0;
};

inline QByteArray frame(quint8 cmd, quint8 block, quint8 slot, quint8 addr, quint8 value)
{
    const char bytes[] = {char(0xCD), char(cmd), char(block), char(slot), char(addr), char(value)};
    return QByteArray(bytes, 6);
}

inline QStringList logLines()
{
    return comm::CommLog::instance().text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// When the first heartbeat at or after `sinceUs` reached the processor
// (mock clock, microseconds); 0 when none did.
inline qint64 firstHeartbeatSinceUs(const mock::MockProcessor &proc, qint64 sinceUs)
{
    for (const auto &e : proc.received())
        if (e.bytes == QByteArray("\xFC", 1) && e.atUs >= sinceUs)
            return e.atUs;
    return 0;
}

// Ticks every 20 ms while it lives, to see how long the window thread went
// without dispatching anything.
class TickGaps
{
public:
    TickGaps()
    {
        clock_.start();
        ticker_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { ticks_ << clock_.elapsed(); });
        ticker_.start(20);
    }
    qint64 elapsed() const { return clock_.elapsed(); }
    int count() const { return int(ticks_.size()); }
    // Stops ticking; the longest stretch without a tick, from the start to
    // the stop.
    qint64 stopLongestGap()
    {
        ticker_.stop();
        qint64 longest = 0;
        qint64 previous = 0;
        for (qint64 t : ticks_) {
            longest = qMax(longest, t - previous);
            previous = t;
        }
        return qMax(longest, clock_.elapsed() - previous);
    }

private:
    QElapsedTimer clock_;
    QTimer ticker_;
    QList<qint64> ticks_;
};

// Runs `action` from the event loop after `ms`, i.e. inside whatever wait
// is running then.
inline void later(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, std::move(action));
}

// A wait that never ends would hang the test program: this ends it with a
// message instead, unless the guard is gone by then.
class HangGuard
{
public:
    explicit HangGuard(int ms)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { qFatal("a link wait did not end"); });
        timer_.start(ms);
    }

private:
    QTimer timer_;
};

} // namespace linkrig

#pragma once

#include "console_common/link_model.h"
#include "console_common/transaction_state.h"
#include "platform/window_timer.h"

#include <QObject>

#include <array>
#include <functional>

namespace comm { class RS232Port; }

namespace console {

class LinkView;

// One console's link to its processor: command transactions, the receive
// dispatcher, the connect sweep, heartbeat and watchdog. Driven by window
// timers on the window thread; knows nothing of widgets (see LinkView).
//
// A transaction waits for its reply in a nested event loop, so other
// handlers run meanwhile and may start transactions of their own. Such a
// transaction is held until the line is free (the waiting one got its reply
// or timed out), then sent and awaited before its handler goes on. Each
// transaction keeps its own reply and its own time-out, so the line never
// carries two unanswered frames and no transaction reads another's reply.
class LinkEngine : public QObject
{
    Q_OBJECT
public:
    LinkEngine(const LinkModel &model, comm::RS232Port &port, LinkView &view,
               QObject *parent = nullptr);
    ~LinkEngine() override;

    const LinkModel &model() const { return model_; }

    // Switches on the receive poll and the heartbeat, then the connect
    // attempts (the first one connectFirstMs later).
    void start();
    // Closes the port, stops every timer and ends every wait: a waiting
    // transaction returns false and shows nothing (the console's unload).
    void shutDown();
    bool isShutDown() const { return shutDown_; }

    // Runs once a processor was identified (pushes presets, reads settings).
    void setSyncDevice(std::function<bool()> sync) { syncDevice_ = std::move(sync); }
    // The configured port, 0 for auto find; read on every pass of a sweep.
    void setConfiguredPort(std::function<int()> port) { configuredPort_ = std::move(port); }

    // One transaction; true when the frame was answered (the large model's
    // commit counts as answered). A data reply is at reply(0).
    bool SendCommand(bool expectData, quint8 replyLength, int command, int block, quint8 slot,
                     quint8 address, quint8 value, bool pauseFlag);
    quint8 reply(int index = 0) const { return state_.ReplyBuffer[static_cast<size_t>(index)]; }

    // The connect attempt: one configured port or a sweep of COM1..COM12.
    bool ConnectDevice();
    void SendHeartbeat();

    // Whole-set operations: frames from now on advance the progress bar.
    void beginProgress(int total);
    void endProgress();

    bool isConnected() const { return state_.Connected; }
    const TransactionState &state() const { return state_; }

    // The console's window timers, exposed for tests.
    platform::WindowTimer &Timer2() { return timer2_; }            // receive poll
    platform::WindowTimer &Timer3() { return timer3_; }            // heartbeat
    platform::WindowTimer &Timer4() { return timer4_; }            // watchdog
    platform::WindowTimer &CommConnect() { return commConnect_; }  // connect attempts

private:
    struct Transaction;

    bool holdUntilLineFree();
    bool WaitReply(Transaction &tx);
    void WriteFrame();
    void completeTransaction();
    void onTimeOuter(Transaction &tx);
    void onTimer2();
    void onPortReady();
    void pollReceive();
    void dispatch(quint8 b);
    void onTimer3();
    void onTimer4();
    void onCommConnect();
    void openSession();
    void closePort();
    int configuredPort() const;

    LinkModel model_;
    comm::RS232Port &port_;
    LinkView &view_;
    TransactionState state_;
    std::array<char, 501> rxBuffer_{};

    platform::WindowTimer timer2_;
    platform::WindowTimer timer3_;
    platform::WindowTimer timer4_;
    platform::WindowTimer commConnect_;

    std::function<bool()> syncDevice_;
    std::function<int()> configuredPort_;

    Transaction *lineOwner_ = nullptr; // the transaction whose frame is on the line
    quint64 session_ = 0;              // bumped whenever the port opens or closes
    quint64 failedSession_ = 0;        // a transaction timed out on this session; the link is going down
    bool polling_ = false;
    bool shutDown_ = false;
};

} // namespace console

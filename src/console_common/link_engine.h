#pragma once

#include "console_common/link_model.h"
#include "console_common/transaction_state.h"
#include "platform/window_timer.h"

#include <QObject>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace comm { class RS232Port; }

namespace console {

class LinkView;

// One console's link to its processor: command transactions, the receive
// dispatcher, the connect sweep, heartbeat and watchdog. Driven by window
// timers on the window thread; knows nothing of widgets (see LinkView). The
// port and the view must outlive the engine.
//
// A transaction waits for its reply in a nested event loop, so other
// handlers run meanwhile and may start transactions of their own. Such a
// transaction is held in a first-in, first-out queue; whenever the line
// comes free the engine sends the oldest held frame from whichever wait is
// running, so frames reach the processor in the order they were started.
// Each transaction keeps its own reply and its own time-out, so the line
// never carries two unanswered frames and no transaction reads another's
// reply. A held transaction gives up (false, no box) when the frame ahead
// of it times out, when its link drops, on shut-down, or when it was held
// longer than holdLimitMs().
//
// Every wait ends on shutDown() and on the engine's deletion; a wait that
// returns after the engine was deleted touches nothing of it.
class LinkEngine : public QObject
{
    Q_OBJECT
public:
    LinkEngine(const LinkModel &model, comm::RS232Port &port, LinkView &view,
               QObject *parent = nullptr);
    // Shuts down: every waiting transaction ends with false.
    ~LinkEngine() override;

    const LinkModel &model() const { return model_; }

    // Switches on the receive poll and the heartbeat, then the connect
    // attempts (the first one connectFirstMs later). Does nothing once shut down.
    void start();
    // The console's unload: ends the transaction on the line and every held
    // one (each returns false, without a box or a status change), stops
    // every timer and closes the port. From then on SendCommand returns
    // false at once and sends nothing.
    void shutDown();
    bool isShutDown() const { return shutDown_; }

    // Runs once a processor was identified (pushes presets, reads settings).
    void setSyncDevice(std::function<bool()> sync) { syncDevice_ = std::move(sync); }
    // The configured port, 0 for auto find; read on every pass of a sweep.
    void setConfiguredPort(std::function<int()> port) { configuredPort_ = std::move(port); }

    // One transaction; true when the frame was answered (the large model's
    // commit counts as answered) and its link is still the one up: a reply
    // handled in the same pass as the watchdog's drop counts as lost. A data reply is at reply(0). Command and
    // block are the protocol's codes; a code that is not a byte is refused
    // (false, nothing sent).
    bool SendCommand(bool expectData, quint8 replyLength, int command, int block, quint8 slot,
                     quint8 address, quint8 value, bool pauseFlag);
    // A byte of the last data reply; 0 outside the reply buffer.
    quint8 reply(int index = 0) const;

    // Named calls over SendCommand (link_calls.cpp). Blocks are the
    // protocol's Block* codes; the pause flag is for MUTE.
    bool set(int block, quint8 slot, quint8 address, quint8 value, bool pauseFlag = false);
    bool store(int block, quint8 slot, quint8 address, quint8 value, bool pauseFlag = false);
    std::optional<quint8> read(int block, quint8 slot, quint8 address);
    // Ends an upload in the model's own way (see LinkModel).
    bool commit();
    // The key shift's CmdSet, answered by one data byte.
    std::optional<quint8> setKeyShift(quint8 position);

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
    struct Transaction;   // link_transaction.h
    // Shared with every wait: false once the engine is gone.
    using Liveness = std::shared_ptr<bool>;

    // link_engine.cpp
    void abortTransactions();
    void openSession();
    void closePort();
    int configuredPort() const;

    // link_transactions.cpp
    bool transmit(Transaction &tx);
    void armTimeOuter(Transaction &tx);
    bool WaitReply(Transaction &tx);
    void WriteFrame();
    void completeTransaction();
    void onTimeOuter(Transaction &tx);
    bool failTransaction(const Transaction &tx);

    // link_held_transactions.cpp
    bool lineBusy() const { return lineOwner_ != nullptr; }
    bool transactionPending() const;
    void hold(Transaction &tx);
    void releaseLine(Transaction &tx);
    void scheduleSendHeld();
    void sendOldestHeld();
    void giveUpHeld();
    void restartHoldLimits();
    void forget(Transaction &tx);

    // receive_dispatcher.cpp
    void onTimer2();
    void onPortReady();
    void pollReceive();
    void dispatch(quint8 b);

    // link_connection.cpp
    void onTimer3();
    void onTimer4();
    void onCommConnect();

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

    Liveness alive_ = std::make_shared<bool>(true);
    bool shutDown_ = false;
    Transaction *lineOwner_ = nullptr;   // its frame is on the line (from its write on)
    std::deque<Transaction *> held_;     // oldest first; each lives in its SendCommand
    bool sendHeldPosted_ = false;
    quint64 session_ = 0;                // bumped whenever the port opens or closes
    bool polling_ = false;
};

} // namespace console

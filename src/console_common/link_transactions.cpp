// Command transactions: write one frame, wait for its reply while window
// events go on, drop the link when no reply comes.

#include "console_common/link_engine.h"

#include "console_common/link_view.h"
#include "link/comm_log.h"
#include "link/rs232_port.h"
#include "platform/event_pump.h"

#include <algorithm>

namespace console {

struct LinkEngine::Transaction
{
    Transaction(quint64 sessionId, bool probe) : session(sessionId), probing(probe) {}

    quint64 session;      // the port session the frame was written on
    bool probing;
    bool awaiting = true;
    bool ok = false;
    std::array<quint8, 256> reply{};
    platform::WindowTimer timeOuter;
};

bool LinkEngine::holdUntilLineFree()
{
    const auto lineBusy = [this] {
        return lineOwner_ && lineOwner_->awaiting && lineOwner_->session == session_;
    };
    if (!lineBusy())
        return true;
    platform::pumpUntil([&] { return !lineBusy() || shutDown_; });
    if (shutDown_)
        return false;
    // The line came free because the link is going down: send nothing.
    const bool linkLost = failedSession_ == session_ || !port_.isOpen()
                          || (!state_.Connected && !state_.Probing);
    return !linkLost;
}

bool LinkEngine::SendCommand(bool expectData, quint8 replyLength, int command, int block,
                             quint8 slot, quint8 address, quint8 value, bool pauseFlag)
{
    if (shutDown_ || !holdUntilLineFree())
        return false;

    Transaction tx(session_, state_.Probing);
    connect(&tx.timeOuter, &platform::WindowTimer::tick, this, [this, &tx] { onTimeOuter(tx); });

    state_.ExpectData = expectData;
    state_.ReplyCount = 0;
    state_.ReplyLength = replyLength;
    const quint8 slotByte = model_.mapSlots ? SlotMap(command, block, slot) : slot;
    state_.TxFrame = {FrameSyncByte, static_cast<quint8>(command), static_cast<quint8>(block),
                      slotByte, address, value};
    lineOwner_ = &tx;
    WriteFrame();
    comm::CommLog &log = comm::CommLog::instance();
    if (log.isOpen()) {
        const QByteArray bytes(reinterpret_cast<const char *>(state_.TxFrame.data()),
                               static_cast<int>(state_.TxFrame.size()));
        log.appendLine(model_.texts.sendPrefix + comm::CommLog::hexBytes(bytes));
    }
    state_.AwaitingReply = true;
    state_.ReplyOk = false;

    if (value == 0 && pauseFlag) {
        // The processor needs time after muting or committing; these sleeps
        // deliberately block the window thread.
        platform::pumpEvents();
        if (command == CmdCommit && model_.commitPauseSteps > 0) {
            for (int i = 0; i < model_.commitPauseSteps; ++i) {
                platform::blockingSleep(model_.commitPauseStepMs);
                platform::pumpEvents();
            }
        } else {
            platform::blockingSleep(model_.zeroValuePauseMs);
        }
        if (model_.pumpAfterZeroValuePause)
            platform::pumpEvents();
    }

    bool ok = true;
    if (command != CmdCommit || model_.commitAwaitsReply)
        ok = WaitReply(tx);
    if (lineOwner_ == &tx)
        lineOwner_ = nullptr;

    if (ok) {
        // A transaction held inside this one's wait may have used the
        // buffer since; the caller reads its own reply.
        if (expectData)
            std::copy_n(tx.reply.begin(), replyLength, state_.ReplyBuffer.begin());
        return true;
    }
    if (tx.probing || shutDown_)
        return false;

    view_.setStatus(model_.texts.notConnected);
    view_.showWarning(model_.texts.replyTimeoutWarning);
    // While the box was open the watchdog may have dropped this link and a
    // new one come up; that one is left alone.
    if (tx.session == session_) {
        state_.Connected = false;
        closePort();
    }
    return false;
}

bool LinkEngine::WaitReply(Transaction &tx)
{
    const int interval = tx.probing ? model_.probeTimeoutMs : model_.replyTimeoutMs;
    if (tx.timeOuter.interval() != interval) {
        tx.timeOuter.setEnabled(false);
        tx.timeOuter.setInterval(interval);
    }
    if (!tx.awaiting)
        return tx.ok;   // answered during the pause after the frame
    tx.timeOuter.setEnabled(true);
    platform::pumpUntil([this, &tx] { return !tx.awaiting || shutDown_; });
    return tx.ok;
}

void LinkEngine::onTimeOuter(Transaction &tx)
{
    tx.timeOuter.setEnabled(false);
    tx.awaiting = false;
    tx.ok = false;
    if (!tx.probing)
        failedSession_ = tx.session;
    if (lineOwner_ == &tx) {
        state_.AwaitingReply = false;
        state_.ReplyOk = false;
    }
}

void LinkEngine::completeTransaction()
{
    state_.AwaitingReply = false;
    state_.ReplyOk = true;
    Transaction *tx = lineOwner_;
    if (!tx || !tx->awaiting || tx->session != session_)
        return;
    tx->timeOuter.setEnabled(false);
    if (state_.ExpectData)
        std::copy_n(state_.ReplyBuffer.begin(), qMin(state_.ReplyLength, 256), tx->reply.begin());
    tx->awaiting = false;
    tx->ok = true;
}

void LinkEngine::WriteFrame()
{
    port_.CommWrite(reinterpret_cast<const char *>(state_.TxFrame.data()),
                    static_cast<int>(state_.TxFrame.size()));
    if (!state_.ProgressActive)
        return;
    ++state_.ProgressCount;
    if (state_.ProgressCount % 5 == 0 || state_.ProgressCount >= state_.ProgressTotal)
        view_.setProgress(qMin(100, state_.ProgressCount * 100 / state_.ProgressTotal));
}

void LinkEngine::beginProgress(int total)
{
    state_.ProgressCount = 0;
    state_.ProgressTotal = total > 0 ? total : 1;
    state_.ProgressActive = true;
}

void LinkEngine::endProgress()
{
    state_.ProgressActive = false;
}

} // namespace console

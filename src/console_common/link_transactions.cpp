// Command transactions: write one frame, wait for its reply while window
// events go on, drop the link when no reply comes.

#include "console_common/link_engine.h"

#include "console_common/link_transaction.h"
#include "console_common/link_view.h"
#include "link/comm_log.h"
#include "link/rs232_port.h"
#include "platform/event_pump.h"

#include <QtDebug>

#include <algorithm>

namespace console {

namespace {

bool isByte(int code)
{
    return code >= 0 && code <= 0xFF;
}

} // namespace

bool LinkEngine::SendCommand(bool expectData, quint8 replyLength, int command, int block,
                             quint8 slot, quint8 address, quint8 value, bool pauseFlag)
{
    if (shutDown_)
        return false;
    // Each code travels as one byte; a wider one would reach the processor
    // as some other command or block.
    if (!isByte(command) || !isByte(block)) {
        qWarning("LinkEngine: command %d or block %d is not a byte; nothing sent", command, block);
        return false;
    }
    const Liveness alive = alive_;

    Transaction tx;
    tx.expectData = expectData;
    tx.replyLength = replyLength;
    tx.command = static_cast<quint8>(command);
    tx.block = static_cast<quint8>(block);
    tx.slot = slot;
    tx.address = address;
    tx.value = value;
    tx.pauseFlag = pauseFlag;
    tx.session = session_;
    tx.probing = state_.Probing;
    connect(&tx.timeOuter, &platform::WindowTimer::tick, this, [this, &tx] { onTimeOuter(tx); });

    // Frames go out in the order they were started: behind a frame on the
    // line or frames already held, this one waits its turn.
    if (lineBusy() || !held_.empty())
        hold(tx);
    else if (!transmit(tx))
        return false;   // the engine went away during the pause

    const bool answered = WaitReply(tx);
    if (!*alive)
        return false;
    forget(tx);
    // The link it went out on dropped while its reply was being handled
    // (the watchdog fired in the same pass): the caller's run of frames
    // ends here, as for a held frame, rather than going on over a link
    // that came up since.
    if (answered && tx.session != session_)
        return false;
    if (answered) {
        // Frames sent inside this one's wait may have used the buffer since;
        // the caller reads its own reply.
        if (expectData)
            std::copy_n(tx.reply.begin(), replyLength, state_.ReplyBuffer.begin());
        return true;
    }
    if (tx.end != Transaction::End::TimedOut || tx.probing)
        return false;   // gave up, shut down, or a silent probe
    return failTransaction(tx);
}

quint8 LinkEngine::reply(int index) const
{
    if (index < 0 || index >= static_cast<int>(state_.ReplyBuffer.size()))
        return 0;
    return state_.ReplyBuffer[static_cast<size_t>(index)];
}

// Puts the frame on the line: write, log, pause, then the reply time-out.
// Runs in SendCommand, or from a queued call for a held frame. False when
// the engine was deleted during the pause.
bool LinkEngine::transmit(Transaction &tx)
{
    const Liveness alive = alive_;
    lineOwner_ = &tx;
    restartHoldLimits();   // the line moved on: held frames wait afresh

    state_.ExpectData = tx.expectData;
    state_.ReplyCount = 0;
    state_.ReplyLength = tx.replyLength;
    const quint8 slotByte = model_.mapSlots ? SlotMap(tx.command, tx.block, tx.slot) : tx.slot;
    state_.TxFrame = {FrameSyncByte, tx.command, tx.block, slotByte, tx.address, tx.value};
    WriteFrame();
    comm::CommLog &log = comm::CommLog::instance();
    if (log.isOpen()) {
        const QByteArray bytes(reinterpret_cast<const char *>(state_.TxFrame.data()),
                               static_cast<int>(state_.TxFrame.size()));
        log.appendLine(model_.texts.sendPrefix + comm::CommLog::hexBytes(bytes));
    }
    state_.AwaitingReply = true;
    state_.ReplyOk = false;

    if (tx.value == 0 && tx.pauseFlag) {
        // The processor needs time after muting or committing; these sleeps
        // deliberately block the window thread. The line stays this frame's
        // until the pause is over, even when its reply came meanwhile.
        tx.pausing = true;
        platform::pumpEvents();
        if (!*alive)
            return false;
        if (tx.command == CmdCommit && model_.commitPauseSteps > 0) {
            for (int i = 0; i < model_.commitPauseSteps && !shutDown_; ++i) {
                platform::blockingSleep(model_.commitPauseStepMs);
                platform::pumpEvents();
                if (!*alive)
                    return false;
            }
        } else if (!shutDown_) {
            platform::blockingSleep(model_.zeroValuePauseMs);
        }
        if (model_.pumpAfterZeroValuePause && !shutDown_) {
            platform::pumpEvents();
            if (!*alive)
                return false;
        }
        tx.pausing = false;
    }

    if (!tx.ended() && tx.command == CmdCommit && !model_.commitAwaitsReply)
        tx.end = Transaction::End::Answered;   // the large model's commit is not awaited
    if (tx.ended())
        releaseLine(tx);   // answered during the pause, or shut down
    else
        armTimeOuter(tx);
    return true;
}

void LinkEngine::armTimeOuter(Transaction &tx)
{
    tx.timeOuter.setInterval(tx.probing ? model_.probeTimeoutMs : model_.replyTimeoutMs);
    tx.timeOuter.setEnabled(true);
}

// Waits for this transaction's own end: answered, timed out, given up or
// aborted. Touches nothing of the engine once the loop is over, since the
// engine may be gone by then.
bool LinkEngine::WaitReply(Transaction &tx)
{
    const Liveness alive = alive_;
    platform::pumpUntil([&] { return !*alive || tx.ended(); });
    return *alive && tx.end == Transaction::End::Answered;
}

void LinkEngine::onTimeOuter(Transaction &tx)
{
    tx.timeOuter.setEnabled(false);
    if (tx.ended())
        return;
    tx.end = Transaction::End::TimedOut;
    if (lineOwner_ == &tx) {
        state_.AwaitingReply = false;
        state_.ReplyOk = false;
    }
    releaseLine(tx);
}

void LinkEngine::completeTransaction()
{
    state_.AwaitingReply = false;
    state_.ReplyOk = true;
    Transaction *tx = lineOwner_;
    if (!tx || tx->ended() || tx->session != session_)
        return;
    tx->timeOuter.setEnabled(false);
    if (state_.ExpectData)
        std::copy_n(state_.ReplyBuffer.begin(), qMin(state_.ReplyLength, 256), tx->reply.begin());
    tx->end = Transaction::End::Answered;
    if (!tx->pausing)
        releaseLine(*tx);
}

// No reply: status, box, and once the box is closed the link is dropped.
bool LinkEngine::failTransaction(const Transaction &tx)
{
    const Liveness alive = alive_;
    // Only a failure on the link that is up now may say so: the watchdog
    // may have dropped this one and a reconnect come up meanwhile.
    if (tx.session == session_)
        view_.setStatus(model_.texts.notConnected);
    view_.showWarning(model_.texts.replyTimeoutWarning);
    if (!*alive || shutDown_)
        return false;
    // The same holds for a link that came up while the box was open.
    if (tx.session == session_) {
        state_.Connected = false;
        closePort();
    }
    return false;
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

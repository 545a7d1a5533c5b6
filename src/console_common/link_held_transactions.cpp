// Held transactions: frames started while another one has the line wait in
// a first-in, first-out queue. Each held transaction pumps events in its own
// nested loop, and nested loops unwind last in, first out, so none can send
// its own frame in order; the engine sends the oldest one on its behalf from
// whichever wait is running, and each loop only waits for its own end.

#include "console_common/link_engine.h"

#include "console_common/link_transaction.h"
#include "link/rs232_port.h"

#include <QMetaObject>

#include <algorithm>

namespace console {

bool LinkEngine::transactionPending() const
{
    return lineOwner_ != nullptr || !held_.empty();
}

void LinkEngine::hold(Transaction &tx)
{
    held_.push_back(&tx);
    tx.holdLimit.emplace(model_.holdLimitMs());
    connect(&*tx.holdLimit, &platform::WindowTimer::tick, this, [this, &tx] {
        // The line did not move on in time: most likely a handler nested in
        // the pause of the frame ahead keeps that pause from ending.
        tx.holdLimit->setEnabled(false);
        if (tx.ended())
            return;
        tx.end = Transaction::End::GaveUp;
        forget(tx);
    });
    tx.holdLimit->setEnabled(true);
}

void LinkEngine::restartHoldLimits()
{
    for (Transaction *tx : held_) {
        tx->holdLimit->setEnabled(false);
        tx->holdLimit->setEnabled(true);
    }
}

// The frame on the line has ended and its pause is over.
void LinkEngine::releaseLine(Transaction &tx)
{
    if (lineOwner_ != &tx)
        return;
    lineOwner_ = nullptr;
    if (tx.end == Transaction::End::TimedOut)
        giveUpHeld();   // the link is going down: send nothing more on it
    else
        scheduleSendHeld();
}

// A queued call runs in whatever loop is waiting, modal boxes included.
void LinkEngine::scheduleSendHeld()
{
    if (sendHeldPosted_ || held_.empty() || shutDown_)
        return;
    sendHeldPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sendHeldPosted_ = false;
            sendOldestHeld();
        },
        Qt::QueuedConnection);
}

void LinkEngine::sendOldestHeld()
{
    while (!lineBusy() && !held_.empty() && !shutDown_) {
        Transaction &tx = *held_.front();
        held_.pop_front();
        tx.holdLimit->setEnabled(false);
        const bool linkLost = tx.session != session_ || !port_.isOpen()
                              || (!state_.Connected && !state_.Probing);
        if (linkLost) {
            tx.end = Transaction::End::GaveUp;
            continue;
        }
        if (!transmit(tx))
            return;   // the engine went away during the pause
    }
}

void LinkEngine::giveUpHeld()
{
    for (Transaction *tx : held_) {
        tx->holdLimit->setEnabled(false);
        if (!tx->ended())
            tx->end = Transaction::End::GaveUp;
    }
    held_.clear();
}

// The transaction is about to return: the engine keeps no pointer to it.
void LinkEngine::forget(Transaction &tx)
{
    tx.stopTimers();
    if (lineOwner_ == &tx) {
        lineOwner_ = nullptr;
        scheduleSendHeld();
    }
    held_.erase(std::remove(held_.begin(), held_.end(), &tx), held_.end());
}

} // namespace console

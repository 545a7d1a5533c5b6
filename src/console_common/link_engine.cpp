// The engine's life: construction, start, shut-down and the abort that ends
// every wait.

#include "console_common/link_engine.h"

#include "console_common/link_transaction.h"
#include "link/program_state.h"
#include "link/rs232_port.h"

namespace console {

LinkEngine::LinkEngine(const LinkModel &model, comm::RS232Port &port, LinkView &view,
                       QObject *parent)
    : QObject(parent),
      model_(model),
      port_(port),
      view_(view),
      timer2_(model.pollMs),
      timer3_(model.heartbeatMs),
      timer4_(model.watchdogMs),
      commConnect_(model.connectFirstMs)
{
    connect(&timer2_, &platform::WindowTimer::tick, this, &LinkEngine::onTimer2);
    connect(&timer3_, &platform::WindowTimer::tick, this, &LinkEngine::onTimer3);
    connect(&timer4_, &platform::WindowTimer::tick, this, &LinkEngine::onTimer4);
    connect(&commConnect_, &platform::WindowTimer::tick, this, &LinkEngine::onCommConnect);
    connect(&port_, &comm::RS232Port::readyRead, this, &LinkEngine::onPortReady);
}

LinkEngine::~LinkEngine()
{
    shutDown();
    // Waits further down the stack look at this before they touch the engine.
    *alive_ = false;
}

void LinkEngine::start()
{
    if (shutDown_)
        return;
    timer2_.setEnabled(true);
    timer3_.setEnabled(true);
    commConnect_.setEnabled(true);
}

void LinkEngine::shutDown()
{
    shutDown_ = true;
    abortTransactions();
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    timer4_.setEnabled(false);
    commConnect_.setEnabled(false);
    closePort();
    state_.Probing = false;
}

// Ends the transaction on the line and every held one; each wait sees it
// when its loop next looks and returns without a box.
void LinkEngine::abortTransactions()
{
    const auto abort = [](Transaction &tx) {
        tx.stopTimers();
        if (!tx.ended())
            tx.end = Transaction::End::Aborted;
    };
    if (lineOwner_)
        abort(*lineOwner_);
    for (Transaction *tx : held_)
        abort(*tx);
    lineOwner_ = nullptr;
    held_.clear();
}

int LinkEngine::configuredPort() const
{
    return configuredPort_ ? configuredPort_() : comm::programState().userCommPort;
}

void LinkEngine::openSession()
{
    ++session_;
}

void LinkEngine::closePort()
{
    if (port_.isOpen()) {
        ++session_;
        // Held frames belong to the link that just went away.
        giveUpHeld();
    }
    port_.CommClose();
}

} // namespace console

// Connection management: connect attempts, identification, heartbeat and
// watchdog.

#include "console_common/link_engine.h"

#include "console_common/link_view.h"
#include "link/comm_log.h"
#include "link/program_state.h"
#include "link/rs232_port.h"
#include "platform/event_pump.h"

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

LinkEngine::~LinkEngine() = default;

void LinkEngine::start()
{
    shutDown_ = false;
    timer2_.setEnabled(true);
    timer3_.setEnabled(true);
    commConnect_.setEnabled(true);
}

void LinkEngine::shutDown()
{
    // Every wait ends and its transaction returns false without a word.
    shutDown_ = true;
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    timer4_.setEnabled(false);
    commConnect_.setEnabled(false);
    closePort();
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
    if (port_.isOpen())
        ++session_;
    port_.CommClose();
}

void LinkEngine::onCommConnect()
{
    // Off while the attempt runs, so attempts never overlap.
    commConnect_.setEnabled(false);
    commConnect_.setInterval(model_.connectMs);
    if (!state_.Connected)
        ConnectDevice();
    if (!shutDown_)
        commConnect_.setEnabled(true);
}

bool LinkEngine::ConnectDevice()
{
    const LinkTexts &texts = model_.texts;
    for (int i = 1; i <= model_.sweepPorts; ++i) {
        const int configured = model_.usesConfiguredPort ? configuredPort() : 0;
        const QString portText = QString::number(configured != 0 ? configured : i);
        if (port_.CommOpen(portText)) {
            openSession();
            if (!texts.connectingPrefix.isEmpty())
                comm::CommLog::instance().appendLine(texts.connectingPrefix + portText);
            if (port_.CommConfigure(9600, 8)) {
                state_.Probing = true;
                const bool answered =
                    SendCommand(true, 1, CmdIdentify, BlockMusic, 0, 0, model_.modelId, false);
                if (shutDown_)
                    return false;
                if (answered && reply(0) == model_.modelId) {
                    state_.Connected = true;
                    view_.setStatus(texts.connected);
                    state_.Probing = false;
                    if (syncDevice_)
                        syncDevice_();
                    timer3_.setEnabled(true);
                    return true;
                }
                if (answered) {
                    view_.setStatus(texts.typeMismatch);
                    platform::pumpEvents();
                    platform::blockingSleep(model_.typeMismatchPauseMs);
                }
            }
        }
        closePort();
        state_.Probing = false;
        // A configured port is tried once per attempt.
        if (model_.usesConfiguredPort && configuredPort() > 0)
            break;
    }
    view_.setStatus(texts.notConnected);
    return false;
}

void LinkEngine::onTimer3()
{
    if (!state_.Connected)
        return;
    SendHeartbeat();
    timer4_.setEnabled(true);   // a running watchdog keeps its countdown
}

void LinkEngine::SendHeartbeat()
{
    comm::CommLog &log = comm::CommLog::instance();
    if (log.isOpen())
        log.appendLine(model_.texts.heartbeatLine);
    const char b = static_cast<char>(HeartbeatByte);
    port_.CommWrite(&b, 1);
}

void LinkEngine::onTimer4()
{
    timer4_.setEnabled(false);
    view_.setStatus(model_.texts.notConnected);
    state_.Connected = false;
    closePort();
    view_.showWarning(model_.texts.watchdogWarning);
}

} // namespace console

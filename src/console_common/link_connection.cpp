// Connection management: connect attempts, identification, heartbeat and
// watchdog.

#include "console_common/link_engine.h"

#include "console_common/link_view.h"
#include "link/comm_log.h"
#include "link/rs232_port.h"
#include "platform/event_pump.h"

namespace console {

void LinkEngine::onCommConnect()
{
    // Off while the attempt runs, so attempts never overlap.
    commConnect_.setEnabled(false);
    commConnect_.setInterval(model_.connectMs);
    // While a transaction of the dropped link still waits for its time-out,
    // an attempt would probe and synchronise inside that wait: the next tick
    // tries again.
    if (!state_.Connected && !transactionPending()) {
        const Liveness alive = alive_;
        ConnectDevice();
        if (!*alive)
            return;
    }
    if (!shutDown_)
        commConnect_.setEnabled(true);
}

bool LinkEngine::ConnectDevice()
{
    const Liveness alive = alive_;
    for (int i = 1; i <= model_.sweepPorts && !shutDown_; ++i) {
        const int configured = model_.usesConfiguredPort ? configuredPort() : 0;
        const QString portText = QString::number(configured != 0 ? configured : i);
        if (port_.CommOpen(portText)) {
            openSession();
            if (!model_.texts.connectingPrefix.isEmpty())
                comm::CommLog::instance().appendLine(model_.texts.connectingPrefix + portText);
            if (port_.CommConfigure(9600, 8)) {
                state_.Probing = true;
                const bool answered =
                    SendCommand(true, 1, CmdIdentify, BlockMusic, 0, 0, model_.modelId, false);
                // The probe pumped events: the console may have closed meanwhile.
                if (!*alive || shutDown_)
                    return false;
                if (answered && reply(0) == model_.modelId) {
                    state_.Connected = true;
                    view_.setStatus(model_.texts.connected);
                    state_.Probing = false;
                    if (const std::function<bool()> sync = syncDevice_) {
                        sync();
                        if (!*alive)
                            return true;
                    }
                    if (!shutDown_)
                        timer3_.setEnabled(true);
                    return true;
                }
                if (answered) {
                    view_.setStatus(model_.texts.typeMismatch);
                    platform::pumpEvents();
                    if (!*alive || shutDown_)
                        return false;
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
    if (shutDown_)
        return false;
    view_.setStatus(model_.texts.notConnected);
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

// The receive dispatcher: every byte from the processor, in arrival order,
// through one fixed rule.

#include "console_common/link_engine.h"

#include "console_common/link_view.h"
#include "link/comm_log.h"
#include "link/rs232_port.h"

namespace console {

void LinkEngine::onTimer2()
{
    timer2_.setEnabled(false);
    pollReceive();
    timer2_.setEnabled(true);
}

// The port's arrival notice runs the same poll at once, so a reply ends its
// transaction as soon as it is on the wire rather than at the next tick.
void LinkEngine::onPortReady()
{
    pollReceive();
}

void LinkEngine::pollReceive()
{
    if (polling_)
        return;
    polling_ = true;
    port_.CommRxCount();
    const int n = port_.CommRead(rxBuffer_.data(), port_.RxCount());
    for (int i = 0; i < n; ++i)
        dispatch(static_cast<quint8>(rxBuffer_[static_cast<size_t>(i)]));
    polling_ = false;
}

void LinkEngine::dispatch(quint8 b)
{
    comm::CommLog &log = comm::CommLog::instance();
    if (log.isOpen())
        log.appendLine(model_.texts.recvPrefix + comm::CommLog::hexByte(b));

    // The order is fixed: FE and FC are never data, and 33 is data while a
    // data reply is pending.
    if (b == SelectorResetByte) {
        view_.resetKeyShift();
    } else if (b == HeartbeatByte) {
        timer4_.setEnabled(false);
    } else if (state_.ExpectData) {
        if (state_.ReplyCount >= 5000)
            state_.ReplyCount = 1000;   // keeps a stream of stray bytes inside the buffer
        state_.ReplyBuffer[static_cast<size_t>(state_.ReplyCount)] = b;
        ++state_.ReplyCount;
        if (state_.ReplyCount >= state_.ReplyLength)
            completeTransaction();
    } else if (b == AckByte) {
        completeTransaction();
    }
}

} // namespace console

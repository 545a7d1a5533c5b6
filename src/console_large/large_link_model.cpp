#include "console_large/large_link_model.h"

namespace console_large {

console::LinkModel largeLinkModel()
{
    console::LinkModel m;
    m.modelId = 0x82;
    m.heartbeatMs = 1000;
    m.watchdogMs = 6500;
    m.mapSlots = true;
    m.pumpAfterZeroValuePause = true;
    m.commitPauseSteps = 10;
    m.commitPauseStepMs = 500;
    m.commitAwaitsReply = false;
    m.usesConfiguredPort = true;
    m.texts.notConnected = QStringLiteral("Not connected");
    m.texts.connected = QStringLiteral("Successful connection");
    m.texts.typeMismatch = QStringLiteral("Type Mismatch");
    m.texts.replyTimeoutWarning =
        QStringLiteral("Target communication and connection timeout, disconnected. ");
    m.texts.watchdogWarning =
        QStringLiteral("Target communication and connection timeout, disconnected.");
    m.texts.sendPrefix = QStringLiteral("Send: ");
    m.texts.heartbeatLine = QStringLiteral("Send: FC");
    m.texts.recvPrefix = QStringLiteral("Recv: ");
    m.texts.connectingPrefix = QStringLiteral("Connecting to COM");
    return m;
}

} // namespace console_large

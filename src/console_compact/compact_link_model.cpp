/*
 * Builds a fresh LinkModel value on each call. Any field not set here keeps whatever LinkModel's
 * default construction gives.
 */
#include "console_compact/compact_link_model.h"

namespace console_compact {

console::LinkModel compactLinkModel()
{
    console::LinkModel m;
    m.modelId = 0x75;
    m.heartbeatMs = 3000;
    // The watchdog allows 1000 ms beyond the 3000 ms heartbeat interval.
    m.watchdogMs = 4000;
    m.mapSlots = false;
    m.pumpAfterZeroValuePause = false;
    m.commitPauseFlag = false;
    m.commitPauseSteps = 0;
    m.commitAwaitsReply = true;
    m.usesConfiguredPort = false;
    // One warning serves both ways of losing the link.
    const QString lost = QStringLiteral("与目标通信连接超时，已断开连接。");
    m.texts.notConnected = QStringLiteral("未连接");
    m.texts.connected = QStringLiteral("连接成功");
    m.texts.typeMismatch = QStringLiteral("型号不匹配");
    m.texts.replyTimeoutWarning = lost;
    m.texts.watchdogWarning = lost;
    m.texts.sendPrefix = QStringLiteral("发送: ");
    m.texts.heartbeatLine = QStringLiteral("发送: FC 同步字");
    m.texts.recvPrefix = QStringLiteral("接收: ");
    m.texts.connectingPrefix.clear();   // no line per port opened
    return m;
}

} // namespace console_compact

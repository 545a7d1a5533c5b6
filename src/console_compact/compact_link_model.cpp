#include "console_compact/compact_link_model.h"

namespace console_compact {

console::LinkModel compactLinkModel()
{
    console::LinkModel m;
    m.modelId = 0x75;
    m.heartbeatMs = 3000;
    m.watchdogMs = 4000;
    m.mapSlots = false;
    m.pumpAfterZeroValuePause = false;
    m.commitPauseSteps = 0;
    m.commitAwaitsReply = true;
    m.usesConfiguredPort = false;
    // One warning serves both ways of losing the link.
    const QString lost = QStringLiteral("与目标通信连接超时，已断开连接。");
    m.texts = {QStringLiteral("未连接"), QStringLiteral("连接成功"), QStringLiteral("型号不匹配"),
               lost, lost,
               QStringLiteral("发送: "), QStringLiteral("发送: FC 同步字"), QStringLiteral("接收: "),
               QString()};
    return m;
}

} // namespace console_compact

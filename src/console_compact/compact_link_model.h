#pragma once

#include "console_common/link_model.h"

namespace console_compact {

// The compact model's link: model byte 0x75, the caller's slot unchanged,
// 3 s heartbeat with a 4 s watchdog, always a sweep of COM1..COM12, an
// awaited commit, Chinese texts.
console::LinkModel compactLinkModel();

} // namespace console_compact

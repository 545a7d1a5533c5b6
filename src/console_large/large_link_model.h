#pragma once

#include "console_common/link_model.h"

namespace console_large {

// The large model's link: model byte 0x82, slot map, 1 s heartbeat with a
// 6.5 s watchdog, the configured port or a sweep, English texts.
console::LinkModel largeLinkModel();

} // namespace console_large

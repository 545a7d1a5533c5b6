#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::StartPanelDescription compactStartPanel() { return {}; }

} // namespace console_compact

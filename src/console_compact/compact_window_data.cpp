#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::WindowDesign compactWindowDesign() { return {}; }

} // namespace console_compact

#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::TableDescription compactMusicTable() { return {}; }
console::TableDescription compactMicTable() { return {}; }
console::EffectDescription compactEffectTable() { return {}; }

} // namespace console_compact

#pragma once

#include "console_common/model_description.h"

// The compact model's data, one part per file.
namespace console_compact {

console::TableDescription compactMusicTable();
console::TableDescription compactMicTable();
console::EffectDescription compactEffectTable();
console::StartPanelDescription compactStartPanel();
console::WindowDesign compactWindowDesign();
console::ProfileLayout compactProfileLayout();
console::WholeSetDescription compactWholeSet();

} // namespace console_compact

#pragma once

#include "console_common/model_description.h"

// The large model's data, one part per file.
namespace console_large {

console::TableDescription largeMusicTable();
console::TableDescription largeMicTable();
console::EffectDescription largeEffectTable();
console::StartPanelDescription largeStartPanel();
console::WindowDesign largeWindowDesign();
console::ProfileLayout largeProfileLayout();

} // namespace console_large

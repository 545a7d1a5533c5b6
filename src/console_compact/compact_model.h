#pragma once

#include "console_common/model_description.h"

namespace console_compact {

// The compact model ("NOX-7400PE"): its tables, presets, defaults, start
// panel, window design, profile layout and whole-set operations.
const console::ModelDescription &compactModel();

} // namespace console_compact

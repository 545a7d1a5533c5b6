#pragma once

#include "console_common/model_description.h"

namespace console_large {

// The large model ("Q-5"): its tables, presets, defaults, effect kinds,
// group mode, start panel and window design.
const console::ModelDescription &largeModel();

} // namespace console_large

#pragma once

#include "console_common/look_pictures.h"

namespace console_compact {

// The compact console's pictures, drawn by tools/picture_maker and compiled
// in as Qt resources (registered on first use): the background photograph
// (927 x 563), the header strips Picture1, Picture2, Picture3 and Picture5,
// and the window icon in three sizes. Look only.
console::LookPictures lookPictures();

} // namespace console_compact

#pragma once

#include "picture_set.h"

namespace picture_maker {

// The compact console's pictures: background, four header strips and the
// window icon.
PictureSet makeCompactConsolePictures();

} // namespace picture_maker

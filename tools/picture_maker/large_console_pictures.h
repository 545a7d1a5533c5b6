#pragma once

#include "picture_set.h"

namespace picture_maker {

// The large console's pictures: background, five header strips, the group
// strips B1 to B6, the normal-mode side panel and the window icon.
PictureSet makeLargeConsolePictures();

} // namespace picture_maker

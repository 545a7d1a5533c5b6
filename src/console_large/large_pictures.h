#pragma once

#include "console_common/look_pictures.h"

#include <QString>

namespace console_large {

// The large console's pictures, drawn by tools/picture_maker and compiled in
// as Qt resources (registered on first use). Look only: nothing depends on
// their pixels but the eye.
namespace pictures {

// The background photograph (1010 x 694), the header strips Picture1 to
// Picture5, the normal-mode side panel Picture8, the group panel Picture7 on
// group 1's strip, and the window icon in three sizes.
console::LookPictures lookPictures();

// The group strip "B1".."B6" with the button of group 0..5 lit, 60 x 473
// pixels at 32 bits; an empty path for any other group.
QString groupStrip(int group);

} // namespace pictures

} // namespace console_large

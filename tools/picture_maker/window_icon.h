#pragma once

#include <QImage>

namespace picture_maker {

// The window icon: three faders on a graphite tile, drawn for each size on
// its own pixel grid rather than scaled, so that the small ones stay sharp.
QImage drawWindowIcon(int size);

} // namespace picture_maker

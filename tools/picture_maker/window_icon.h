#pragma once

#include "picture_set.h"

#include <QImage>

namespace picture_maker {

// Where the icon's three knobs stand (0 top to 1 bottom of the travel) and
// which of them is amber: the consoles' icons differ only in these.
struct IconSpec
{
    double knobAt[3] = {0.70, 0.28, 0.52};
    int accentKnob = 1;
};

// The window icon: three faders on a graphite tile, drawn for each size on
// its own pixel grid rather than scaled, so that the small ones stay sharp.
QImage drawWindowIcon(int size, const IconSpec &spec = IconSpec());

// The icon at 16, 32 and 48 pixels into the set, as "icon<size>.png".
void addWindowIcons(PictureSet &set, const IconSpec &spec = IconSpec());

} // namespace picture_maker

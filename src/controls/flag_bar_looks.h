#pragma once

#include <QSize>

class QPainter;

namespace controls {

// The switch's two pictures (style 0): 56 x 23 pixels each.
QSize flagBarPictureSize();
// Off: grey knob with a ring at the left end; on: blue knob with a red bar
// at the right end; white track beside the knob.
void paintFlagBarPicture(QPainter &p, bool on);

} // namespace controls

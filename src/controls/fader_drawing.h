#pragma once

class QPainter;

namespace controls::fader {

// Paints the fader's track (ticks, groove), its knob and the frame of its
// value tip over the control's background. The labels are children and paint
// themselves on top.
void drawFader(QPainter &painter, bool tall, int knobY, bool hovered);

} // namespace controls::fader

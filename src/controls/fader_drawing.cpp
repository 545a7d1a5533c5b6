#include "controls/fader_drawing.h"

#include "controls/bgr_colour.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <array>

namespace controls::fader {

namespace {

constexpr unsigned kTickBase = 0x171A1F; // red rises by 4 a tick upwards
constexpr unsigned kGroove = 0x171A1F;
constexpr unsigned kKnobSide = 0x1B221F;
constexpr unsigned kFrameUpperLeft = 0x737373;
constexpr unsigned kFrameLowerRight = 0xDCDEDE;
constexpr unsigned kKnobHoverStripe = 0x00FFFF;
constexpr std::array<unsigned, 10> kKnobRows = {
    0x1B221F, 0x9E9D9B, 0x95918F, 0x1B221F, 0x389ACE,
    0x3993C3, 0x1B221F, 0x9E9D9B, 0x95918F, 0x1B221F};

// A horizontal or vertical line from a to b (a at the top or left) as the
// window system draws it: a 1-pixel line leaves its end point undrawn; a
// wider one covers both end points, flat-ended, with its width centred on
// the line (the odd pixel of an even width above or left of it).
void line(QPainter &p, QPoint a, QPoint b, int width, unsigned colour)
{
    const int before = width / 2;
    QRect r;
    if (a.y() == b.y()) {
        const int right = width == 1 ? b.x() - 1 : b.x();
        r = QRect(QPoint(a.x(), a.y() - before), QPoint(right, a.y() - before + width - 1));
    } else {
        const int bottom = width == 1 ? b.y() - 1 : b.y();
        r = QRect(QPoint(a.x() - before, a.y()), QPoint(a.x() - before + width - 1, bottom));
    }
    p.fillRect(r, bgrColour(colour));
}

} // namespace

void drawFader(QPainter &p, bool tall, int knobY, bool hovered)
{
    const int spacing = tall ? 7 : 6;
    for (int i = 0; i <= 10; ++i) {
        const int y = 28 + (11 - i) * spacing;
        const unsigned colour = kTickBase + 4u * static_cast<unsigned>(i);
        if (i % 5 == 0)
            line(p, {35, y}, {68, y}, 3, colour);
        else
            line(p, {36, y}, {67, y}, 1, colour);
    }

    line(p, {52, 33}, {52, tall ? 107 : 96}, 3, kGroove);

    for (int r = 0; r < 10; ++r) {
        const bool stripe = hovered && (r == 4 || r == 5);
        const int y = knobY - 5 + r;
        line(p, {35, y}, {68, y}, 1, stripe ? kKnobHoverStripe : kKnobRows[static_cast<std::size_t>(r)]);
    }
    line(p, {34, knobY - 5}, {34, knobY + 5}, 1, kKnobSide);
    line(p, {68, knobY - 5}, {68, knobY + 5}, 1, kKnobSide);

    line(p, {33, 14}, {33, 27}, 2, kFrameUpperLeft);
    line(p, {32, 14}, {70, 14}, 2, kFrameUpperLeft);
    line(p, {70, 14}, {70, 27}, 2, kFrameLowerRight);
    line(p, {32, 27}, {70, 27}, 2, kFrameLowerRight);
}

} // namespace controls::fader

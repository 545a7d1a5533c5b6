/*
 * Maps between the fader's Value and the y of its knob centre, and tests pointer positions against
 * the knob zone and the drag column. pixelsPerValue is computed per layout and passed to both
 * mapping functions, with kKnobTopY as the y of MaxValue.
 */
#include "controls/fader_geometry.h"

#include "platform/rounding.h"

namespace controls::fader {

float pixelsPerValue(bool tall, int maxValue)
{
    const double travel = tall ? kTravelTall : kTravelShort;
    return static_cast<float>(travel / maxValue);
}

int knobCentreY(float pixelsPerValue, int maxValue, int value)
{
    // Tall layout with MaxValue 40: 69/40 as a float is slightly above 1.725, so Value 20 gives
    // just over 70.5, which rounds to 71.
    const double y = static_cast<double>(pixelsPerValue) * (static_cast<double>(maxValue) - value)
        + kKnobTopY;
    return static_cast<int>(platform::roundHalfEven(y));
}

int valueAtY(float pixelsPerValue, int maxValue, double y)
{
    const double v = maxValue - (y - kKnobTopY) / static_cast<double>(pixelsPerValue);
    const long long n = platform::roundHalfEven(v);
    // A y above the travel gives more than maxValue and a y below it gives a negative value; both
    // are clamped.
    if (n > maxValue)
        return maxValue;
    if (n < 0)
        return 0;
    return static_cast<int>(n);
}

bool inKnobZone(const QPointF &p, int knobY)
{
    return p.x() >= kColumnLeft && p.x() <= kColumnRight
        && p.y() >= knobY - kKnobReach && p.y() <= knobY + kKnobReach;
}

bool inDragColumn(const QPointF &p, int height)
{
    return p.x() >= kColumnLeft && p.x() <= kColumnRight && p.y() >= 0 && p.y() <= height;
}

} // namespace controls::fader

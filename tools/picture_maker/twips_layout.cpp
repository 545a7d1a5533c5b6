/*
 * Converts twips to pixels in two ways: rounding to nearest for placed rectangles, and rounding
 * inward with ceil and floor for hot zones.
 */
#include "twips_layout.h"

#include "platform/rounding.h"

#include <cmath>

namespace picture_maker {

int toPixels(double twips)
{
    // Ties go to even: 22.5 twips (1.5 pixels) gives 2, and 37.5 twips (2.5 pixels) also gives 2.
    return static_cast<int>(platform::roundHalfEven(twips / kTwipsPerPixel));
}

QRect pixelRect(const TwipsPlace &place, QPoint containerOrigin)
{
    return QRect(containerOrigin.x() + toPixels(place.left), containerOrigin.y() + toPixels(place.top),
                 toPixels(place.width), toPixels(place.height));
}

// Bounds round inward: 20..50 twips gives pixels 2..3. A range with no pixel inside it, e.g.
// 20..25, gives last 1 below first 2.
PixelSpan zonePixels(double loTwips, double hiTwips)
{
    return {static_cast<int>(std::ceil(loTwips / kTwipsPerPixel)),
            static_cast<int>(std::floor(hiTwips / kTwipsPerPixel))};
}

QRect zoneRect(double x0, double x1, double y0, double y1)
{
    const PixelSpan xs = zonePixels(x0, x1);
    const PixelSpan ys = zonePixels(y0, y1);
    // A QRect built from two points includes both corners, so spans 2..3 give a width of 2.
    return QRect(QPoint(xs.first, ys.first), QPoint(xs.last, ys.last));
}

} // namespace picture_maker

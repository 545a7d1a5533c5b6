/*
 * Converts between twips and device pixels with the current screen service's twips per pixel. Each
 * call reads it again, so a replaced service takes effect at once.
 */
#include "platform/twips.h"

#include "platform/rounding.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"

namespace platform {

int twipsToPixelsX(double twips)
{
    // Halves round to even: at 15 twips per pixel, 22.5 twips gives 1.5 and then 2 pixels, while
    // 37.5 twips gives 2.5 and then 2.
    return static_cast<int>(roundHalfEven(twips / static_cast<double>(screen().twipsPerPixelX())));
}

int twipsToPixelsY(double twips)
{
    return static_cast<int>(roundHalfEven(twips / static_cast<double>(screen().twipsPerPixelY())));
}

double pixelsToTwipsX(double pixels)
{
    return pixels * static_cast<double>(screen().twipsPerPixelX());
}

double pixelsToTwipsY(double pixels)
{
    return pixels * static_cast<double>(screen().twipsPerPixelY());
}

} // namespace platform

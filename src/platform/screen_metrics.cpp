/*
 * Reads the primary screen's density and size and turns them into twips. A missing primary screen
 * gives 15 twips per pixel and a size of 0, so a start-up check passes the density test but then
 * finds the screen too small.
 */
#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
const QScreen *primary()
{
    return QGuiApplication::primaryScreen();
}

float twipsPerPixel(double logicalDpi, const QScreen *s)
{
    // Logical dpi times the device pixel ratio gives the real density: 96 × 1.25 = 120 dpi, so
    // 1440 / 120 = 12 twips per pixel; at 96 × 1.0 the result is exactly 15.
    const double realDpi = logicalDpi * s->devicePixelRatio();
    return static_cast<float>(1440.0 / realDpi);
}
} // namespace

float QtScreenMetrics::twipsPerPixelX() const
{
    const QScreen *s = primary();
    return s ? twipsPerPixel(s->logicalDotsPerInchX(), s) : 15.0f;
}

float QtScreenMetrics::twipsPerPixelY() const
{
    const QScreen *s = primary();
    return s ? twipsPerPixel(s->logicalDotsPerInchY(), s) : 15.0f;
}

float QtScreenMetrics::screenWidthTwips() const
{
    const QScreen *s = primary();
    if (!s)
        return 0.0f;
    // geometry() is in logical pixels; times the ratio it gives device pixels: 1536 × 1.25 = 1920,
    // then 1920 × 12 = 23040 twips.
    const double pixels = s->geometry().width() * s->devicePixelRatio();
    return static_cast<float>(pixels) * twipsPerPixelX();
}

float QtScreenMetrics::screenHeightTwips() const
{
    const QScreen *s = primary();
    if (!s)
        return 0.0f;
    const double pixels = s->geometry().height() * s->devicePixelRatio();
    return static_cast<float>(pixels) * twipsPerPixelY();
}

} // namespace platform

#pragma once

namespace platform {

// The primary screen in the units of the console's layout: twips (1440 per
// inch) and real device pixels.
class ScreenMetrics
{
public:
    virtual ~ScreenMetrics() = default;
    // Size of one device pixel in twips (1440 / real dots per inch).
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
    // The whole primary screen (not its work area), in twips.
    virtual float screenWidthTwips() const = 0;
    virtual float screenHeightTwips() const = 0;
};

// Reads the primary screen. Qt scales high-density screens: a 120-dpi screen
// reports 96 logical dpi with a device pixel ratio of 1.25, so the real
// density is the logical dpi times that ratio, and likewise the real size.
class QtScreenMetrics : public ScreenMetrics
{
public:
    float twipsPerPixelX() const override;
    float twipsPerPixelY() const override;
    float screenWidthTwips() const override;
    float screenHeightTwips() const override;
};

} // namespace platform

#pragma once

#include <QRect>
#include <QString>

namespace picture_maker {

// Window layouts are designed in twips; the pictures are drawn for 96 dots
// per inch, 15 twips per pixel.
constexpr double kTwipsPerPixel = 15.0;

// A place in twips as the window's design gives it, the way the window turns
// it into pixels: every coordinate separately, half to even.
int toPixels(double twips);

// A control's rectangle in window pixels. A control inside a frame is placed
// relative to the frame, so its pixel place is the frame's rounded place plus
// its own rounded offset, exactly as the window will compute it.
struct TwipsPlace
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
QRect pixelRect(const TwipsPlace &place, QPoint containerOrigin = QPoint());

// The pixels whose position in twips (pixel x 15) lies in lo..hi, bounds
// inclusive: the pixels of a hot zone that a pointer at that pixel hits.
struct PixelSpan
{
    int first = 0;
    int last = -1;
};
PixelSpan zonePixels(double loTwips, double hiTwips);
QRect zoneRect(double x0, double x1, double y0, double y1);

// A fader's knob spans pixels 34..68 of the control whatever its width, so
// its column's centre lies 51.5 pixels right of the fader's left edge.
constexpr double kFaderColumnCentre = 51.5;

} // namespace picture_maker

#pragma once

#include <QColor>

namespace controls {

// The window system's colour values are 0x00BBGGRR: red in the low byte.
inline QColor colourFromBgr(unsigned int bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace controls

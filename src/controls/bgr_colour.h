#pragma once

#include <QColor>
#include <QtGlobal>

namespace controls {

// The console's colours are written as 0x00BBGGRR numbers, red in the low byte.
inline QColor bgrColour(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace controls

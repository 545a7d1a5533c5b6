/*
 * Shrinks a font one pixel at a time from its present size until every text's advance fits its
 * room, stopping at 1 pixel.
 */
#include "console_common/fitting_font.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

namespace console {

QFont fittingFont(QFont font, const std::vector<std::pair<QString, int>> &textsAndRooms)
{
    int pixels = QFontInfo(font).pixelSize();
    // Fixing the pixel size first makes a point-sized font step in whole pixels.
    font.setPixelSize(pixels);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return std::all_of(textsAndRooms.begin(), textsAndRooms.end(), [&](const auto &t) {
            return metrics.horizontalAdvance(t.first) <= t.second;
        });
    };
    while (pixels > 1 && !fits())
        font.setPixelSize(--pixels);
    return font;
}

} // namespace console

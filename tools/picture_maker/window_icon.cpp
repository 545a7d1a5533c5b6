/*
 * Draws the window icon at a given size: an antialiased rounded graphite tile with three fader
 * columns drawn without antialiasing. The icon is added to a set at 16, 32 and 48 pixels.
 */
#include "window_icon.h"

#include "look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace picture_maker {

QImage drawWindowIcon(int size, const IconSpec &spec)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);

    // The tile.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = size / 6.0;
    QPainterPath tile;
    // Half-pixel coordinates put the one-pixel antialiased rim onto whole pixels.
    tile.addRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0x50, 0x54, 0x58));
    fill.setColorAt(1, QColor(0x22, 0x24, 0x26));
    p.fillPath(tile, fill);
    p.setPen(QPen(colours::keyRim, 1));
    p.drawPath(tile);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Three fader columns between margins of an eighth of the size.
    const int margin = size / 8;
    // At 32 pixels this gives margin 4, columns 8 wide, groove 2, a 6x4 knob and a travel from 5
    // to 27. At 16 pixels it gives margin 2, columns 4 wide, groove 2 and a 4x2 knob.
    const int column = (size - 2 * margin) / 3;
    const int groove = size <= 16 ? 2 : size / 16;
    const int knobW = size <= 16 ? 4 : column - 2;
    const int knobH = std::max(2, size / 8);
    const int top = margin + 1;
    const int bottom = size - margin - 1;
    for (int i = 0; i < 3; ++i) {
        const int centre = margin + i * column + column / 2;
        p.fillRect(QRect(centre - groove / 2, top, groove, bottom - top), colours::wellRim);
        // knobAt 0 puts the knob's top at top, and 1 puts its bottom at bottom. Example at size 32
        // with 0.28: 5 + lround(18 × 0.28 = 5.04) = 10.
        const int knobTop = top + static_cast<int>(std::lround((bottom - top - knobH) * spec.knobAt[i]));
        const QRect knob(centre - knobW / 2, knobTop, knobW, knobH);
        const QColor face = i == spec.accentKnob ? colours::accent : QColor(0xc4, 0xc6, 0xc8);
        p.fillRect(knob, face);
        // Only knobs at least 4 pixels high get a dark centre line: row 1 of a 4-high knob and row
        // 2 of a 5-high one.
        if (knobH >= 4)
            p.fillRect(QRect(knob.left(), knob.top() + knobH / 2 - 1 + knobH % 2, knob.width(), 1),
                       face.darker(170));
    }
    return img;
}

void addWindowIcons(PictureSet &set, const IconSpec &spec)
{
    for (int size : {16, 32, 48})
        set.pictures.append({QStringLiteral("icon%1.png").arg(size), drawWindowIcon(size, spec)});
}

} // namespace picture_maker

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace picture_maker {

// One palette for every picture: dark graphite, quiet panels in the colour
// of the faders and frames, light grey text and one amber accent taken from
// the fader knob.
namespace colours {
const QColor backdropTop(0x2c, 0x2f, 0x32);
const QColor backdropBottom(0x17, 0x18, 0x1a);
// The faders, frames, switches and option buttons paint 0x3F3F3D / 0x3D3F3F
// behind themselves; the panels match so that those controls blend in.
const QColor panel(0x3d, 0x3f, 0x3f);
const QColor panelHighlight(0x55, 0x58, 0x5a);
const QColor panelShadow(0x0f, 0x10, 0x11, 150);
const QColor engraveDark(0x2b, 0x2d, 0x2e);
const QColor engraveLight(0x4b, 0x4e, 0x4f);
const QColor caption(0x9a, 0x9f, 0xa4);
const QColor text(0xcc, 0xcf, 0xd2);
const QColor accent(0xd2, 0x9e, 0x3c);
const QColor accentText(0xf0, 0xd6, 0x9c);
const QColor keyTop(0x4c, 0x4f, 0x52);
const QColor keyBottom(0x35, 0x37, 0x3a);
const QColor keyRim(0x12, 0x13, 0x14);
const QColor keyShine(0x68, 0x6c, 0x70);
const QColor litTop(0x5a, 0x4b, 0x2e);
const QColor litBottom(0x3f, 0x35, 0x22);
const QColor wellFill(0x1d, 0x1f, 0x21);
const QColor wellRim(0x0c, 0x0d, 0x0e);
const QColor stripBand(0x2a, 0x2c, 0x2e);
const QColor stripSeparator(0x44, 0x47, 0x49);
} // namespace colours

// The system sans-serif at a pixel size, hinted for crisp small text.
QFont uiFont(int pixelSize, bool bold = false, qreal letterSpacing = 0);

// Text within a box; aligned as Qt aligns it, but never on a half pixel.
void drawText(QPainter &p, const QRectF &box, int alignment, const QString &text, const QFont &font,
              const QColor &colour);

// Text turned a quarter left (read from bottom to top), centred in the box.
void drawVerticalText(QPainter &p, const QRect &box, const QString &text, const QFont &font,
                      const QColor &colour);

// A raised key: something to click.
void drawKey(QPainter &p, const QRect &box, int radius);

// A lit key: the group that is chosen.
void drawLitKey(QPainter &p, const QRect &box, int radius);

// A sunken well with an amber lamp along its left edge: the mode in force,
// shown but not clickable.
void drawActiveWell(QPainter &p, const QRect &box, int radius);

} // namespace picture_maker

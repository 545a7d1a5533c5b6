/*
 * Paints the switch's 56 x 23 picture with antialiasing. The track is drawn first, then the knob
 * at the left or right end, then a bar or a ring at the knob's centre. save and restore leave the
 * caller's painter as it was.
 */
#include "controls/flag_bar_looks.h"

#include <QPainter>

namespace controls {

QSize flagBarPictureSize()
{
    return QSize(56, 23);
}

void paintFlagBarPicture(QPainter &p, bool on)
{
    const QSize size = flagBarPictureSize();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Half-pixel offsets put the 1-pixel outline on pixel centres; the track spans x 1.5 to 54.5
    // and y 3.5 to 19.5.
    const QRectF track(1.5, 3.5, size.width() - 3, size.height() - 7);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(track, 7, 7);

    const qreal knobWidth = 24;
    // When on, the knob spans x 31.5 to 55.5; when off, 0.5 to 24.5.
    const QRectF knob(on ? size.width() - knobWidth - 0.5 : 0.5, 0.5, knobWidth, size.height() - 1);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(on ? QColor(0x2A, 0x5C, 0xD6) : QColor(0x9A, 0x9A, 0x9A));
    p.drawRoundedRect(knob, 4, 4);

    const QPointF centre = knob.center();
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x20, 0x20));
        p.drawRect(QRectF(centre.x() - 1.5, centre.y() - 6, 3, 12));
    } else {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 5, 5);
    }
    p.restore();
}

} // namespace controls

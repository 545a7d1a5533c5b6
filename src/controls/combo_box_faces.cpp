/*
 * Draws the drop-down face from the origin at comboFaceSize's size; save and restore leave the
 * caller's painter state as it was.
 */
#include "controls/combo_box_faces.h"

#include <QPainter>
#include <QPolygonF>

namespace controls {

QSize comboFaceSize(bool small)
{
    return small ? QSize(70, 16) : QSize(70, 19);
}

void paintComboFace(QPainter &p, bool small, bool pressed)
{
    const QSize size = comboFaceSize(small);
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0x58, 0x58, 0x58));
    p.setPen(QColor(0x30, 0x30, 0x30));
    // Width and height less one keep the one-pixel outline inside the face.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));

    p.setRenderHint(QPainter::Antialiasing);
    // For the normal face, the arrow spans x 57.5 to 65.5 and y 7 to 12.
    const qreal right = size.width() - 4.5;
    const qreal mid = size.height() / 2.0;
    const QPolygonF arrow({QPointF(right - 8, mid - 2.5), QPointF(right, mid - 2.5),
                           QPointF(right - 4, mid + 2.5)});
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(pressed ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    p.drawPolygon(arrow);
    p.restore();
}

} // namespace controls

#include "controls/music_signs.h"

#include <QPolygonF>
#include <QTransform>

namespace controls {

namespace {

// Outlines on a grid 14 units tall, one unit a pixel on a 22-pixel face. All
// parts run clockwise so that, under the winding rule, overlaps stay filled.
constexpr qreal kDesignHeight = 14.0;
constexpr qreal kStem = 1.5;

// A bar from x0 to x1, thickness units thick, its top edge at yLeft on the
// left and rise units higher on the right.
QPolygonF bar(qreal x0, qreal x1, qreal yLeft, qreal rise, qreal thickness)
{
    return QPolygonF({QPointF(x0, yLeft), QPointF(x1, yLeft - rise), QPointF(x1, yLeft - rise + thickness),
                      QPointF(x0, yLeft + thickness), QPointF(x0, yLeft)});
}

QPainterPath flat()
{
    QPainterPath path;
    path.addRect(0, 0, kStem, kDesignHeight);
    // The belly: outer curve down to the stem's foot, inner curve back up.
    path.moveTo(kStem, 8.3);
    path.cubicTo(3.2, 6.6, 6.2, 6.4, 6.0, 8.8);
    path.cubicTo(5.8, 11.0, 3.5, 12.6, kStem, 14.0);
    path.lineTo(kStem, 12.2);
    path.cubicTo(3.0, 11.2, 4.4, 10.2, 4.4, 9.1);
    path.cubicTo(4.4, 7.9, 2.8, 8.5, kStem, 9.9);
    path.closeSubpath();
    return path;
}

QPainterPath natural()
{
    // The left stem rises above the bars, the right one hangs below them.
    // Turned half round about its centre the sign is itself.
    const qreal width = 7.0;
    QPainterPath path;
    path.addRect(0, 0, kStem, 11.25);
    path.addRect(width - kStem, 2.75, kStem, 11.25);
    path.addPolygon(bar(0, width, 4.25, 1.5, 1.75));
    path.addPolygon(bar(0, width, 9.5, 1.5, 1.75));
    return path;
}

QPainterPath sharp()
{
    // The right stem stands a unit higher; the bars reach past both stems.
    const qreal width = 8.0;
    QPainterPath path;
    path.addRect(1.5, 1.0, kStem, 13.0);
    path.addRect(5.0, 0.0, kStem, 13.0);
    path.addPolygon(bar(0, width, 4.5, 1.5, 2.0));
    path.addPolygon(bar(0, width, 9.5, 1.5, 2.0));
    return path;
}

} // namespace

std::optional<MusicSign> musicSignOf(QChar c)
{
    switch (c.unicode()) {
    case 0x266D:
        return MusicSign::Flat;
    case 0x266E:
        return MusicSign::Natural;
    case 0x266F:
        return MusicSign::Sharp;
    default:
        return std::nullopt;
    }
}

QPainterPath musicSignPath(MusicSign sign, qreal height)
{
    QPainterPath path;
    switch (sign) {
    case MusicSign::Flat:
        path = flat();
        break;
    case MusicSign::Natural:
        path = natural();
        break;
    case MusicSign::Sharp:
        path = sharp();
        break;
    }
    const qreal scale = height / kDesignHeight;
    QPainterPath scaled = QTransform::fromScale(scale, scale).map(path);
    scaled.setFillRule(Qt::WindingFill);
    return scaled;
}

} // namespace controls

#include "control_places.h"

#include "look.h"

namespace picture_maker {

QColor bgr(quint32 v)
{
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

QPoint origin(const TwipsPlace &frame)
{
    return pixelRect(frame).topLeft();
}

ControlPlace control(const QString &name, const TwipsPlace &place, QPoint container)
{
    ControlPlace c;
    c.name = name;
    c.rect = pixelRect(place, container);
    return c;
}

ControlPlace fader(const QString &name, const TwipsPlace &place, QPoint container, int layer)
{
    ControlPlace c = control(name, place, container);
    c.fill = colours::panel;
    c.fader = true;
    c.onlyLayer = layer;
    return c;
}

ControlPlace labelled(ControlPlace c, const QColor &fill, const QString &text, const QColor &textColour)
{
    c.fill = fill;
    c.text = text;
    c.textColour = textColour;
    return c;
}

} // namespace picture_maker

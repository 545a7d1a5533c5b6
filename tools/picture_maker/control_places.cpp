/*
 * Builds the ControlPlace records and control-array looks that the console picture sets use for
 * mock-ups and layout checks. control() turns a twips place into a pixel rect relative to a
 * container, and fader() and labelled() add fill, text and layer to that result. controlArray()
 * names each element "array(i)" and gives the lit look to one index.
 */
#include "control_places.h"

#include "look.h"

namespace picture_maker {

QColor bgr(quint32 v)
{
    // The low byte is red: bgr(0x71DDC0) gives red 0xC0, green 0xDD and blue 0x71.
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
    // A fader takes the panel colour as its fill, and its onlyLayer of -1 means it is shown in
    // every layer.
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

ArrayLook optionLook(int lit)
{
    return {QColor(0xf0, 0xf0, 0xf0), Qt::gray, lit, QColor(0xff, 0xf0, 0x60), Qt::red};
}

ArrayLook panelButtonLook()
{
    return {Qt::black, Qt::white};
}

ArrayLook imageButtonLook()
{
    return {QColor(0x48, 0x4a, 0x4c), QColor(0xbc, 0xc0, 0xc3)};
}

QList<ControlPlace> controlArray(const QString &array, const QList<QPointF> &places, QSizeF size,
                                 const QStringList &texts, const ArrayLook &look)
{
    QList<ControlPlace> cs;
    for (int i = 0; i < places.size(); ++i) {
        // When look.lit is -1, no index matches, so every element takes the plain look.
        // texts.value(i) gives an empty string past the end of the list.
        const bool lit = i == look.lit;
        cs << labelled(control(QStringLiteral("%1(%2)").arg(array).arg(i),
                               {places[i].x(), places[i].y(), size.width(), size.height()}),
                       lit ? look.litFill : look.fill, texts.value(i), lit ? look.litTextColour : look.textColour);
    }
    return cs;
}

} // namespace picture_maker

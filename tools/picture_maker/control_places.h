#pragma once

#include "picture_set.h"
#include "twips_layout.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace picture_maker {

// A colour as the window's design gives it, 0x00BBGGRR.
QColor bgr(quint32 v);

// A frame's top-left corner in window pixels: the origin of its controls.
QPoint origin(const TwipsPlace &frame);

// A control at its design or load place, relative to the window or, with a
// container, to the frame that holds it.
ControlPlace control(const QString &name, const TwipsPlace &place, QPoint container = QPoint());

// A fader with its stand-in, shown in one mock-up layer or (-1) in all.
ControlPlace fader(const QString &name, const TwipsPlace &place, QPoint container, int layer);

// A control with a fill and a text of its own in the mock-up.
ControlPlace labelled(ControlPlace c, const QColor &fill, const QString &text, const QColor &textColour);

// The mock-up look of a control array's elements: all alike, or one of them
// (lit, when not -1) in a look of its own, as a chosen option button.
struct ArrayLook
{
    QColor fill;
    QColor textColour;
    int lit = -1;
    QColor litFill = QColor();
    QColor litTextColour = QColor();
};

// Option buttons with the chosen one lit; the MUTE, LOCK and reset buttons;
// the image buttons.
ArrayLook optionLook(int lit);
ArrayLook panelButtonLook();
ArrayLook imageButtonLook();

// The elements 0.. of a control array, "array(i)" at places[i] in twips
// relative to the window, all of one size, with texts[i].
QList<ControlPlace> controlArray(const QString &array, const QList<QPointF> &places, QSizeF size,
                                 const QStringList &texts, const ArrayLook &look);

} // namespace picture_maker

#pragma once

#include "picture_set.h"
#include "twips_layout.h"

#include <QColor>
#include <QPoint>
#include <QString>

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

} // namespace picture_maker

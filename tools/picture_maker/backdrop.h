#pragma once

#include "picture_set.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace picture_maker {

// A quiet panel behind one group of controls, in window pixels. An engraved
// rule across it at headerRule (when not -1) parts the group's header (its
// preset list and captions) from its faders.
struct Panel
{
    QRect rect;
    int headerRule = -1;
};

// A caption painted on the backdrop, for a control that has no text of its own.
struct Caption
{
    QString text;
    QRect box;
    int alignment = 0;
};

// Everything a console's background photograph shows, as data.
struct BackdropSpec
{
    QSize size;
    QList<Panel> panels;
    QList<QLine> rules;
    QList<Caption> captions;
    // Fixes the brushed texture, so that the same data gives the same file.
    quint32 seed = 1;
};

QImage drawBackdrop(const BackdropSpec &spec);

// Draws the backdrop as the set's background picture and notes its panels
// and captions for the layout check; returns the picture.
QImage addBackdrop(PictureSet &set, const BackdropSpec &spec);

} // namespace picture_maker

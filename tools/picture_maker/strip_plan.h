#pragma once

#include "header_strip.h"
#include "picture_set.h"
#include "twips_layout.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace picture_maker {

// Where a header strip stands and where the faders it titles stand: the
// titles are centred over the faders' knob columns, worked out from the
// places the window's load and page routines give, so that the strip lines
// up with the faders exactly as the window rounds them.
struct StripPlan
{
    QString name;
    int width;
    TwipsPlace place;        // relative to the window
    QPoint faderOrigin;      // the faders' container in window pixels
    double firstFaderLeft;   // twips within the container
    double faderStep;
    QStringList titles;
};

StripSpec stripSpec(const StripPlan &plan);

// The strip's top-left corner in window pixels.
QPoint stripPlace(const StripPlan &plan);

// Draws the strip into the set as "<name>.png", with any title that does not
// fit noted among the set's problems; returns the file name.
QString addHeaderStrip(PictureSet &set, const StripPlan &plan);

} // namespace picture_maker

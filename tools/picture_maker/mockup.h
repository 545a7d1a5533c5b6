#pragma once

#include "picture_set.h"

#include <QImage>

namespace picture_maker {

// The background with the pictures placed where the window puts them and
// rough stand-ins for the controls, cut to the window's client area: for
// checking the alignment by eye. With outlines, every control's rectangle is
// outlined too.
QImage composeMockup(const PictureSet &set, int layer, bool outlines);

// The set's small pictures side by side, enlarged pixel for pixel, on a
// neutral grey: for judging small text and hot-zone edges.
QImage composeProofSheet(const PictureSet &set, int zoom);

} // namespace picture_maker

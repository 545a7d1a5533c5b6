#pragma once

#include <QSize>

class QPainter;

namespace controls {

// The image button's six faces, drawn by the program: style 0 is a pill of
// 63 x 26 pixels, style 1 a rounded rectangle of 43 x 23, each with a normal,
// a hover and a pressed look. Picture number = 3 x style + look.
enum ImageButtonLook { LookNormal = 0, LookHover = 1, LookPressed = 2 };

constexpr int kImageButtonStyles = 2;

bool imageButtonHasStyle(int style);
// The size of the style's pictures; empty for a style without pictures.
QSize imageButtonPictureSize(int style);
// Paints picture number picture at (0, 0); nothing for a number without one.
void paintImageButtonPicture(QPainter &painter, int picture);

} // namespace controls

#pragma once

#include <QSize>

class QPainter;

namespace controls {

// The drop-down control's face pictures: 70 x 19 pixels normal, 70 x 16 small.
QSize comboFaceSize(bool small);
// A grey field with a white down arrow at its right end: hollow at rest,
// filled while the face is pressed.
void paintComboFace(QPainter &p, bool small, bool pressed);

} // namespace controls

#pragma once

#include "picture_set.h"

#include <QStringList>

namespace picture_maker {

// A panel edge must not cut through a control, and a caption painted on the
// backdrop must not hide under one.
QStringList layoutProblems(const PictureSet &set);

} // namespace picture_maker

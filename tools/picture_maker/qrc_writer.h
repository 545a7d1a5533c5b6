#pragma once

#include "picture_set.h"

#include <QString>

namespace picture_maker {

// The resource file that lists a set's pictures under its prefix, with a
// note of the command that wrote it.
QString qrcText(const PictureSet &set, const QString &command);

} // namespace picture_maker

#pragma once

#include <QChar>
#include <QPainterPath>

#include <optional>

namespace controls {

// The accidentals of the key-shift faces, drawn as outlines rather than text:
// few fonts carry these characters, and the fallbacks range from a hairline to
// a bitmap, so a face would read differently on every machine.
enum class MusicSign { Flat, Natural, Sharp };

// The sign a character stands for (U+266D, U+266E, U+266F), if any.
std::optional<MusicSign> musicSignOf(QChar c);

// The sign's outline, its top-left corner at (0, 0), scaled to the given
// height; the stems are upright, the bars rise to the right.
QPainterPath musicSignPath(MusicSign sign, qreal height);

} // namespace controls

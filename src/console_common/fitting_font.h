#pragma once

#include <QFont>
#include <QString>

#include <utility>
#include <vector>

namespace console {

// The font at the largest pixel size, at most its present one, in which
// every text fits its room (pixels, by its advance).
QFont fittingFont(QFont font, const std::vector<std::pair<QString, int>> &textsAndRooms);

} // namespace console

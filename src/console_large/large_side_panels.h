#pragma once

#include <QPoint>
#include <QStringList>

namespace console_large {

// The side panels' hot zones. Points are twips relative to the panel; every
// bound is inclusive.
namespace side_panels {

// Picture7, the group strip: -1 for the normal-mode tab, the group 0..5 of
// the first button that holds the point (tops: the buttons' top edges, read
// as numbers), or -2 for no zone.
constexpr int kNormalZone = -1;
constexpr int kNoZone = -2;
int groupStripZone(const QPoint &twips, const QStringList &tops);

// Picture8, the normal-mode panel: its group-mode tab.
bool inGroupModeZone(const QPoint &twips);

} // namespace side_panels

} // namespace console_large

/*
 * Describes the large console's start panel. For music, microphone and effect it gives the top
 * mode, the mode captions, the reset minimum and three row tops, then the volume and group limits.
 * placeStartPanel and addStartLabels then fill in the placed controls.
 */
#include "console_large/large_model_parts.h"

#include "console_common/design_shorthands.h"

namespace console_large {

console::StartPanelDescription largeStartPanel()
{
    console::StartPanelDescription d;
    // Music, microphone, effect: mode range, mode captions, reset Min, row tops.
    d.channels[0] = {5, {{0, QStringLiteral("MUS")}}, QStringLiteral("20"), {1515, 2040, 2520}};
    // Each channel's rows sit 2400 below the previous channel's: 1515 + 2400 = 3915, and 3915 +
    // 2400 = 6315 for the effect.
    d.channels[1] = {5, {{0, QStringLiteral("MIC")}}, QStringLiteral("25"), {3915, 4440, 4920}};
    // Effect modes 0..3 are KTV1..KTV4, 4..7 EFF1..EFF4.
    d.channels[2] = {7, {{0, QStringLiteral("KTV")}, {4, QStringLiteral("EFF")}},
                     QStringLiteral("30"), {6315, 6840, 7320}};
    d.volumeMax = 80;
    d.designMax = 80;
    d.defaultMax = QStringLiteral("80");
    d.groupSpins = {9, 12, 15};
    d.groupMax = 5;
    d.groupPrefix = QStringLiteral("GRP");

    console::placeStartPanel(d, 14010, 14565);
    console::addStartLabels(d, {QStringLiteral(" Min"), QStringLiteral(" Max"), QStringLiteral("Mode")},
                            13575, QStringLiteral("Start"), 14025, {1260, 3640, 6040});
    return d;
}

} // namespace console_large

#include "console_compact/compact_model_parts.h"

#include "console_common/design_shorthands.h"

namespace console_compact {

console::StartPanelDescription compactStartPanel()
{
    console::StartPanelDescription d;
    // Music, microphone, effect: mode range, mode captions, reset Min, row tops.
    d.channels[0] = {5, {{0, QStringLiteral("MUS")}}, QStringLiteral("20"), {1335, 1740, 2130}};
    d.channels[1] = {5, {{0, QStringLiteral("MIC")}}, QStringLiteral("30"), {3345, 3750, 4140}};
    // The mode spin reaches EFF8 though the effect list offers EFF1..EFF6.
    d.channels[2] = {7, {{0, QStringLiteral("EFF")}}, QStringLiteral("36"), {5325, 5700, 6090}};
    // Min and Max 0..80, Max 80 at design; no start group.
    console::placeStartPanel(d, 12780, 13330);
    console::addStartLabels(d, {QStringLiteral("最小"), QStringLiteral("最大"), QStringLiteral("模式")},
                            12345, QStringLiteral("开机"), 12780, {1080, 3120, 5100});
    return d;
}

} // namespace console_compact

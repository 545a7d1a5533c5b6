#include "console_large/large_model_parts.h"

namespace console_large {

console::StartPanelDescription largeStartPanel()
{
    console::StartPanelDescription d;
    // Music, microphone, effect: mode range, mode captions, reset Min, row tops.
    d.channels[0] = {5, {{0, QStringLiteral("MUS")}}, QStringLiteral("20"), {1515, 2040, 2520}};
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

    d.boxLeft = 14010;
    d.spinLeft = 14565;
    d.boxWidth = 520;
    d.boxHeight = 270;
    d.spinWidth = 200;
    d.spinHeight = 280;
    d.boxBackColour = 0x0071DDC0;
    d.maxLength = 2;

    const QString rowCaptions[3] = {QStringLiteral(" Min"), QStringLiteral(" Max"),
                                    QStringLiteral("Mode")};
    const int startTops[3] = {1260, 3640, 6040};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            d.labels.push_back({console::element(QStringLiteral("Label1"), 3 * c + r), rowCaptions[r],
                                13575, d.channels[static_cast<size_t>(c)].rowTops[static_cast<size_t>(r)],
                                975, 255});
        }
    }
    for (int c = 0; c < 3; ++c) {
        d.labels.push_back({console::element(QStringLiteral("Label2"), c), QStringLiteral("Start"),
                            14025, startTops[c], 975, 255});
    }
    return d;
}

} // namespace console_large

#include "console_compact/compact_model_parts.h"

#include "console_common/design_shorthands.h"

#include <tuple>

namespace console_compact {

using console::faderParam;
using console::ParamSpec;
using console::ScaleTexts;

namespace {

const ScaleTexts kLowCutScale{QStringLiteral("150Hz"), QString(), QStringLiteral("20Hz")};
const ScaleTexts kVolumeScale{QStringLiteral("80"), QString(), QStringLiteral("0")};
const ScaleTexts kCutOffScale{QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("OFF")};
const ScaleTexts kTimeScale{QStringLiteral("25.4"), QString(), QStringLiteral("0.0")};

// Seven graphic equaliser bands on faders from..from + 6 at addresses 0..6:
// 10 is 0 dB, 0 is -10 dB, 20 is +10 dB.
void addBands(std::vector<ParamSpec> &params, const QString &array, int from, const QString &top)
{
    const ScaleTexts scale{QStringLiteral("+10"), QStringLiteral("0"), QStringLiteral("-10")};
    const QString titles[7] = {QStringLiteral("57Hz"), QStringLiteral("134Hz"),
                               QStringLiteral("400Hz"), QStringLiteral("1KHz"),
                               QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"), top};
    for (int b = 0; b < 7; ++b)
        params.push_back(faderParam(array, from + b, titles[b], b, 20, 6, scale, 10));
}

} // namespace

console::TableDescription compactMusicTable()
{
    const QString a = QStringLiteral("C_ScrollBar7");
    console::TableDescription t{0, 14, {}, {}}; // presets 0..13
    addBands(t.params, a, 0, QStringLiteral("16KHz"));
    const ScaleTexts subFreq{QStringLiteral("230Hz"), QString(), QStringLiteral("20Hz")};
    const ScaleTexts limit{QStringLiteral("2V"), QStringLiteral("1.2V"), QStringLiteral("OFF")};
    t.params.insert(t.params.end(), {
        // Address 29 belongs to OUT LIMIT: sharing it would make every push
        // and Upload write two values to one parameter, and a Read copy one
        // byte into both. The low cut sits at 7, as on the large model's
        // music channel and this model's microphone channel.
        faderParam(a, 7, QStringLiteral("MUC LowCut"), 7, 13, 8, kLowCutScale, 6),
        faderParam(a, 8, QStringLiteral("C MUC VOL"), 17, 80, 0, kVolumeScale, 80),
        faderParam(a, 9, QStringLiteral("C MIC VOL"), 18, 80, 0, kVolumeScale, 80),
        faderParam(a, 10, QStringLiteral("SUB FREQ"), 27, 21, 8, subFreq, 21),
        faderParam(a, 11, QStringLiteral("SUB MicOn Vol"), 25, 80, 0, kVolumeScale, 30),
        faderParam(a, 12, QStringLiteral("SUB VOL"), 26, 80, 0, kVolumeScale, 30),
        faderParam(a, 13, QStringLiteral("OUT LIMIT"), 29, 6, 9, limit, 1),
        console::switchParam(QStringLiteral("C_FlagBar2"), 21), // EFF In C
        console::switchParam(QStringLiteral("C_FlagBar3"), 28), // SUB Invert
    });
    return t;
}

console::TableDescription compactMicTable()
{
    const QString a = QStringLiteral("C_ScrollBar1");
    console::TableDescription t{0, 14, {}, {}}; // presets 0..13
    t.params.push_back(faderParam(a, 0, QStringLiteral("MIC LowCut"), 7, 13, 8, kLowCutScale, 6));
    addBands(t.params, a, 1, QStringLiteral("10KHz"));
    t.params.push_back(faderParam(a, 8, QStringLiteral("MIC H_Curve"), 8, 3, 16,
                                  {QStringLiteral("0dB"), QString(), QStringLiteral("-3dB")}, 3));
    // MIC1 and MIC2 start with the 57Hz band at -3 dB, MIC2 also with a
    // lower low cut.
    t.defaultOverrides = {{0, 1, 7}, {1, 1, 7}, {1, 0, 3}};
    return t;
}

console::EffectDescription compactEffectTable()
{
    const QString a = QStringLiteral("C_ScrollBar2");
    console::EffectDescription e{20, 14, 9, {}, {}, {}}; // presets 20..33, nine cells

    // One layout for every preset: title, address, maximum, tip type, scale.
    const std::tuple<const char *, int, int, int, ScaleTexts> positions[] = {
        {"Echo Mode", 30, 1, 10, {QStringLiteral("Stereo"), QString(), QStringLiteral("Mono")}},
        {"Echo L_Cut", 31, 8, 11, kCutOffScale},
        {"Echo Dly", 80, 27, 12, {QStringLiteral("256"), QString(), QStringLiteral("13")}},
        {"Echo Rep", 82, 127, 0, {QStringLiteral("127"), QString(), QStringLiteral("0")}},
        {"Echo Vol", 98, 80, 0, kVolumeScale},
        {"Rev Vol", 198, 80, 0, kVolumeScale},
        {"Rev L_Cut", 140, 8, 11, kCutOffScale},
        {"Rev Time", 120, 127, 13, kTimeScale},
        {"Rev Dly", 180, 127, 14, kTimeScale},
    };
    console::EffectKindDescription only;
    for (const auto &[title, address, max, tip, scale] : positions) {
        only.positions.push_back(faderParam(a, static_cast<int>(only.positions.size()),
                                            QString::fromLatin1(title), address, max, tip, scale));
    }
    e.kinds = {only};
    e.rows = {{QStringLiteral("EFF"), {0, 8, 19, 80, 60, 30, 8, 60, 40}}};
    for (int p = e.firstPreset; p < e.firstPreset + e.presetCount; ++p) {
        console::EffectPresetDescription d;
        d.preset = p;
        d.kind = 0;
        d.defaultRow = 0;
        e.presets.push_back(d);
    }
    return e;
}

} // namespace console_compact

/*
 * Describes the large console's three parameter tables: music, microphone and effect. The music
 * and microphone tables give a preset range and one entry per control, tying a fader or switch by
 * name and index to a title, numbers and a scale. The effect table instead splits its faders into
 * two kinds and gives rows of stored values. It then maps each of its fourteen presets either to a
 * kind and a row or to a group. The scale texts are shared top, middle and bottom captions.
 */
#include "console_large/large_model_parts.h"

#include "console_common/design_shorthands.h"

namespace console_large {

using console::faderParam;
using console::ParamSpec;
using console::ScaleTexts;

namespace {

// Graphic equaliser bands: 20 is 0 dB, 0 is -10 dB, 40 is +10 dB.
const ScaleTexts kEqScale{QStringLiteral("+10"), QStringLiteral("0"), QStringLiteral("-10")};
// Only top and bottom captions; the middle one is empty.
const ScaleTexts kLowCutScale{QStringLiteral("230Hz"), QString(), QStringLiteral("20Hz")};
// Faders using this scale take 80 as their top number, matching the top caption.
const ScaleTexts kVolumeScale{QStringLiteral("80"), QString(), QStringLiteral("0")};
const ScaleTexts kHundredScale{QStringLiteral("100"), QString(), QStringLiteral("0")};
const ScaleTexts kRepeatScale{QStringLiteral("15"), QString(), QStringLiteral("0")};

} // namespace

// Music table: presets 0..11, faders 0..10 of C_ScrollBar7 and the invert switch. That makes
// twelve parameters, the count the profile layout gives Music.
console::TableDescription largeMusicTable()
{
    const QString a = QStringLiteral("C_ScrollBar7");
    console::TableDescription t;
    t.firstPreset = 0;
    t.presetCount = 12;
    // The seven bands take 40 steps and end in 20, the 0 dB point of kEqScale. The low cut and
    // subwoofer faders use other numbers.
    t.params = {
        faderParam(a, 0, QStringLiteral("MUC LowCut"), 7, 21, 8, kLowCutScale, 0),
        faderParam(a, 1, QStringLiteral("57Hz"), 0, 40, 20, kEqScale, 20),
        faderParam(a, 2, QStringLiteral("134Hz"), 1, 40, 20, kEqScale, 20),
        faderParam(a, 3, QStringLiteral("400Hz"), 2, 40, 20, kEqScale, 20),
        faderParam(a, 4, QStringLiteral("1KHz"), 3, 40, 20, kEqScale, 20),
        faderParam(a, 5, QStringLiteral("2.5KHz"), 4, 40, 20, kEqScale, 20),
        faderParam(a, 6, QStringLiteral("6.3KHz"), 5, 40, 20, kEqScale, 20),
        faderParam(a, 7, QStringLiteral("16KHz"), 6, 40, 20, kEqScale, 20),
        faderParam(a, 8, QStringLiteral("SUB FREQ"), 27, 21, 8, kLowCutScale, 7),
        faderParam(a, 9, QStringLiteral("SUB MicOn Vol"), 25, 80, 0, kVolumeScale, 50),
        faderParam(a, 10, QStringLiteral("SUB VOL"), 26, 80, 0, kVolumeScale, 80),
    };
    // Pushed after the fader list, so it is parameter eleven, the twelfth entry.
    t.params.push_back(console::switchParam(QStringLiteral("C_FlagBar3"), 28)); // SUB Invert
    return t;
}

// Microphone table: twelve presets, faders 0..8 of C_ScrollBar1, and no switch.
console::TableDescription largeMicTable()
{
    const QString a = QStringLiteral("C_ScrollBar1");
    console::TableDescription t;
    t.firstPreset = 0;
    t.presetCount = 12;
    // The 57Hz band ends in 16 where the other bands end in 20, the scale's 0 dB point.
    t.params = {
        faderParam(a, 0, QStringLiteral("MIC LowCut"), 7, 13, 8,
                   {QStringLiteral("150Hz"), QString(), QStringLiteral("20Hz")}, 6),
        faderParam(a, 1, QStringLiteral("57Hz"), 0, 40, 20, kEqScale, 16),
        faderParam(a, 2, QStringLiteral("134Hz"), 1, 40, 20, kEqScale, 20),
        faderParam(a, 3, QStringLiteral("400Hz"), 2, 40, 20, kEqScale, 20),
        faderParam(a, 4, QStringLiteral("1KHz"), 3, 40, 20, kEqScale, 20),
        faderParam(a, 5, QStringLiteral("2.5KHz"), 4, 40, 20, kEqScale, 20),
        faderParam(a, 6, QStringLiteral("6.3KHz"), 5, 40, 20, kEqScale, 20),
        faderParam(a, 7, QStringLiteral("10KHz"), 6, 40, 20, kEqScale, 20),
        faderParam(a, 8, QStringLiteral("MIC H_Curve"), 8, 6, 19,
                   {QStringLiteral("3dB"), QString(), QStringLiteral("0dB")}, 0),
    };
    return t;
}

// Effect table: fourteen presets spread over two fader kinds, stored rows of values, and the
// preset map.
console::EffectDescription largeEffectTable()
{
    console::EffectDescription e;
    e.firstPreset = 0;
    e.presetCount = 14;
    // Eight is the larger kind's position count: echo fills positions 0..7, while reverb fills
    // only 0..6.
    e.width = 8;

    // Kind 0, echo A/B: positions 0..7.
    const QString k0 = QStringLiteral("C_ScrollBar3");
    console::EffectKindDescription echo;
    echo.positions = {
        faderParam(k0, 0, QStringLiteral("ECHO-A DLY"), 80, 15, 1,
                   {QStringLiteral("196ms"), QString(), QStringLiteral("12ms")}),
        faderParam(k0, 1, QStringLiteral("ECHO-A REP"), 82, 15, 0, kRepeatScale),
        faderParam(k0, 2, QStringLiteral("Echo-A Vol"), 98, 80, 0, kVolumeScale),
        faderParam(k0, 3, QStringLiteral("Echo-B Vol"), 99, 80, 0, kVolumeScale),
        faderParam(k0, 4, QStringLiteral("Echo-B H_Cut"), 10, 100, 0, kHundredScale),
        faderParam(k0, 5, QStringLiteral("Echo-B L&R"), 85, 127, 0,
                   {QStringLiteral("127"), QString(), QStringLiteral("0")}),
        faderParam(k0, 6, QStringLiteral("ECHO-B REP"), 83, 100, 0, kHundredScale),
        faderParam(k0, 7, QStringLiteral("ECHO-B DLY"), 81, 127, 4,
                   {QStringLiteral("381ms"), QString(), QStringLiteral("0ms")}),
    };
    // Index into e.rows below: 0 is row A, the first of this kind's two rows.
    echo.groupDefaultRow = 0; // row A

    // Kind 1, echo and reverb: positions 0..6; position 7 holds nothing.
    const QString k1 = QStringLiteral("C_ScrollBar2");
    console::EffectKindDescription reverb;
    // The first two entries carry the echo kind's numbers 80 and 82, but their captions have no ms
    // unit.
    reverb.positions = {
        faderParam(k1, 0, QStringLiteral("ECHO-A DLY"), 80, 15, 1,
                   {QStringLiteral("196"), QString(), QStringLiteral("12")}),
        faderParam(k1, 1, QStringLiteral("ECHO-A REP"), 82, 15, 0, kRepeatScale),
        faderParam(k1, 2, QStringLiteral("ECHO VOL"), 98, 80, 0, kVolumeScale),
        faderParam(k1, 3, QStringLiteral("REV VOL"), 199, 80, 0, kVolumeScale),
        // Packed decimal: 0x35 is 3.5 s.
        faderParam(k1, 4, QStringLiteral("REV Time"), 130, 100, 22,
                   {QStringLiteral("10.0s"), QString(), QStringLiteral("0.0s")}),
        faderParam(k1, 5, QStringLiteral("REV DLY"), 181, 20, 14,
                   {QStringLiteral("40ms"), QString(), QStringLiteral("0ms")}),
        faderParam(k1, 6, QStringLiteral("REV H_CUT"), 110, 100, 0, kHundredScale),
    };
    // Index 2 in e.rows is row C, the first of this kind's rows.
    reverb.groupDefaultRow = 2; // row C
    // A kind number is its position in this list, so 0 is echo and 1 is reverb, as the presets'
    // kind field uses.
    e.kinds = {echo, reverb};

    // Rows A and B are kind 0's, C and D kind 1's; REV Time in packed decimal.
    e.rows = {
        {QStringLiteral("A"), {14, 5, 40, 60, 0, 63, 75, 63}},
        {QStringLiteral("B"), {14, 6, 40, 55, 50, 63, 68, 66}},
        {QStringLiteral("C"), {14, 6, 40, 50, 0x35, 5, 0}},
        {QStringLiteral("D"), {14, 6, 40, 50, 0x38, 5, 50}},
    };

    // KTV1..KTV4 (kind 0), EFF1..EFF4 (kind 1); KTV3, KTV4, EFF3 and EFF4
    // carry their rows and are not editable.
    const int rows[8] = {0, 1, 0, 1, 2, 3, 2, 3};
    // Traced: KTV1 takes row A, KTV2 B, KTV3 A (locked), KTV4 B (locked), EFF1 C, EFF2 D, EFF3 C
    // (locked) and EFF4 D (locked).
    for (int p = 0; p < 8; ++p) {
        console::EffectPresetDescription d;
        d.preset = p;
        d.kind = p < 4 ? 0 : 1;
        d.defaultRow = rows[p];
        d.locked = p == 2 || p == 3 || p == 6 || p == 7;
        e.presets.push_back(d);
    }
    // Presets 8..13 each belong to one of groups 0..5, and their kind and row are not set here. 8
    // presets plus 6 gives the presetCount of 14.
    for (int g = 0; g < 6; ++g) {
        console::EffectPresetDescription d;
        d.preset = 8 + g;
        d.group = g;
        e.presets.push_back(d);
    }
    return e;
}

} // namespace console_large

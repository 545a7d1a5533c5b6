#include "console_compact/compact_model.h"

#include "console_common/design_shorthands.h"
#include "console_compact/compact_model_parts.h"

namespace console_compact {

namespace {

// Input BGM; EX off and FBX on (the large model's opposites); MUTE and LOCK
// off. Logical values, whatever a switch pictures.
std::vector<console::ControlSetting> resetSettings()
{
    const QString input = QStringLiteral("C_OptionEx2");
    const QString muteLock = QStringLiteral("C_OptionEx3");
    return {{console::element(input, 0), false},   {console::element(input, 1), true},
            {console::element(input, 2), false},   {console::single(QStringLiteral("C_FlagBar1")), false},
            {console::single(QStringLiteral("C_FlagBar4")), true},
            {console::element(muteLock, 0), false}, {console::element(muteLock, 1), false}};
}

// MUSIC1..6 and MIC1..6 name presets 0..5, EFF1..6 the effect table's first
// six presets.
console::PresetLists presetLists(int firstEffectPreset)
{
    return {console::numberedEntries(QStringLiteral("MUSIC"), 6, 0),
            console::numberedEntries(QStringLiteral("MIC"), 6, 0),
            console::numberedEntries(QStringLiteral("EFF"), 6, firstEffectPreset)};
}

} // namespace

const console::ModelDescription &compactModel()
{
    static const console::EffectDescription effect = compactEffectTable();
    static const console::ModelDescription model{
        QStringLiteral("NOX-7400PE"),
        compactMusicTable(),
        compactMicTable(),
        effect,
        console::GroupDescription{}, // count 0: no group mode
        false,                       // no SAVEMODE
        resetSettings(),
        presetLists(effect.firstPreset),
        compactStartPanel(),
        compactWindowDesign(),
        compactProfileLayout(),
        compactWholeSet(),
    };
    return model;
}

} // namespace console_compact

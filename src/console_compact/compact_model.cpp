#include "console_compact/compact_model.h"

#include "console_compact/compact_model_parts.h"
#include "console_common/design_shorthands.h"

namespace console_compact {

namespace {

console::ModelDescription build()
{
    console::ModelDescription m;
    m.modelName = QStringLiteral("NOX-7400PE");
    m.music = compactMusicTable();
    m.mic = compactMicTable();
    m.effect = compactEffectTable();
    // No group mode and no SAVEMODE.
    m.groups.count = 0;
    m.hasSaveMode = false;
    // Input BGM; EX off, FBX on (the large model's opposites), MUTE and LOCK off.
    m.resetSettings = {
        {console::element(QStringLiteral("C_OptionEx2"), 0), false},
        {console::element(QStringLiteral("C_OptionEx2"), 1), true},
        {console::element(QStringLiteral("C_OptionEx2"), 2), false},
        {console::single(QStringLiteral("C_FlagBar1")), false},
        {console::single(QStringLiteral("C_FlagBar4")), true},
        {console::element(QStringLiteral("C_OptionEx3"), 0), false},
        {console::element(QStringLiteral("C_OptionEx3"), 1), false},
    };
    // The effect list starts at the effect table's first preset.
    m.lists.music = console::numberedEntries(QStringLiteral("MUSIC"), 6, 0);
    m.lists.mic = console::numberedEntries(QStringLiteral("MIC"), 6, 0);
    m.lists.effect = console::numberedEntries(QStringLiteral("EFF"), 6, m.effect.firstPreset);
    m.startPanel = compactStartPanel();
    m.window = compactWindowDesign();
    m.profile = compactProfileLayout();
    m.wholeSet = compactWholeSet();
    return m;
}

} // namespace

const console::ModelDescription &compactModel()
{
    static const console::ModelDescription model = build();
    return model;
}

} // namespace console_compact

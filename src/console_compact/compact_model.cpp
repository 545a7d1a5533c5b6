#include "console_compact/compact_model.h"

#include "console_compact/compact_model_parts.h"

namespace console_compact {

namespace {

console::ModelDescription build()
{
    console::ModelDescription m;
    m.modelName = QStringLiteral("NOX-7400PE");
    m.music = compactMusicTable();
    m.mic = compactMicTable();
    m.effect = compactEffectTable();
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

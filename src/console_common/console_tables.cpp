/*
 * Builds the window-free preset state from a model description and answers effect-preset questions
 * against it. The constructor sizes each table from the model's first preset, preset count and
 * width, one zero GroupEffectKind byte per group and one zeroed address list per effect kind. Only
 * the model's address is kept, so the model must outlive this object.
 */
#include "console_common/console_tables.h"

#include "console_common/model_description.h"

namespace console {

ConsoleTables::ConsoleTables(const ModelDescription &model)
    : MusicTable(model.music.firstPreset, model.music.presetCount,
                 static_cast<int>(model.music.params.size())),
      MicTable(model.mic.firstPreset, model.mic.presetCount,
               static_cast<int>(model.mic.params.size())),
      EffTable(model.effect.firstPreset, model.effect.presetCount, model.effect.width),
      GroupEffectKind(static_cast<size_t>(model.groups.count), 0),
      CurrentMusicPreset(static_cast<quint8>(model.music.firstPreset)),
      CurrentMicPreset(static_cast<quint8>(model.mic.firstPreset)),
      CurrentEffPreset(static_cast<quint8>(model.effect.firstPreset)),
      model_(&model)
{
    for (const EffectKindDescription &kind : model.effect.kinds)
        kindAddresses_.emplace_back(kind.positions.size(), quint8(0));
}

const EffectPresetDescription *ConsoleTables::effectPreset(int preset) const
{
    for (const EffectPresetDescription &p : model_->effect.presets) {
        if (p.preset == preset)
            return &p;
    }
    return nullptr;
}

quint8 ConsoleTables::EffectKind(int preset) const
{
    // 255 stands for whatever CurrentEffPreset holds at the call.
    if (preset == kCurrentEffPreset)
        preset = CurrentEffPreset;
    const EffectPresetDescription *p = effectPreset(preset);
    if (!p)
        return 0;
    if (p->group < 0)
        return static_cast<quint8>(p->kind);
    // E.g. group 2 with byte 5 and two kinds gives 1; the same byte with one kind, or a group
    // index beyond GroupEffectKind, gives 0.
    const bool otherKind = static_cast<size_t>(p->group) < GroupEffectKind.size()
                           && GroupEffectKind[static_cast<size_t>(p->group)] != 0
                           && model_->effect.kinds.size() > 1;
    return otherKind ? 1 : 0;
}

int ConsoleTables::effectCellCount(int preset) const
{
    const quint8 kind = EffectKind(preset);
    // A kind the model does not describe gives 0 cells, so nothing is sent for it.
    if (kind >= model_->effect.kinds.size())
        return 0;
    return static_cast<int>(model_->effect.kinds[kind].positions.size());
}

const std::vector<quint8> &ConsoleTables::kindAddresses(int kind) const
{
    // A kind the model does not describe throws std::out_of_range.
    return kindAddresses_.at(static_cast<size_t>(kind));
}

} // namespace console

/*
 * Builds a profile state shaped by a model and compares two states field by field. Tables are
 * compared cell by cell, because ParamTable has no equality operator of its own.
 */
#include "console_common/profile_state.h"

#include "console_common/model_description.h"

namespace console {

// Music and microphone widths come from their parameter lists, and the effect width from the
// model's effect width. boxTexts and spins start empty until readStartPanel fills them.
ProfileState::ProfileState(const ModelDescription &model)
    : tables{ParamTable(model.music.firstPreset, model.music.presetCount,
                        static_cast<int>(model.music.params.size())),
             ParamTable(model.mic.firstPreset, model.mic.presetCount,
                        static_cast<int>(model.mic.params.size())),
             ParamTable(model.effect.firstPreset, model.effect.presetCount, model.effect.width)},
      inputSelect(static_cast<size_t>(model.profile.inputButtons), false)
{
}

namespace {

bool sameTable(const ParamTable &a, const ParamTable &b)
{
    if (a.firstPreset() != b.firstPreset() || a.presetCount() != b.presetCount()
        || a.width() != b.width())
        return false;
    for (int p = a.firstPreset(); p <= a.lastPreset(); ++p)
        for (int j = 0; j < a.width(); ++j)
            if (a.cell(p, j).value != b.cell(p, j).value
                || a.cell(p, j).address != b.cell(p, j).address)
                return false;
    return true;
}

} // namespace

bool operator==(const ProfileState &a, const ProfileState &b)
{
    if (a.tables.size() != b.tables.size())
        return false;
    for (size_t t = 0; t < a.tables.size(); ++t)
        if (!sameTable(a.tables[t], b.tables[t]))
            return false;
    return a.inputSelect == b.inputSelect && a.ex == b.ex && a.saveMode == b.saveMode
        && a.groupMode == b.groupMode && a.fbx == b.fbx && a.mute == b.mute && a.lock == b.lock
        && a.boxTexts == b.boxTexts && a.spins == b.spins && a.volumes == b.volumes;
}

} // namespace console

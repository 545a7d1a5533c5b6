/*
 * Lists the controls of the current music, microphone and effect presets with their values, one
 * entry per parameter in parameter order, read from the console's tables.
 */
#include "console_common/console_tables.h"

#include "console_common/model_description.h"

namespace console {

namespace {

void addRow(std::vector<ControlValue> &out, const std::vector<ParamSpec> &params,
            const ParamTable &table, int preset)
{
    for (size_t j = 0; j < params.size(); ++j) {
        const quint8 v = table.cell(preset, static_cast<int>(j)).value;
        const ParamSpec &p = params[j];
        // A switch's byte becomes 0 or 1, so any nonzero byte shows as on; other controls take the
        // byte as it is.
        out.push_back(ControlValue{p.control, p.isSwitch ? (v != 0 ? 1 : 0) : int(v), p.isSwitch});
    }
}

} // namespace

std::vector<ControlValue> ConsoleTables::ShowPresetValues() const
{
    std::vector<ControlValue> out;
    addRow(out, model_->music.params, MusicTable, CurrentMusicPreset);
    addRow(out, model_->mic.params, MicTable, CurrentMicPreset);
    const quint8 kind = EffectKind(kCurrentEffPreset);
    // A kind with no description adds no effect entries.
    if (kind < model_->effect.kinds.size())
        addRow(out, model_->effect.kinds[kind].positions, EffTable, CurrentEffPreset);
    return out;
}

} // namespace console

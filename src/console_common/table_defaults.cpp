/*
 * Resets the console tables. Non-group effect presets take their own default row. Group presets
 * take the addresses and default row of the kind last reported for them. Unless effectOnly is set,
 * the panel pointer and the music and mic tables are reset as well.
 */
#include "console_common/console_tables.h"

#include "console_common/model_description.h"

namespace console {

namespace {

void loadColumnDefaults(ParamTable &table, const TableDescription &description)
{
    // Each param gets its default in every preset from firstPreset to lastPreset inclusive; the
    // overrides then replace single cells, so they must come second.
    for (int p = table.firstPreset(); p <= table.lastPreset(); ++p) {
        for (size_t j = 0; j < description.params.size(); ++j)
            table.cell(p, static_cast<int>(j)).value = description.params[j].defaultValue;
    }
    for (const CellOverride &o : description.defaultOverrides)
        table.cell(o.preset, o.param).value = o.value;
}

} // namespace

bool ConsoleTables::applyDefaultRow(int preset)
{
    const EffectPresetDescription *p = effectPreset(preset);
    // Refuses unknown presets, group presets and presets with a negative default row.
    if (!p || p->group >= 0 || p->defaultRow < 0)
        return false;
    const DefaultRow &row = model_->effect.rows.at(static_cast<size_t>(p->defaultRow));
    for (size_t j = 0; j < row.values.size(); ++j)
        EffTable.cell(preset, static_cast<int>(j)).value = row.values[j];
    return true;
}

void ConsoleTables::LoadDefaults(bool effectOnly)
{
    const EffectDescription &effect = model_->effect;
    for (const EffectPresetDescription &p : effect.presets) {
        if (p.group < 0)
            applyDefaultRow(p.preset);
    }
    // A group preset's cells follow the kind the processor reported last.
    for (const EffectPresetDescription &p : effect.presets) {
        if (p.group < 0)
            continue;
        const quint8 kind = EffectKind(p.preset);
        // at() throws for a kind with no address list or no kind entry, and row.values must have
        // at least as many entries as there are addresses.
        const std::vector<quint8> &addresses = kindAddresses_.at(kind);
        const DefaultRow &row =
            effect.rows.at(static_cast<size_t>(effect.kinds.at(kind).groupDefaultRow));
        for (size_t j = 0; j < addresses.size(); ++j) {
            ParamCell &cell = EffTable.cell(p.preset, static_cast<int>(j));
            cell.address = addresses[j];
            cell.value = row.values.at(j);
        }
    }
    // With effectOnly, the music and mic tables and PanelPointer are left untouched.
    if (effectOnly)
        return;
    // A side-panel click after a reset hits nothing until the pointer moves.
    PanelPointer = QPoint(0, 0);
    loadColumnDefaults(MusicTable, model_->music);
    loadColumnDefaults(MicTable, model_->mic);
}

} // namespace console

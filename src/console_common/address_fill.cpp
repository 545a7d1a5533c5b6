/*
 * Copies control addresses into the music, microphone and effect tables. Every Tag named by the
 * model is parsed through the caller's TagReader before any cell is touched, and the first Tag
 * that gives no address stops the fill with false and is reported through refused. Music and
 * microphone cells get one address per parameter, the same in every preset row. Each effect preset
 * gets the addresses of its kind's positions, which are also kept in kindAddresses_.
 */
#include "console_common/console_tables.h"

#include "console_common/model_description.h"
#include "console_common/tag_parser.h"

#include <optional>

namespace console {

namespace {

// The addresses of a list of parameters, or the first control whose Tag
// gives none.
bool readAddresses(const std::vector<ParamSpec> &params, const ConsoleTables::TagReader &tagOf,
                   std::vector<quint8> &out, ControlRef *refused)
{
    out.clear();
    for (const ParamSpec &p : params) {
        const std::optional<quint8> address = parseTag(tagOf(p.control));
        if (!address) {
            // refused may be null; the caller then learns only that the fill failed.
            if (refused)
                *refused = p.control;
            return false;
        }
        out.push_back(*address);
    }
    return true;
}

void fillRows(ParamTable &table, const std::vector<quint8> &addresses)
{
    for (int p = table.firstPreset(); p <= table.lastPreset(); ++p) {
        // Column j takes the j-th address in every row from firstPreset to lastPreset.
        for (size_t j = 0; j < addresses.size(); ++j)
            table.cell(p, static_cast<int>(j)).address = addresses[j];
    }
}

} // namespace

bool ConsoleTables::fillAddresses(const TagReader &tagOf, ControlRef *refused)
{
    // Every Tag is read before any cell changes, so a refused Tag leaves the
    // tables as they were.
    std::vector<quint8> music;
    std::vector<quint8> mic;
    if (!readAddresses(model_->music.params, tagOf, music, refused)
        || !readAddresses(model_->mic.params, tagOf, mic, refused))
        return false;
    std::vector<std::vector<quint8>> kinds(model_->effect.kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (!readAddresses(model_->effect.kinds[k].positions, tagOf, kinds[k], refused))
            return false;
    }

    fillRows(MusicTable, music);
    fillRows(MicTable, mic);
    kindAddresses_ = kinds;
    for (const EffectPresetDescription &p : model_->effect.presets) {
        const std::vector<quint8> &addresses = kindAddresses_[EffectKind(p.preset)];
        for (size_t j = 0; j < addresses.size(); ++j)
            EffTable.cell(p.preset, static_cast<int>(j)).address = addresses[j];
    }
    return true;
}

} // namespace console

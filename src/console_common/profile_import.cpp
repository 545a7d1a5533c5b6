/*
 * Tries a profile file against a copy of the console's state. dryRun checks the type key, then
 * importInto fills the copy's tables, settings and start panel key by key and stops at the first
 * value it cannot take. Reader remembers the last key it was asked for, and dryRun reports that
 * key on a data error. The start panel is replayed on a panel copy built from the model, whose
 * commits may lower the copy's volumes, and is then read back into the state.
 */
#include "console_common/profile_import.h"

#include "console_common/model_description.h"
#include "console_common/profile_values.h"
#include "console_common/start_panel.h"
#include "link/ini_oper.h"
#include "link/parsed_profile.h"

#include <QFileInfo>

#include <algorithm>

namespace console {

void readStartPanel(const StartPanel &panel, ProfileState &state)
{
    // Both vectors are sized to the panel's count; an index with no control keeps an empty text
    // and a zero spin.
    state.boxTexts.assign(static_cast<size_t>(panel.count()), QString());
    state.spins.assign(static_cast<size_t>(panel.count()), 0);
    for (int i = 0; i < panel.count(); ++i) {
        if (!panel.exists(i))
            continue;
        state.boxTexts[i] = panel.text(i);
        state.spins[i] = panel.spinValue(i);
    }
}

void writeStartPanel(const ProfileState &state, StartPanel &panel)
{
    // Max spins before Min spins: a state's Min never exceeds its Max, so
    // neither change handling moves a spin.
    for (StartPanel::Role role : {StartPanel::Role::Max, StartPanel::Role::Min,
                                  StartPanel::Role::Mode, StartPanel::Role::Group})
        for (int i = 0; i < panel.count() && i < static_cast<int>(state.spins.size()); ++i)
            if (panel.role(i) == role)
                panel.setSpinValue(i, state.spins[i]);
    for (int i = 0; i < panel.count() && i < static_cast<int>(state.boxTexts.size()); ++i)
        if (panel.exists(i) && panel.text(i) != state.boxTexts[i])
            panel.setText(i, state.boxTexts[i]);
}

namespace {

class Reader
{
public:
    Reader(const ProfileLayout &layout, const QString &path)
    {
        comm::IniOper ini;
        ini.IniFileName = path;
        ini.IniSection = layout.section;
        profile_.emplace(ini);
    }

    QString read(const QString &key, const QString &defaultValue)
    {
        QString section; // empty: the profile's section
        lastKey = key;
        return profile_->ReadIniValue(key, section, defaultValue);
    }

    QString lastKey; // the key read last: on failure, the one that stopped the import

private:
    std::optional<comm::ParsedProfile> profile_;
};

// The import's steps after "Type", on `s`; false at the first value that
// cannot be taken.
bool importInto(const ModelDescription &model, Reader &in, ProfileState &s)
{
    const ProfileLayout &layout = model.profile;
    for (size_t t = 0; t < layout.tables.size(); ++t) {
        const ProfileTableKeys &keys = layout.tables[t];
        // Keys are numbered from 0 but name presets from firstPreset: with firstPreset 20, the key
        // prefix "0.3" sets preset 20, parameter 3.
        for (int p = 0; p < keys.presets; ++p)
            for (int j = 0; j < keys.params; ++j) {
                const auto v = profileByte(in.read(layout.tableKey(static_cast<int>(t), p, j),
                                                   layout.cellDefault));
                if (!v)
                    return false;
                // A refused byte returns before this write, so the copy may hold part of the file;
                // dryRun then drops the copy.
                s.tables[t].cell(keys.firstPreset + p, j).value = static_cast<quint8>(*v);
            }
    }
    for (const ProfileSettingKey &k : layout.readSettings) {
        const QString text = in.read(k.key, layout.cellDefault);
        if (k.setting == ProfileSetting::GroupControl) {
            // Only the exact text "0" gives 0; any other text, even a non-number, gives 1, so this
            // setting never stops the import.
            s.groupMode = text == QLatin1String("0") ? 0 : 1;
            continue;
        }
        if (k.setting == ProfileSetting::InputSelect) {
            // Every button is cleared first, so at most one is on after a successful read.
            std::fill(s.inputSelect.begin(), s.inputSelect.end(), false);
            const auto n = profileWholeNumber(text);
            // The "none" index is what a save writes with no input on, so it
            // reads back as no input.
            if (!n || *n < 0 || (*n >= layout.inputButtons && *n != layout.inputNone))
                return false;
            if (*n < layout.inputButtons)
                s.inputSelect[*n] = true;
            continue;
        }
        const auto on = profileSwitch(text);
        if (!on)
            return false;
        switch (k.setting) {
        case ProfileSetting::Ex: s.ex = *on; break;
        case ProfileSetting::SaveMode: s.saveMode = *on; break;
        case ProfileSetting::Fbx: s.fbx = *on; break;
        case ProfileSetting::Mute: s.mute = *on; break;
        case ProfileSetting::Lock: s.lock = *on; break;
        // Not reached, because both settings are handled above; they are listed to keep the switch
        // complete.
        case ProfileSetting::InputSelect:
        case ProfileSetting::GroupControl: break;
        }
    }

    // The start panel on a copy, by its own commit rules: a Min is taken
    // against the Max box as it reads at that moment.
    StartPanel panel(model.startPanel);
    writeStartPanel(s, panel);
    // The panel's volume hooks write into the state copy, so a commit that lowers a fader changes
    // s.volumes.
    panel.volumeValue = [&s](int c) { return s.volumes[c]; };
    panel.setVolumeValue = [&s](int c, int v) { s.volumes[c] = v; };
    const auto takeSpin = [&panel](int i, const QString &text) {
        const auto n = profileWholeNumber(text);
        // Fails on a non-number or when the panel refuses the value; only an accepted value runs
        // the spin's change handling.
        if (!n || !panel.setSpinValue(i, *n))
            return false;
        panel.spinChange(i);
        return true;
    };
    bool ok = true;
    // For each channel the Min box, then the Max box, then the Mode spin, each committed before
    // the next key is read; the loop ends at the first refusal.
    for (int c = 0; ok && c < ProfileLayout::kStartChannels; ++c) {
        panel.setText(3 * c, in.read(layout.startKey(c, 0), layout.cellDefault));
        ok = panel.CommitStartBox(3 * c);
        if (ok) {
            // A missing Max key takes startMaxDefault rather than cellDefault.
            panel.setText(3 * c + 1, in.read(layout.startKey(c, 1), layout.startMaxDefault));
            ok = panel.CommitStartBox(3 * c + 1);
        }
        if (ok)
            ok = takeSpin(3 * c + 2, in.read(layout.startKey(c, 2), layout.cellDefault));
    }
    if (ok && !layout.groupStartKey.isEmpty())
        ok = takeSpin(layout.groupStartSpin, in.read(layout.groupStartKey, layout.cellDefault));
    // Read back even after a failure; dryRun discards the state in that case.
    readStartPanel(panel, s);
    return ok;
}

} // namespace

ProfileImport::Result ProfileImport::dryRun(const ModelDescription &model,
                                            const ProfileState &current, const QString &path)
{
    Result result;
    // An empty path or a missing file returns NoFile with no message.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return result;
    const ProfileLayout &layout = model.profile;
    Reader in(layout, path);
    // The comparison is case-sensitive; a missing key gives typeDefault, which is refused unless
    // it equals the model name.
    if (in.read(layout.typeKey, layout.typeDefault) != layout.modelName) {
        result.outcome = Outcome::WrongType;
        result.message = layout.typeMessage();
        return result;
    }
    // All work happens on this copy; current is never changed.
    ProfileState s = current;
    if (!importInto(model, in, s)) {
        result.outcome = Outcome::DataError;
        result.message = layout.dataErrorMessage;
        // Every read before the refused one succeeded, so lastKey names the key whose value
        // stopped the import.
        result.failedKey = in.lastKey;
        return result;
    }
    result.outcome = Outcome::Imported;
    result.state = std::move(s);
    return result;
}

} // namespace console

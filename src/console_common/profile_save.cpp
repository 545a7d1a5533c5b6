/*
 * Builds a profile's key/value list from a state and writes it through one shared IniOper.
 * profileEntries orders the keys as Type, the tables, the write settings, the nine start keys and
 * the optional group start key. saveProfile points profileIni() at the path and section, writes
 * every entry through one IniBatch and returns the batch's Commit result.
 */
#include "console_common/profile_save.h"

#include "console_common/profile_layout.h"
#include "console_common/profile_state.h"
#include "console_common/profile_values.h"
#include "link/ini_batch.h"
#include "link/ini_oper.h"

namespace console {

comm::IniOper &profileIni()
{
    // One instance for the whole program, so the file and section set by a save stay on it for
    // later callers.
    static comm::IniOper ini;
    return ini;
}

QString withProfileExtension(const QString &path)
{
    static const QString extension = QStringLiteral(".Corvantide");
    // The path's tail is compared lowercased, so an extension already present in any letter case
    // is kept as typed.
    if (path.right(extension.size()).toLower() == extension.toLower())
        return path;
    return path + extension;
}

namespace {

QString settingText(ProfileSetting setting, const ProfileLayout &layout, const ProfileState &s)
{
    switch (setting) {
    case ProfileSetting::InputSelect: {
        // Only the first button that is on is saved; any later button that is also on is not
        // recorded.
        for (size_t i = 0; i < s.inputSelect.size(); ++i)
            if (s.inputSelect[i])
                return QString::number(i);
        return QString::number(layout.inputNone);
    }
    case ProfileSetting::Ex:
        return profileSwitchText(s.ex);
    case ProfileSetting::SaveMode:
        return profileSwitchText(s.saveMode);
    case ProfileSetting::GroupControl:
        // Any nonzero group mode is saved as on.
        return profileSwitchText(s.groupMode != 0);
    case ProfileSetting::Fbx:
        return profileSwitchText(s.fbx);
    case ProfileSetting::Mute:
        return profileSwitchText(s.mute);
    case ProfileSetting::Lock:
        return profileSwitchText(s.lock);
    }
    // Reached only for a value outside the enum, which gives an empty text.
    return QString();
}

} // namespace

std::vector<ProfileEntry> profileEntries(const ProfileLayout &layout, const ProfileState &state)
{
    std::vector<ProfileEntry> entries;
    entries.push_back({layout.typeKey, layout.modelName});
    for (size_t t = 0; t < layout.tables.size(); ++t) {
        const ProfileTableKeys &keys = layout.tables[t];
        const ParamTable &table = state.tables[t];
        for (int p = 0; p < keys.presets; ++p)
            for (int j = 0; j < keys.params; ++j)
                entries.push_back({layout.tableKey(static_cast<int>(t), p, j),
                                   QString::number(table.cell(keys.firstPreset + p, j).value)});
    }
    for (const ProfileSettingKey &k : layout.writeSettings)
        entries.push_back({k.key, settingText(k.setting, layout, state)});
    for (int c = 0; c < ProfileLayout::kStartChannels; ++c)
        for (int k = 0; k < 3; ++k)
            entries.push_back({layout.startKey(c, k), QString::number(state.spins[3 * c + k])});
    if (!layout.groupStartKey.isEmpty())
        entries.push_back({layout.groupStartKey, QString::number(state.spins[layout.groupStartSpin])});
    return entries;
}

bool saveProfile(const ProfileLayout &layout, const ProfileState &state, const QString &path)
{
    comm::IniOper &ini = profileIni();
    ini.IniFileName = path;
    ini.IniSection = layout.section;
    // Writes go to the batch, and Commit's result is the save's result.
    comm::IniBatch batch(ini);
    for (const ProfileEntry &e : profileEntries(layout, state)) {
        QString section; // empty: the profile's section
        batch.WriteIniValue(e.key, e.value, section);
    }
    return batch.Commit();
}

} // namespace console

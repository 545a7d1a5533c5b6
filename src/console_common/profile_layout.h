#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace console {

// The switches and selectors a profile holds beside the tables and the start
// panel, each under its own key.
enum class ProfileSetting {
    InputSelect,   // index of the first input button that is on; inputNone for none
    Ex,
    SaveMode,
    GroupControl,  // GroupMode: "0" normal, anything else group
    Fbx,
    Mute,
    Lock,
};

struct ProfileSettingKey
{
    ProfileSetting setting = ProfileSetting::Ex;
    QString key;
};

// The settings in the given order under their keys, which every model's
// file names alike ("INPUTSELECT", "EX", "SAVEMODE", "GROUPCONTROL", "FBX",
// "MUTE", "LOCK").
std::vector<ProfileSettingKey> profileSettingKeys(std::initializer_list<ProfileSetting> order);

// One parameter table's keys: prefix p "." j for p 0..presets - 1 and
// j 0..params - 1; key p names preset firstPreset + p.
struct ProfileTableKeys
{
    QString prefix;
    int firstPreset = 0;
    int presets = 0;
    int params = 0;
};

// A model's profile file, as plain data: a console's save and import read
// only this, so a second layout is new data, not new code.
struct ProfileLayout
{
    QString section = QStringLiteral("Main");
    QString typeKey = QStringLiteral("Type");
    QString typeDefault = QStringLiteral("NULL");
    QString modelName;              // the one "Type" accepted, letter case included
    QString typeMessagePrefix;      // refused "Type": prefix + modelName + suffix
    QString typeMessageSuffix;
    QString dataErrorMessage;

    // Written and read in this order, p outer and j inner.
    std::vector<ProfileTableKeys> tables;  // music, microphone, effect
    std::vector<ProfileSettingKey> writeSettings;
    std::vector<ProfileSettingKey> readSettings;

    int inputButtons = 0;           // C_OptionEx2(0..inputButtons - 1)
    int inputNone = 0;              // INPUTSELECT, and the input-select value on the link, when no button is on

    // Start settings: prefix c "." k for channel c 0..2 and k 0 (Min box),
    // 1 (Max box), 2 (Mode spin), on Text1/VScroll1 index 3c + k.
    QString startPrefix = QStringLiteral("VOL");
    QString cellDefault = QStringLiteral("0");
    QString startMaxDefault = QStringLiteral("80");
    // The start group: written after the last start key and read last;
    // empty for a model without one.
    QString groupStartKey;
    int groupStartSpin = -1;

    QString typeMessage() const { return typeMessagePrefix + modelName + typeMessageSuffix; }
    QString tableKey(int table, int p, int j) const
    {
        return tables[table].prefix + QString::number(p) + QLatin1Char('.') + QString::number(j);
    }
    QString startKey(int c, int k) const
    {
        return startPrefix + QString::number(c) + QLatin1Char('.') + QString::number(k);
    }
    static constexpr int kStartChannels = 3;
};

} // namespace console

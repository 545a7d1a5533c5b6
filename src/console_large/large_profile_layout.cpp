/*
 * Describes how the large console's profiles are written and read: the model name, the messages
 * for a file of the wrong type or with bad data, the three tables, the ordered settings, the input
 * select buttons and the group start value.
 */
#include "console_large/large_model_parts.h"

namespace console_large {

console::ProfileLayout largeProfileLayout()
{
    using console::ProfileSetting;
    console::ProfileLayout l;
    l.modelName = QStringLiteral("Q-5");
    l.typeMessagePrefix = QStringLiteral("You import the files are not ");
    l.typeMessageSuffix = QStringLiteral(" profile");
    l.dataErrorMessage = QStringLiteral("The imported data errors.");
    // Per table: the first preset, the preset count and the parameters per preset. Music has 12
    // and Mic 9, as their tables list, and Eff has 8, the effect width; the counts are 12, 12 and
    // 14.
    l.tables = {
        {QStringLiteral("Music"), 0, 12, 12},
        {QStringLiteral("Mic"), 0, 12, 9},
        {QStringLiteral("Eff"), 0, 14, 8},
    };
    l.writeSettings = console::profileSettingKeys({ProfileSetting::InputSelect, ProfileSetting::Ex,
                                                   ProfileSetting::SaveMode, ProfileSetting::GroupControl,
                                                   ProfileSetting::Fbx, ProfileSetting::Mute,
                                                   ProfileSetting::Lock});
    // Reading uses the same seven settings, but Fbx comes before SaveMode and GroupControl, so the
    // write list cannot be reused.
    l.readSettings = console::profileSettingKeys({ProfileSetting::InputSelect, ProfileSetting::Ex,
                                                  ProfileSetting::Fbx, ProfileSetting::SaveMode,
                                                  ProfileSetting::GroupControl, ProfileSetting::Mute,
                                                  ProfileSetting::Lock});
    l.inputButtons = 4;
    l.inputNone = 4;
    // Written too, so that the start group survives a save and an import.
    l.groupStartKey = QStringLiteral("VOL9");
    l.groupStartSpin = 9;
    return l;
}

} // namespace console_large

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
    l.tables = {
        {QStringLiteral("Music"), 0, 12, 12},
        {QStringLiteral("Mic"), 0, 12, 9},
        {QStringLiteral("Eff"), 0, 14, 8},
    };
    const console::ProfileSettingKey input{ProfileSetting::InputSelect, QStringLiteral("INPUTSELECT")};
    const console::ProfileSettingKey ex{ProfileSetting::Ex, QStringLiteral("EX")};
    const console::ProfileSettingKey saveMode{ProfileSetting::SaveMode, QStringLiteral("SAVEMODE")};
    const console::ProfileSettingKey group{ProfileSetting::GroupControl, QStringLiteral("GROUPCONTROL")};
    const console::ProfileSettingKey fbx{ProfileSetting::Fbx, QStringLiteral("FBX")};
    const console::ProfileSettingKey mute{ProfileSetting::Mute, QStringLiteral("MUTE")};
    const console::ProfileSettingKey lock{ProfileSetting::Lock, QStringLiteral("LOCK")};
    l.writeSettings = {input, ex, saveMode, group, fbx, mute, lock};
    l.readSettings = {input, ex, fbx, saveMode, group, mute, lock};
    l.inputButtons = 4;
    l.inputNone = 4;
    // Written too, so that the start group survives a save and an import.
    l.groupStartKey = QStringLiteral("VOL9");
    l.groupStartSpin = 9;
    return l;
}

} // namespace console_large

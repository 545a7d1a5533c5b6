/*
 * Turns a list of settings into their fixed profile keys, one entry per item in the caller's
 * order; a setting given twice appears twice.
 */
#include "console_common/profile_layout.h"

namespace console {

std::vector<ProfileSettingKey> profileSettingKeys(std::initializer_list<ProfileSetting> order)
{
    std::vector<ProfileSettingKey> out;
    // A value outside the enum matches no case and adds no entry.
    for (ProfileSetting s : order) {
        switch (s) {
        case ProfileSetting::InputSelect: out.push_back({s, QStringLiteral("INPUTSELECT")}); break;
        case ProfileSetting::Ex: out.push_back({s, QStringLiteral("EX")}); break;
        case ProfileSetting::SaveMode: out.push_back({s, QStringLiteral("SAVEMODE")}); break;
        case ProfileSetting::GroupControl: out.push_back({s, QStringLiteral("GROUPCONTROL")}); break;
        case ProfileSetting::Fbx: out.push_back({s, QStringLiteral("FBX")}); break;
        case ProfileSetting::Mute: out.push_back({s, QStringLiteral("MUTE")}); break;
        case ProfileSetting::Lock: out.push_back({s, QStringLiteral("LOCK")}); break;
        }
    }
    return out;
}

} // namespace console

#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::ProfileLayout compactProfileLayout()
{
    using console::ProfileSetting;
    console::ProfileLayout l;
    l.modelName = QStringLiteral("NOX-7400PE");
    l.typeMessagePrefix = QStringLiteral("您导入的文件不是");
    l.typeMessageSuffix = QStringLiteral("的配置文件。");
    l.dataErrorMessage = QStringLiteral("导入的数据有错误！");
    // Effect key p holds effect preset p + 20.
    l.tables = {
        {QStringLiteral("Music"), 0, 14, 16},
        {QStringLiteral("Mic"), 0, 14, 9},
        {QStringLiteral("Eff"), 20, 14, 9},
    };
    const console::ProfileSettingKey input{ProfileSetting::InputSelect, QStringLiteral("INPUTSELECT")};
    const console::ProfileSettingKey ex{ProfileSetting::Ex, QStringLiteral("EX")};
    const console::ProfileSettingKey fbx{ProfileSetting::Fbx, QStringLiteral("FBX")};
    const console::ProfileSettingKey mute{ProfileSetting::Mute, QStringLiteral("MUTE")};
    const console::ProfileSettingKey lock{ProfileSetting::Lock, QStringLiteral("LOCK")};
    l.writeSettings = {input, ex, fbx, mute, lock};
    l.readSettings = {input, ex, fbx, mute, lock};
    l.inputButtons = 3;
    l.inputNone = 3;
    return l;
}

} // namespace console_compact

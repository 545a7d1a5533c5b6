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
    // No SAVEMODE, no mode and no start group; read in the order written.
    l.writeSettings = console::profileSettingKeys({ProfileSetting::InputSelect, ProfileSetting::Ex,
                                                   ProfileSetting::Fbx, ProfileSetting::Mute,
                                                   ProfileSetting::Lock});
    l.readSettings = l.writeSettings;
    l.inputButtons = 3;
    l.inputNone = 3;
    return l;
}

} // namespace console_compact

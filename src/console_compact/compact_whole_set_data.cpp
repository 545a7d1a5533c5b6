#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::WholeSetDescription compactWholeSet()
{
    using console::PanelSetting;
    console::WholeSetDescription w;
    w.readTotal = 489;
    w.uploadTotal = 490;
    w.syncTotal = 41;
    // Read and Sync read the panel in one order here; Upload stores it so too.
    w.readPanel = {PanelSetting::Mute, PanelSetting::Lock, PanelSetting::Ex, PanelSetting::Fbx,
                   PanelSetting::InputSelect};
    w.uploadPanel = w.readPanel;
    w.syncPanel = w.readPanel;
    // No group kinds to read, no effect reset, no fixed presets to restore.
    w.notConnected = QStringLiteral("还没有连接到目标机。");
    w.readError = QStringLiteral("从机器读数据时出错！");
    return w;
}

} // namespace console_compact

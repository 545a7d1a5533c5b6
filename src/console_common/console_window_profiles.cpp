#include "console_common/console_window.h"

#include "console_common/profile_import.h"
#include "console_common/profile_save.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/option_button_ex.h"
#include "link/profile_dialogs.h"

namespace console {

ProfileState ConsoleWindow::profileState() const
{
    ProfileState s(model_);
    s.tables = {tables_.MusicTable, tables_.MicTable, tables_.EffTable};
    for (size_t i = 0; i < s.inputSelect.size(); ++i) {
        const controls::C_OptionEx *b = C_OptionEx2(static_cast<int>(i));
        s.inputSelect[i] = b && b->value();
    }
    s.ex = C_FlagBar1() && C_FlagBar1()->value();
    s.fbx = C_FlagBar4() && C_FlagBar4()->value();
    s.saveMode = Check1() && Check1()->value();
    s.groupMode = tables_.GroupMode;
    s.mute = C_OptionEx3(0) && C_OptionEx3(0)->value();
    s.lock = C_OptionEx3(1) && C_OptionEx3(1)->value();
    readStartPanel(startPanel_, s);
    for (int c = 0; c < 3; ++c)
        if (const controls::C_ScrollBar *v = C_ScrollBar4(c))
            s.volumes[c] = v->value();
    return s;
}

void ConsoleWindow::SaveProfile()
{
    const QString chosen = comm::SaveProfileDialog();
    if (chosen.isEmpty())
        return;
    saveProfile(model_.profile, profileState(), withProfileExtension(chosen));
}

} // namespace console

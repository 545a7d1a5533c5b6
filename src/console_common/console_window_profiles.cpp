#include "console_common/console_window.h"

#include "console_common/profile_import.h"
#include "console_common/profile_save.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/option_button_ex.h"
#include "link/profile_dialogs.h"
#include "platform/prompter.h"
#include "platform/services.h"

#include <QPointer>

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

void ConsoleWindow::ImportProfile()
{
    const QString chosen = comm::OpenProfileDialog();
    const ProfileImport::Result result = ProfileImport::dryRun(model_, profileState(), chosen);
    switch (result.outcome) {
    case ProfileImport::Outcome::NoFile:
        return;
    case ProfileImport::Outcome::WrongType:
    case ProfileImport::Outcome::DataError:
        // Nothing has changed: the whole file was tried on a copy first.
        platform::prompter().critical(result.message);
        return;
    case ProfileImport::Outcome::Imported:
        break;
    }
    const ProfileState &s = *result.state;

    // The cells, values only: a cell's address is always its control's Tag.
    ParamTable *const targets[] = {&tables_.MusicTable, &tables_.MicTable, &tables_.EffTable};
    for (size_t t = 0; t < 3 && t < s.tables.size(); ++t)
        targets[t]->copyValuesFrom(s.tables[t]);
    ShowPresetValues();

    for (size_t i = 0; i < s.inputSelect.size(); ++i)
        if (controls::C_OptionEx *b = C_OptionEx2(static_cast<int>(i)))
            b->setValue(s.inputSelect[i]);
    if (C_FlagBar1())
        C_FlagBar1()->setValue(s.ex);
    if (C_FlagBar4())
        C_FlagBar4()->setValue(s.fbx);
    if (Check1())
        Check1()->setValue(s.saveMode);

    // The mode goes out, with the shown presets, while connected; its waits
    // run other handlers, so the window may be gone when it returns.
    const QPointer<ConsoleWindow> alive(this);
    tables_.GroupMode = s.groupMode;
    applyImportedMode();
    if (!alive)
        return;

    if (C_OptionEx3(0))
        C_OptionEx3(0)->setValue(s.mute);
    if (C_OptionEx3(1))
        C_OptionEx3(1)->setValue(s.lock);
    // The start settings as the tried import left them; it cannot fail now,
    // whatever a handler run inside the mode's waits typed meanwhile.
    writeStartPanel(s, startPanel_);
    for (int c = 0; c < 3; ++c) {
        controls::C_ScrollBar *volume = C_ScrollBar4(c);
        const int max = startPanel_.spinValue(3 * c + 1);
        if (volume && volume->value() > max)
            volume->setValue(max);
    }

    if (engine_->isConnected())
        SyncDevice();
}

} // namespace console

/*
 * Holds the five platform services in one process-wide struct. The accessors dereference its
 * pointers, and ScopedServices overrides some of them for a scope, then restores the saved set.
 */
#include "platform/services.h"

#include "platform/beeper.h"
#include "platform/file_dialogs.h"
#include "platform/prompter.h"
#include "platform/screen_metrics.h"
#include "platform/settings_store.h"

namespace platform {

namespace {
Services makeDefaults()
{
    // Function-local statics: the default services are built on first use and live until the
    // program ends, so the pointers handed out stay valid.
    static IniSettingsStore settingsStore;
    static MessageBoxPrompter boxPrompter;
    static QtFileDialogs dialogs;
    static QtScreenMetrics metrics;
    static SystemBeeper systemBeeper;
    return Services{&settingsStore, &boxPrompter, &dialogs, &metrics, &systemBeeper};
}
} // namespace

Services &services()
{
    // Built on the first call of any accessor; later assignments through ScopedServices change
    // this same object.
    static Services current = makeDefaults();
    return current;
}

SettingsStore &settings() { return *services().settings; }
Prompter &prompter() { return *services().prompter; }
FileDialogs &fileDialogs() { return *services().fileDialogs; }
ScreenMetrics &screen() { return *services().screen; }
Beeper &beeper() { return *services().beeper; }

// saved_ copies all five pointers before any override. Only non-null members are written, so the
// struct keeps non-null pointers.
ScopedServices::ScopedServices(const Services &replacement)
    : saved_(services())
{
    Services &s = services();
    if (replacement.settings) s.settings = replacement.settings;
    if (replacement.prompter) s.prompter = replacement.prompter;
    if (replacement.fileDialogs) s.fileDialogs = replacement.fileDialogs;
    if (replacement.screen) s.screen = replacement.screen;
    if (replacement.beeper) s.beeper = replacement.beeper;
}

ScopedServices::~ScopedServices()
{
    // The whole struct is put back, so nested ScopedServices must be destroyed in reverse order of
    // creation.
    services() = saved_;
}

} // namespace platform

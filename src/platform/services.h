#pragma once

namespace platform {

class SettingsStore;
class Prompter;
class FileDialogs;
class ScreenMetrics;
class Beeper;

// The platform services the console uses, each behind a narrow interface so
// that tests can put their own in place. The defaults talk to the real desktop.
struct Services
{
    SettingsStore *settings;
    Prompter *prompter;
    FileDialogs *fileDialogs;
    ScreenMetrics *screen;
    Beeper *beeper;
};

Services &services();

SettingsStore &settings();
Prompter &prompter();
FileDialogs &fileDialogs();
ScreenMetrics &screen();
Beeper &beeper();

// Replaces some services for the life of the object (null members keep the
// current service) and puts the previous ones back afterwards.
class ScopedServices
{
public:
    explicit ScopedServices(const Services &replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

private:
    Services saved_;
};

} // namespace platform

#pragma once

#include <QString>

namespace platform {

// The per-user settings store, addressed by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &app, const QString &section, const QString &key,
                         const QString &fallback) const = 0;
    // Returns false when the value could not be stored.
    virtual bool write(const QString &app, const QString &section, const QString &key,
                       const QString &value) = 0;
};

// Keeps each application's settings in <config dir>/<app>.ini, one
// "[section]" per section ($XDG_CONFIG_HOME, else ~/.config). The file is
// read only when it is a regular file of sane size, and every write replaces
// it in one checked step, so a failed write keeps the old file.
class IniSettingsStore : public SettingsStore
{
public:
    static QString filePath(const QString &app);

    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &fallback) const override;
    bool write(const QString &app, const QString &section, const QString &key,
               const QString &value) override;
};

} // namespace platform

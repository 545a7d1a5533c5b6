#include "platform/settings_store.h"

#include "platform/ini_file.h"
#include "platform/ini_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString IniSettingsStore::filePath(const QString &app)
{
    // Where QSettings keeps a user-scope ini file of that name, so that
    // settings stored by earlier versions are found.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QString IniSettingsStore::read(const QString &app, const QString &section, const QString &key,
                               const QString &fallback) const
{
    QByteArray bytes;
    if (!readIniFile(filePath(app), &bytes))
        return fallback;
    return IniText::parse(bytes).value(section, key).value_or(fallback);
}

bool IniSettingsStore::write(const QString &app, const QString &section, const QString &key,
                             const QString &value)
{
    const QString path = filePath(app);
    // The configuration folder may not exist yet on a fresh account.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeIniEntries(path, {IniEntry{section, key, value}}, "\n");
}

} // namespace platform

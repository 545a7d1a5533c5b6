#include "platform/settings_store.h"

#include <QSettings>

namespace platform {

namespace {
QString entry(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString IniSettingsStore::read(const QString &app, const QString &section, const QString &key,
                               const QString &fallback) const
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app);
    return s.value(entry(section, key), fallback).toString();
}

bool IniSettingsStore::write(const QString &app, const QString &section, const QString &key,
                             const QString &value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app);
    s.setValue(entry(section, key), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace platform

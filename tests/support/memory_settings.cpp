/*
 * Keeps settings in one flat hash whose key joins app, section and key with slashes; a read
 * returns the fallback when that entry was never written.
 */
#include "support/memory_settings.h"

namespace testsupport {

namespace {
QString entry(const QString &app, const QString &section, const QString &key)
{
    return app + QLatin1Char('/') + section + QLatin1Char('/') + key;
}
} // namespace

QString MemorySettings::read(const QString &app, const QString &section, const QString &key,
                             const QString &fallback) const
{
    return values_.value(entry(app, section, key), fallback);
}

bool MemorySettings::write(const QString &app, const QString &section, const QString &key,
                           const QString &value)
{
    // Insert overwrites an earlier value for the same entry, and a write never reports failure.
    values_.insert(entry(app, section, key), value);
    return true;
}

} // namespace testsupport

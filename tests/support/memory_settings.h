#pragma once

#include "platform/settings_store.h"

#include <QHash>

namespace testsupport {

// Per-user settings kept in memory: a test that maps many ports does not
// pay for a file write per entry. Put it in place with platform::ScopedServices.
class MemorySettings : public platform::SettingsStore
{
public:
    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &fallback) const override;
    bool write(const QString &app, const QString &section, const QString &key,
               const QString &value) override;

private:
    QHash<QString, QString> values_;
};

} // namespace testsupport

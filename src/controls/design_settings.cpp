/*
 * Keeps a control's design settings as a vector of key/value pairs, searched front to back with
 * keys compared case-insensitively. Each reader goes through find, which returns a pointer to the
 * first matching value or null, and returns its fallback on null. write overwrites the first match
 * in place or appends, so keys keep their first-written order and spelling.
 */
#include "controls/design_settings.h"

#include <QStringList>

namespace controls {

const QVariant *DesignSettings::find(const QString &key) const
{
    for (const auto &entry : entries_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return &entry.second;
    }
    return nullptr;
}

QVariant DesignSettings::read(const QString &key, const QVariant &fallback) const
{
    const QVariant *v = find(key);
    return v ? *v : fallback;
}

int DesignSettings::readInt(const QString &key, int fallback) const
{
    const QVariant *v = find(key);
    if (!v)
        return fallback;
    bool ok = false;
    const int n = v->toInt(&ok);
    // A stored value that does not convert to an int, such as the text "abc", gives the fallback,
    // not 0.
    return ok ? n : fallback;
}

bool DesignSettings::readBool(const QString &key, bool fallback) const
{
    const QVariant *v = find(key);
    return v ? v->toBool() : fallback;
}

QString DesignSettings::readText(const QString &key, const QString &fallback) const
{
    const QVariant *v = find(key);
    return v ? v->toString() : fallback;
}

void DesignSettings::write(const QString &key, const QVariant &value)
{
    for (auto &entry : entries_) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    // No key matched, so the new key goes at the end, keeping the others' order.
    entries_.emplace_back(key, value);
}

bool DesignSettings::contains(const QString &key) const
{
    return find(key) != nullptr;
}

QStringList DesignSettings::keys() const
{
    QStringList out;
    for (const auto &entry : entries_)
        out << entry.first;
    return out;
}

} // namespace controls

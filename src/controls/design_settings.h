#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace controls {

// The stored design settings of one control instance: named values kept with
// the window's design. Keys match without regard to letter case; the order in
// which keys were first written is kept, so a saved design lists its keys in
// the order the control wrote them.
class DesignSettings
{
public:
    // The stored value, or fallback when the key is missing.
    QVariant read(const QString &key, const QVariant &fallback) const;
    int readInt(const QString &key, int fallback) const;
    bool readBool(const QString &key, bool fallback) const;
    QString readText(const QString &key, const QString &fallback) const;

    // Replaces the value of an existing key in place, else appends the key.
    void write(const QString &key, const QVariant &value);

    bool contains(const QString &key) const;
    QStringList keys() const;
    int size() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

private:
    const QVariant *find(const QString &key) const;
    std::vector<std::pair<QString, QVariant>> entries_;
};

} // namespace controls

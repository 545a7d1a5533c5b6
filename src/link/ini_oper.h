#pragma once

#include <QString>

namespace comm {

// Reads and writes one key of the current profile file at a time. The
// console sets IniFileName (and IniSection, its default section) before its
// first key; every call then acts on that file. ParsedProfile reads a whole
// profile once, IniBatch writes a whole profile at once.
class IniOper
{
public:
    // The profile file, and at the same time the marker by which a read
    // recognises a missing key.
    QString IniFileName;
    // The section used whenever a caller passes an empty section.
    QString IniSection;

    // The key's value, at most 249 characters, blanks removed. A missing
    // key, section or file gives defaultValue; a key that is present with an
    // empty value gives the empty text; a value equal to IniFileName counts
    // as missing. An empty section is replaced by IniSection, also in the
    // caller's variable. Only a regular file of at most 1 MiB is read; any
    // other path holds no key.
    QString ReadIniValue(const QString &key, QString &section, const QString &defaultValue) const;

    // Sets the key; a number is written as its decimal text. A key that
    // cannot be written only sounds the beep, and the file stays as it was.
    void WriteIniValue(const QString &key, const QString &value, QString &section) const;
    void WriteIniValue(const QString &key, int value, QString &section) const;

    // Longest value a read returns, in characters.
    static constexpr int MaxValueLength = 249;
};

} // namespace comm

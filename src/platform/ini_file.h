#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace platform {

// Largest ini file read or rewritten, in bytes. A profile of the consoles is
// a few kilobytes; anything longer is treated as a file without keys.
constexpr qint64 kMaxIniFileSize = 1024 * 1024;

// Reads the whole file when it is a regular file of at most kMaxIniFileSize
// bytes (a symbolic link to one is fine); false for anything else.
bool readIniFile(const QString &path, QByteArray *bytes);

// One key to set: section, key and value texts as the caller gives them.
struct IniEntry
{
    QString section;
    QString key;
    QString value;
};

// Sets every entry in order, each by the in-place and append rules of
// IniText, on the file's old text read once, and replaces the file once
// (creating it, not its folder, when missing); lines end in lineEnd.
// Returns false, and leaves the file and the folder as they were, when any
// entry cannot be written as one line (see isWritableEntry), when the path
// names no file or an unresolvable link, when the old file cannot be read
// in full, is read-only, is longer than kMaxIniFileSize or is not 8-bit
// text, or when the new file cannot be written completely.
bool writeIniEntries(const QString &path, const QList<IniEntry> &entries,
                     QByteArrayView lineEnd = "\r\n");

// True when the entry stays one "key=value" line in its own section: no
// line break or NUL anywhere, and no "=", "[" or "]" in the names.
bool isWritableEntry(const IniEntry &entry);

// A file whose mode grants no write permission to anyone counts as
// read-only, for every user: it plays the part of the read-only attribute,
// which even an administrator's write obeys.
bool isWritableIniFile(const QString &path);

} // namespace platform

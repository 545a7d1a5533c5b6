#pragma once

#include <QByteArray>
#include <QString>

namespace comm {

// Reads the whole profile file; false when it is missing or unreadable.
bool readProfileFile(const QString &path, QByteArray *bytes);

// Sets one key of a profile file, creating the file (not its folder) when
// missing. The new text goes to a temporary file in the same folder that then
// replaces the old one, so a failure never leaves a damaged file. Returns
// false, with the file unchanged, when the file is read-only, the folder is
// missing or cannot be written, or the path names no file.
bool writeProfileKey(const QString &path, const QString &section, const QString &key,
                     const QString &value);

// A file whose mode grants no write permission to anyone counts as
// read-only, for every user: it plays the part of the read-only attribute,
// which even an administrator's write obeys.
bool isWritableProfile(const QString &path);

} // namespace comm

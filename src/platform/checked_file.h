#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Reads the whole file when it is a regular file (a symbolic link to one is
// fine) of at most maxBytes. Anything else - a FIFO, a device, a folder, a
// longer file, a file that cannot be opened or read - gives false at once:
// nothing blocks, and nothing is read beyond maxBytes.
bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes);

// Replaces the file by bytes in one step: a temporary file in the same
// folder, written unbuffered, synced and renamed over the old one.
// Unless every byte was written without error, the temporary file
// is dropped and the old file stays as it was. The folder must exist.
bool replaceFileChecked(const QString &path, const QByteArray &bytes);

} // namespace platform

#include "link/profile_file_io.h"

#include "link/profile_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace comm {

bool readProfileFile(const QString &path, QByteArray *bytes)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool isWritableProfile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // No write bit at all is the read-only mark; it refuses root too, who
    // passes every ordinary permission check.
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(info.permissions() & anyWrite))
        return false;
    // The system's own check for this user.
    return info.isWritable();
}

bool writeProfileKey(const QString &path, const QString &section, const QString &key,
                     const QString &value)
{
    if (path.isEmpty())
        return false;
    QByteArray old;
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile() || !isWritableProfile(path))
            return false;
        // A file that cannot be read in full must not be replaced by a part.
        if (!readProfileFile(path, &old))
            return false;
    }
    ProfileText text = ProfileText::parse(old);
    text.setValue(section, key, value);
    const QByteArray bytes = text.toBytes();

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace comm

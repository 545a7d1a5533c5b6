#include "platform/ini_file.h"

#include "platform/checked_file.h"
#include "platform/ini_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace platform {

namespace {

bool holdsAny(const QString &text, QStringView characters)
{
    return std::any_of(characters.begin(), characters.end(),
                       [&text](QChar c) { return text.contains(c); });
}

// A UTF-16 file (with or without its byte-order mark) holds NUL bytes that
// no 8-bit profile has; rewriting it line by line would damage every line.
bool isEightBitText(const QByteArray &bytes)
{
    return !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF") && !bytes.contains('\0');
}

} // namespace

bool readIniFile(const QString &path, QByteArray *bytes)
{
    return readRegularFile(path, kMaxIniFileSize, bytes);
}

bool isWritableEntry(const IniEntry &entry)
{
    static const QString lineBreaks = QStringLiteral("\r\n") + QChar(0);
    static const QString nameMarks = QStringLiteral("=[]");
    return !holdsAny(entry.section, lineBreaks) && !holdsAny(entry.key, lineBreaks)
        && !holdsAny(entry.value, lineBreaks) && !holdsAny(entry.section, nameMarks)
        && !holdsAny(entry.key, nameMarks);
}

bool isWritableIniFile(const QString &path)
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

bool writeIniEntries(const QString &path, const QList<IniEntry> &entries, QByteArrayView lineEnd)
{
    if (path.isEmpty())
        return false;
    if (!std::all_of(entries.begin(), entries.end(), isWritableEntry))
        return false;

    QByteArray old;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || !isWritableIniFile(path))
            return false;
        // A file that cannot be read in full must not be replaced by a part.
        if (!readIniFile(path, &old) || !isEightBitText(old))
            return false;
    } else if (errno != ENOENT) {
        // A link loop, a path through a file, a folder that cannot be
        // searched: nothing here may be replaced or created.
        return false;
    }

    IniText text = IniText::parse(old);
    for (const IniEntry &entry : entries)
        text.setValue(entry.section, entry.key, entry.value);
    return replaceFileChecked(path, text.toBytes(lineEnd));
}

} // namespace platform

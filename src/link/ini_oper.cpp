#include "link/ini_oper.h"

#include "link/profile_file_io.h"
#include "link/profile_text.h"
#include "platform/beeper.h"
#include "platform/services.h"

namespace comm {

namespace {

void useDefaultSection(QString &section, const QString &iniSection)
{
    if (section.isEmpty())
        section = iniSection;
}

// The first MaxValueLength characters, never splitting a surrogate pair.
QString cutToReadLength(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    QString cut = nul < 0 ? text : text.left(nul);
    if (cut.size() > IniOper::MaxValueLength) {
        qsizetype n = IniOper::MaxValueLength;
        if (cut.at(n - 1).isHighSurrogate())
            --n;
        cut.truncate(n);
    }
    return cut.trimmed();
}

} // namespace

QString IniOper::ReadIniValue(const QString &key, QString &section,
                              const QString &defaultValue) const
{
    useDefaultSection(section, IniSection);
    QByteArray bytes;
    if (!readProfileFile(IniFileName, &bytes))
        return defaultValue;
    const std::optional<QString> found = ProfileText::parse(bytes).value(section, key);
    if (!found)
        return defaultValue;
    const QString text = cutToReadLength(*found);
    // A value that is the file's own path cannot be told from the marker that
    // stands for a missing key.
    if (!text.isEmpty() && text == IniFileName)
        return defaultValue;
    return text;
}

void IniOper::WriteIniValue(const QString &key, const QString &value, QString &section) const
{
    useDefaultSection(section, IniSection);
    if (!writeProfileKey(IniFileName, section, key, value))
        platform::beeper().beep();
}

void IniOper::WriteIniValue(const QString &key, int value, QString &section) const
{
    WriteIniValue(key, QString::number(value), section);
}

} // namespace comm

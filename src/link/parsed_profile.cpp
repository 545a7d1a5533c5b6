#include "link/parsed_profile.h"

#include "link/ini_oper.h"
#include "platform/ini_file.h"

namespace comm {

namespace {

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

ParsedProfile::ParsedProfile(const IniOper &ini)
    : fileName_(ini.IniFileName), iniSection_(ini.IniSection)
{
    QByteArray bytes;
    if (platform::readIniFile(fileName_, &bytes))
        text_ = platform::IniText::parse(bytes);
}

QString ParsedProfile::ReadIniValue(const QString &key, QString &section,
                                    const QString &defaultValue) const
{
    if (section.isEmpty())
        section = iniSection_;
    if (!text_)
        return defaultValue;
    const std::optional<QString> found = text_->value(section, key);
    if (!found)
        return defaultValue;
    const QString text = cutToReadLength(*found);
    // A value that is the file's own path cannot be told from the marker that
    // stands for a missing key.
    if (!text.isEmpty() && text == fileName_)
        return defaultValue;
    return text;
}

} // namespace comm

#pragma once

#include "platform/ini_text.h"

#include <QString>

#include <optional>

namespace comm {

class IniOper;

// A profile file read once, answering every key from that text by the rules
// of IniOper::ReadIniValue. An import reads its 382 keys from one of these
// instead of reading the file 382 times.
class ParsedProfile
{
public:
    // Reads ini.IniFileName now and keeps ini's IniFileName and IniSection.
    // A file that cannot be read answers every key with the caller's default.
    explicit ParsedProfile(const IniOper &ini);

    // As IniOper::ReadIniValue, from the text read at construction.
    QString ReadIniValue(const QString &key, QString &section, const QString &defaultValue) const;

private:
    QString fileName_;
    QString iniSection_;
    std::optional<platform::IniText> text_;
};

} // namespace comm

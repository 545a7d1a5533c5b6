/*
 * Each single-key call builds a fresh ParsedProfile or IniBatch, so every read parses the whole
 * file anew.
 */
#include "link/ini_oper.h"

#include "link/ini_batch.h"
#include "link/parsed_profile.h"

namespace comm {

QString IniOper::ReadIniValue(const QString &key, QString &section,
                              const QString &defaultValue) const
{
    return ParsedProfile(*this).ReadIniValue(key, section, defaultValue);
}

void IniOper::WriteIniValue(const QString &key, const QString &value, QString &section) const
{
    // The batch takes IniFileName and IniSection as they are now; Commit's result is dropped,
    // leaving only its beep.
    IniBatch batch(*this);
    batch.WriteIniValue(key, value, section);
    batch.Commit();
}

void IniOper::WriteIniValue(const QString &key, int value, QString &section) const
{
    WriteIniValue(key, QString::number(value), section);
}

} // namespace comm

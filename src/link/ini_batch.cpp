/*
 * Collects profile keys in memory and hands them to platform::writeIniEntries in a single call at
 * Commit, sounding the beep when that write fails.
 */
#include "link/ini_batch.h"

#include "link/ini_oper.h"
#include "platform/beeper.h"
#include "platform/services.h"

namespace comm {

IniBatch::IniBatch(const IniOper &ini)
    : fileName_(ini.IniFileName), iniSection_(ini.IniSection)
{
}

void IniBatch::WriteIniValue(const QString &key, const QString &value, QString &section)
{
    // The empty section is replaced in the caller's variable as well, as IniOper's read does.
    if (section.isEmpty())
        section = iniSection_;
    entries_.append(platform::IniEntry{section, key, value});
}

void IniBatch::WriteIniValue(const QString &key, int value, QString &section)
{
    WriteIniValue(key, QString::number(value), section);
}

bool IniBatch::Commit()
{
    // With nothing recorded, no file is touched and no beep sounds.
    if (entries_.isEmpty())
        return true;
    const bool written = platform::writeIniEntries(fileName_, entries_);
    if (!written)
        platform::beeper().beep();
    return written;
}

} // namespace comm

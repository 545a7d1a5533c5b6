#pragma once

#include "platform/ini_file.h"

#include <QList>
#include <QString>

namespace comm {

class IniOper;

// The keys of one profile save, written as one replacement of the file: the
// old file is read once, every key is set in the order written (in place
// when present, else appended to its section), and the file is replaced
// once. A crash or a failure midway leaves the old file whole.
class IniBatch
{
public:
    // Writes go to ini.IniFileName, an empty section meaning ini.IniSection,
    // both as they are now.
    explicit IniBatch(const IniOper &ini);

    // Records the key, as IniOper::WriteIniValue would write it.
    void WriteIniValue(const QString &key, const QString &value, QString &section);
    void WriteIniValue(const QString &key, int value, QString &section);

    // Writes every recorded key at once. On failure - also when any one key
    // cannot be written - sounds the beep once, leaves the file as it was and
    // returns false.
    bool Commit();

private:
    QString fileName_;
    QString iniSection_;
    QList<platform::IniEntry> entries_;
};

} // namespace comm

#pragma once

#include <QByteArray>
#include <QStringList>

namespace testsupport {

// The keys of a console's profile in the order a save writes them, as the
// file format lists them: Type, the music, microphone and effect cells, the
// switches, VOL0.0 to VOL2.2.
QStringList largeProfileKeys();
QStringList compactProfileKeys();

// The sections, keys and values of an INI text, in file order.
struct IniLines
{
    QStringList sections;
    QStringList keys;
    QStringList values;
    // The first value of a key; "" when there is none.
    QString value(const QString &key) const { return values.value(keys.indexOf(key)); }
};
IniLines parseIni(const QByteArray &bytes);

} // namespace testsupport

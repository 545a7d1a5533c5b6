#include "support/profile_keys.h"

namespace testsupport {

QStringList largeProfileKeys()
{
    QStringList keys{"Type"};
    for (int p = 0; p < 12; ++p)
        for (int j = 0; j < 12; ++j)
            keys << QStringLiteral("Music%1.%2").arg(p).arg(j);
    for (int p = 0; p < 12; ++p)
        for (int j = 0; j < 9; ++j)
            keys << QStringLiteral("Mic%1.%2").arg(p).arg(j);
    for (int p = 0; p < 14; ++p)
        for (int j = 0; j < 8; ++j)
            keys << QStringLiteral("Eff%1.%2").arg(p).arg(j);
    keys << "INPUTSELECT" << "EX" << "SAVEMODE" << "GROUPCONTROL" << "FBX" << "MUTE" << "LOCK";
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            keys << QStringLiteral("VOL%1.%2").arg(c).arg(k);
    return keys;
}

} // namespace testsupport

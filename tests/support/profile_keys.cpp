/*
 * Builds the ordered key lists of the two profile layouts and splits INI text into sections, keys
 * and values. One generator serves both layouts: Type, then each table's cells named prefix plus
 * preset dot param, then the given switches, then nine volume keys.
 */
#include "support/profile_keys.h"

namespace testsupport {

namespace {

struct TableKeys
{
    const char *prefix;
    int presets;
    int params;
};

// For example, {"Mic", 12, 9} yields Mic0.0 through Mic11.8, which is 108 keys, with presets in
// the outer loop and params in the inner one.
QStringList profileKeys(std::initializer_list<TableKeys> tables, const QStringList &settings)
{
    QStringList keys{"Type"};
    for (const TableKeys &t : tables)
        for (int p = 0; p < t.presets; ++p)
            for (int j = 0; j < t.params; ++j)
                keys << QStringLiteral("%1%2.%3").arg(QLatin1String(t.prefix)).arg(p).arg(j);
    keys << settings;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            keys << QStringLiteral("VOL%1.%2").arg(c).arg(k);
    return keys;
}

} // namespace

QStringList largeProfileKeys()
{
    return profileKeys({{"Music", 12, 12}, {"Mic", 12, 9}, {"Eff", 14, 8}},
                       {"INPUTSELECT", "EX", "SAVEMODE", "GROUPCONTROL", "FBX", "MUTE", "LOCK"});
}

QStringList compactProfileKeys()
{
    return profileKeys({{"Music", 14, 16}, {"Mic", 14, 9}, {"Eff", 14, 9}},
                       {"INPUTSELECT", "EX", "FBX", "MUTE", "LOCK"});
}

IniLines parseIni(const QByteArray &bytes)
{
    IniLines out;
    for (QString line : QString::fromLatin1(bytes).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            out.sections << line;
            continue;
        }
        // A line without '=' gives eq -1, so left(-1) takes the whole line as its key and mid(0)
        // takes the whole line as its value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        out.keys << line.left(eq);
        out.values << line.mid(eq + 1);
    }
    return out;
}

} // namespace testsupport

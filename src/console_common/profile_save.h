#pragma once

#include <QString>

#include <vector>

namespace comm { class IniOper; }

namespace console {

struct ProfileLayout;
struct ProfileState;

// The file and default section of the last profile save or import, shared
// by both consoles.
comm::IniOper &profileIni();

// The path a save writes: unchanged when its last 11 characters read
// ".corvantide" in any letter case, else with ".Corvantide" appended.
QString withProfileExtension(const QString &path);

struct ProfileEntry
{
    QString key;
    QString value;
};

// Every key of a profile with its value text, in the layout's write order.
std::vector<ProfileEntry> profileEntries(const ProfileLayout &layout, const ProfileState &state);

// Sets every key in the layout's section of profileIni()'s file, which
// becomes `path`, as one replacement of the file: the file's other lines and
// sections stay. On failure the old file stays whole and the beep sounds
// once; false.
bool saveProfile(const ProfileLayout &layout, const ProfileState &state, const QString &path);

} // namespace console

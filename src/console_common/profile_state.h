#pragma once

#include "console_common/param_table.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace console {

struct ModelDescription;

// What a profile holds, window-free: the three tables, the switches and
// selectors, and the start panel's boxes and spins (with the volume faders
// that a Max commit may lower). Save reads one of these; the import's dry
// run works on a copy of one.
struct ProfileState
{
    explicit ProfileState(const ModelDescription &model);

    std::vector<ParamTable> tables;        // music, microphone, effect
    std::vector<bool> inputSelect;         // Value of C_OptionEx2(i)
    bool ex = false;
    bool saveMode = false;
    quint8 groupMode = 0;
    bool fbx = false;
    bool mute = false;
    bool lock = false;
    std::vector<QString> boxTexts;         // Text1(i)
    std::vector<int> spins;                // VScroll1(i)
    std::array<int, 3> volumes{};          // C_ScrollBar4(c)
};

bool operator==(const ProfileState &a, const ProfileState &b);
inline bool operator!=(const ProfileState &a, const ProfileState &b) { return !(a == b); }

} // namespace console

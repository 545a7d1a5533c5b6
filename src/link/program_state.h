#pragma once

#include <QtGlobal>

namespace comm {

// The few values the whole program shares: which port the large console
// uses and which console is in use.
struct ProgramState
{
    qint16 userCommPort = 0;   // 0 auto find, 1..15 one fixed port (COM1..COM15)
    quint8 consoleModel = 0;   // 1: the large console
};

ProgramState &programState();

} // namespace comm

#pragma once

#include <QString>

namespace mock {

// A pseudo-terminal whose slave side is already raw (no echo, no newline
// translation, 9600 baud 8N1) before anyone learns its path. The master is
// non-blocking. Both descriptors stay open: holding the slave keeps the
// master from seeing a hang-up each time the console closes its port.
struct PtyPair
{
    int master = -1;
    int slave = -1;
    QString slavePath;

    bool isOpen() const { return master >= 0; }
};

// False (and nothing open) when the system has no pty to give.
bool openRawPty(PtyPair &pty);
void closePty(PtyPair &pty);

} // namespace mock

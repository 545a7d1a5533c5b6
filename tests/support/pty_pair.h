#pragma once

#include "mock_processor/pty_pair.h"

#include <QString>

namespace testsupport {

// The mock processor's pseudo-terminal, opened as the object is made: its
// master side plays the far end of a serial line.
class PtyPair : public mock::PtyPair
{
public:
    PtyPair() { open(); }
};

// Maps port number `port` (COM<port>) to a device path in the per-user settings.
void mapPort(int port, const QString &devicePath);

} // namespace testsupport

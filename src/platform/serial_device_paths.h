#pragma once

#include <QString>

namespace platform {

// The console addresses serial ports by number, COM1 to COM15. On this
// platform each number names a device path: the per-user entry
// "Ports"/"COM<n>" of the console's settings when present, else a fixed
// default table, so that numbers never shift as devices come and go:
//   COM1..COM8   /dev/ttyUSB0..7
//   COM9..COM12  /dev/ttyACM0..3
//   COM13..COM15 /dev/ttyS0..2
QString serialDevicePath(int port);
QString defaultSerialDevicePath(int port);

// The application name under which the per-user settings are kept.
QString settingsApplication();

} // namespace platform

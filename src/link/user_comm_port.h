#pragma once

#include <QString>

namespace comm {

// The per-user setting naming the serial port: application "NOX-7400PE",
// section "Settings", key "UserCommPort", decimal text "0" to "15".

// The port a stored text stands for: a number rounded half to even, kept
// when it is 0..15; anything else (not a number, out of range) is 0.
int userCommPortFromText(const QString &text);

// Reads the setting ("0" when absent) and converts it as above.
int readUserCommPortSetting();

// Stores the port as decimal text; false when the store could not be written.
bool writeUserCommPortSetting(int port);

} // namespace comm

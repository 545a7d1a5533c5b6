#pragma once

#include <QStringList>

namespace testsupport {

// The keys of a large console's profile in the order a save writes them:
// Type, the music, microphone and effect cells, the switches, VOL0.0 to VOL2.2.
QStringList largeProfileKeys();

} // namespace testsupport

/*
 * Writes a port-to-device mapping into the current settings store under section Ports.
 */
#include "support/pty_pair.h"

#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"

namespace testsupport {

void mapPort(int port, const QString &devicePath)
{
    // Port 3, for example, becomes key COM3.
    platform::settings().write(platform::settingsApplication(), QStringLiteral("Ports"),
                               QStringLiteral("COM%1").arg(port), devicePath);
}

} // namespace testsupport

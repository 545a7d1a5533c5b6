/*
 * Maps the console's COM port numbers to device paths, preferring a per-user setting and falling
 * back to a fixed table.
 */
#include "platform/serial_device_paths.h"

#include "platform/services.h"
#include "platform/settings_store.h"

namespace platform {

QString settingsApplication()
{
    return QStringLiteral("NOX-7400PE");
}

QString defaultSerialDevicePath(int port)
{
    // Port 1 gives /dev/ttyUSB0, port 9 /dev/ttyACM0 and port 15 /dev/ttyS2; 0, 16 or any other
    // number gives an empty string.
    if (port >= 1 && port <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
    if (port >= 9 && port <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(port - 9);
    if (port >= 13 && port <= 15)
        return QStringLiteral("/dev/ttyS%1").arg(port - 13);
    return QString();
}

QString serialDevicePath(int port)
{
    const QString configured = settings()
        .read(settingsApplication(), QStringLiteral("Ports"), QStringLiteral("COM%1").arg(port), QString())
        .trimmed();
    // A missing or blank entry falls back, so "COM3" with no setting gives /dev/ttyUSB2.
    return configured.isEmpty() ? defaultSerialDevicePath(port) : configured;
}

} // namespace platform

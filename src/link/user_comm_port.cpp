/*
 * Turns the stored per-user port setting into a port number and stores one back, through the
 * platform settings store under section "Settings", key "UserCommPort". Text that is not a number,
 * or is out of range, reads as 0.
 */
#include "link/user_comm_port.h"

#include "platform/rounding.h"
#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"

#include <cmath>
#include <limits>

namespace comm {

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("UserCommPort");
} // namespace

int userCommPortFromText(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    const long long port = platform::roundHalfEven(number);
    // A number that does not fit the 16-bit setting leaves auto find too.
    if (port < std::numeric_limits<qint16>::min() || port > std::numeric_limits<qint16>::max())
        return 0;
    // Both range checks end in 0, so a stored "16" or "-1" reads as 0, while " 7 " trims to 7 and
    // is kept.
    if (port < 0 || port > 15)
        return 0;
    return static_cast<int>(port);
}

int readUserCommPortSetting()
{
    return userCommPortFromText(platform::settings().read(
        platform::settingsApplication(), kSection, kKey, QStringLiteral("0")));
}

bool writeUserCommPortSetting(int port)
{
    return platform::settings().write(platform::settingsApplication(), kSection, kKey,
                                      QString::number(port));
}

} // namespace comm

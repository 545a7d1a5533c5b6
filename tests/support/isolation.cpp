/*
 * Redirects XDG_CONFIG_HOME to a temporary folder for the whole process.
 */
#include "support/isolation.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace testsupport {

void isolateUserSettings()
{
    // Static, so the folder lives until the process exits.
    static QTemporaryDir dir;
    const QByteArray path = QDir(dir.path()).absolutePath().toLocal8Bit();
    ::setenv("XDG_CONFIG_HOME", path.constData(), 1);
}

} // namespace testsupport

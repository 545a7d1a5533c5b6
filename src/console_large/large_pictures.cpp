#include "console_large/large_pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLargePictureResources()
{
    Q_INIT_RESOURCE(large_pictures);
}

namespace console_large {

QString pictures::groupStrip(int group)
{
    if (group < 0 || group > 5)
        return QString();
    return QStringLiteral(":/large/B%1.png").arg(group + 1);
}

void ensurePicturesRegistered()
{
    static const bool registered = (registerLargePictureResources(), true);
    (void)registered;
}

} // namespace console_large

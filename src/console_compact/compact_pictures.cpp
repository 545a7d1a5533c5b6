#include "console_compact/compact_pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerCompactPictureResources()
{
    Q_INIT_RESOURCE(compact_pictures);
}

namespace console_compact {

console::LookPictures lookPictures()
{
    // A static library's resources are not registered by themselves.
    static const bool registered = (registerCompactPictureResources(), true);
    (void)registered;
    return console::LookPictures::inFolder(QStringLiteral(":/compact/"),
                                           {QStringLiteral("Picture1"), QStringLiteral("Picture2"),
                                            QStringLiteral("Picture3"), QStringLiteral("Picture5")},
                                           {16, 32, 48});
}

} // namespace console_compact

#include "console_large/large_pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLargePictureResources()
{
    Q_INIT_RESOURCE(large_pictures);
}

namespace console_large {

namespace {

// A static library's resources are not registered by themselves.
void ensureRegistered()
{
    static const bool registered = (registerLargePictureResources(), true);
    (void)registered;
}

} // namespace

console::LookPictures pictures::lookPictures()
{
    ensureRegistered();
    console::LookPictures p = console::LookPictures::inFolder(
        QStringLiteral(":/large/"),
        {QStringLiteral("Picture1"), QStringLiteral("Picture2"), QStringLiteral("Picture3"),
         QStringLiteral("Picture4"), QStringLiteral("Picture5"), QStringLiteral("Picture8")},
        {16, 32, 48});
    // The group panel shows group 1 lit until a group is chosen.
    p.pictures.emplace_back(QStringLiteral("Picture7"), groupStrip(0));
    return p;
}

QString pictures::groupStrip(int group)
{
    ensureRegistered();
    if (group < 0 || group > 5)
        return QString();
    return QStringLiteral(":/large/B%1.png").arg(group + 1);
}

} // namespace console_large

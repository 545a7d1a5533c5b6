/*
 * Builds a console's look-only picture set from one resource folder by fixed file names, and
 * flattens it back into (name, path) pairs: the background first, then the design pictures in
 * their given order, then the icons.
 */
#include "console_common/look_pictures.h"

#include <QFileInfo>

namespace console {

LookPictures LookPictures::inFolder(const QString &folder, const QStringList &designPictures,
                                    const QList<int> &iconSizes)
{
    LookPictures p;
    // The folder is joined without a separator, so it must already end with one.
    p.background = folder + QStringLiteral("background.png");
    for (const QString &name : designPictures)
        p.pictures.emplace_back(name, folder + name + QStringLiteral(".png"));
    for (int size : iconSizes)
        p.icons << folder + QStringLiteral("icon%1.png").arg(size);
    return p;
}

std::vector<std::pair<QString, QString>> LookPictures::all() const
{
    std::vector<std::pair<QString, QString>> out{{QStringLiteral("background"), background}};
    out.insert(out.end(), pictures.begin(), pictures.end());
    for (const QString &icon : icons)
        out.emplace_back(QFileInfo(icon).completeBaseName(), icon);
    return out;
}

} // namespace console

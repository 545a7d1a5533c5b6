#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace console {

// A console's look-only pictures by resource path: the background, the
// design's pictures by name and the window icon's sizes.
struct LookPictures
{
    QString background;
    std::vector<std::pair<QString, QString>> pictures; // design name, path
    QStringList icons;

    // The pictures of one resource folder, each named after what it is:
    // folder + "background.png", folder + name + ".png" for each design
    // picture, folder + "icon" + size + ".png" for each icon size.
    static LookPictures inFolder(const QString &folder, const QStringList &designPictures,
                                 const QList<int> &iconSizes);
    // Every picture as (what it is, path): "background", the design names,
    // "icon16" and so on.
    std::vector<std::pair<QString, QString>> all() const;
};

} // namespace console

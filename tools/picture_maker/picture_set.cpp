/*
 * Creates a console's starting set and looks up its pictures by file name.
 */
#include "picture_set.h"

#include "twips_layout.h"

namespace picture_maker {

PictureSet emptyPictureSet(const QString &console, double clientWidthTwips, double clientHeightTwips)
{
    PictureSet set;
    set.qrcName = console + QStringLiteral("_pictures");
    set.prefix = QLatin1Char('/') + console;
    set.client = QSize(toPixels(clientWidthTwips), toPixels(clientHeightTwips));
    set.background = QStringLiteral("background.png");
    return set;
}

const QImage *findPicture(const PictureSet &set, const QString &file)
{
    // A linear search where the first picture with a duplicate name wins. The returned pointer is
    // valid only until set.pictures is changed.
    for (const Picture &pic : set.pictures)
        if (pic.file == file)
            return &pic.image;
    return nullptr;
}

} // namespace picture_maker

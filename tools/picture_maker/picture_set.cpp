#include "picture_set.h"

namespace picture_maker {

const QImage *findPicture(const PictureSet &set, const QString &file)
{
    for (const Picture &pic : set.pictures)
        if (pic.file == file)
            return &pic.image;
    return nullptr;
}

} // namespace picture_maker

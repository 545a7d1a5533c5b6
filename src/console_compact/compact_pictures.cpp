#include "console_compact/compact_pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerCompactPictureResources()
{
    Q_INIT_RESOURCE(compact_pictures);
}

namespace console_compact {

void ensurePicturesRegistered()
{
    static const bool registered = (registerCompactPictureResources(), true);
    (void)registered;
}

} // namespace console_compact

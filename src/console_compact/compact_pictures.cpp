#include "console_compact/compact_pictures.h"

namespace console_compact {

// The pictures are not drawn yet: until then every path loads as an empty
// picture, which the window shows as nothing.
void ensurePicturesRegistered() {}

} // namespace console_compact

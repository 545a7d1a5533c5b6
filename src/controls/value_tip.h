#pragma once

#include <QString>

namespace controls {

// The fader's value tip: the text a fader of tip type `type` shows for the
// position `value`. Types that show no text of their own (7, and every number
// outside 0 to 22) keep `current`. Decimal numbers always use "." as their
// mark, whatever the user's locale, as the scale texts beside them do.
QString valueTipText(int type, int value, const QString &current);

} // namespace controls

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace console {

// A control's Tag holds a parameter address as decimal text. Only plain ASCII
// digits whose value lies in 0..255 give an address; leading zeros are
// allowed ("007" is 7). Everything else gives none: the empty text, blanks,
// signs, hexadecimal, fractions, exponents, other scripts' digits and any
// number above 255. A number is never narrowed into a byte ("256" is no
// address, not 0).
std::optional<quint8> parseTag(const QString &tag);

} // namespace console

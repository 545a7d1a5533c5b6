/*
 * Converts between plain numbers and two-digit packed bytes, passing out-of-range numbers through
 * unchanged.
 */
#include "controls/packed_decimal.h"

namespace controls {

int unpackDecimal(int packed)
{
    if (packed < 0 || packed > 0xFF)
        return packed;
    return (packed / 16) * 10 + (packed & 15);
}

int packDecimal(int plain)
{
    if (plain < 0 || plain > 159)
        return plain;
    return (plain / 10) * 16 + plain % 10;
}

} // namespace controls

#pragma once

#include <cmath>
#include <limits>

namespace platform {

// Fractions become integers half to even (10.5 -> 10, 7.5 -> 8), as the
// console's arithmetic has always done; qRound would round halves away from 0.
// A value beyond the range of long long gives its nearest end, and NaN gives
// 0: converting them unchecked is undefined (a setting text of "1e20").
inline long long roundHalfEven(double v)
{
    const double r = std::nearbyint(v);
    if (std::isnan(r))
        return 0;
    // 2^63 is exact in a double; every double below it fits.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit)
        return std::numeric_limits<long long>::max();
    if (r < -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

} // namespace platform

#pragma once

#include <cmath>

namespace platform {

// Fractions become integers half to even (10.5 -> 10, 7.5 -> 8), as the
// console's arithmetic has always done; qRound would round halves away from 0.
inline long long roundHalfEven(double v)
{
    return static_cast<long long>(std::nearbyint(v));
}

} // namespace platform

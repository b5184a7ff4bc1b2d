#pragma once
// A size in whole millimetres from a number a table or settings file gave,
// which damage may have made endless or too large for one.

#include <cmath>
#include <cstdint>
#include <limits>

namespace netsizes {

// Truncated; 0 when not finite or beyond a 32-bit whole number.
inline std::int32_t WholeMillimetres(double value) {
    const double whole = std::trunc(value);
    if (!std::isfinite(whole) || std::fabs(whole) > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(whole);
}

}  // namespace netsizes

#include "cad/base/round_to_decimals.h"

#include <cmath>

double cadRoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Units beyond the largest double: every value rounds to 0 (and 0 ÷ 0
    // would give no number).
    if (scale == 0.0)
        return 0.0;
    const double scaled = value * scale;
    // From 2^52 on a double holds no fraction, so there is nothing to round;
    // dividing an overflowed product would turn the value into infinity.
    if (!(std::abs(scaled) < 0x1p52))
        return value;
    // round() takes halves away from zero without adding 0.5 first, an
    // addition that itself rounds 0.49999999999999994 up to 1.
    return std::round(scaled) / scale;
}

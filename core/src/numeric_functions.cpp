#include "core/numeric_functions.h"

#include <cmath>

#include "geometry_tolerance.h"

using geom::kTolerance;

namespace {

// floor(value·power + 0.5)/power, except where value·power leaves the range in
// which doubles still hold fractions: there the value is already as round as
// it can be, and the product could overflow to infinity.
double roundWithPower(double value, double power, bool inverted) {
    const double scaled = inverted ? value / power : value * power;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) {  // 2^52
        return value;
    }
    const double rounded = std::floor(scaled + 0.5);
    return inverted ? rounded * power : rounded / power;
}

}  // namespace

double coreDoubleRound(double value, int decimals) {
    const double power = std::pow(10.0, decimals);
    if (power == 0.0 || !std::isfinite(power)) {
        return value;
    }
    return roundWithPower(value, power, false);
}

double coreRoundValue(double value, int decimals) {
    double power = 1.0;
    const int steps = decimals < 0 ? -decimals : decimals;
    for (int i = 0; i < steps && std::isfinite(power); ++i) {
        power *= 10.0;
    }
    if (!std::isfinite(power)) {
        return decimals > 0 ? value : 0.0;
    }
    return roundWithPower(value, power, decimals < 0);
}

double coreFmod(double a, double b) {
    if (std::fabs(b) <= kTolerance) {
        return -1.0;
    }
    const double quotient = std::fabs(a / b);
    if (!std::isfinite(quotient * 1000.0)) {
        return 0.0;  // beyond any fraction a double can hold
    }
    const double rounded = std::floor(quotient * 1000.0 + 0.5) / 1000.0;
    return rounded - std::floor(rounded);
}

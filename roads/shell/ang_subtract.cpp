#include "shell/ang_subtract.h"
#include "core/geometry_numeric.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kPi = kTwoPi / 2.0;
constexpr double kBelowZero = -1e-12;

// Whole turns added at once, so a far-off direction takes no long loop.
double RaisedAboveZero(double angle) {
    if (angle < kBelowZero)
        angle += kTwoPi * std::ceil((kBelowZero - angle) / kTwoPi);
    return angle;
}

}  // namespace

double AngSubtract(double a, double b) {
    a = RaisedAboveZero(a);
    b = RaisedAboveZero(b);
    const double difference = std::max(a, b) - std::min(a, b);
    return difference > kPi + coreTolerance(kPi) ? kTwoPi - difference : difference;
}

#include "survey/conversions/distance_corrections.h"

#include <cmath>
#include <numbers>

namespace {

// Seconds of arc per square metre: rho'' over six times the square of the
// earth's mean radius in these latitudes.
constexpr double kTTFactor = 8.485316750565456e-10;
// The earth's radius of the sea-level correction and twice its square, the
// divisor of the scale correction (metres and square metres).
constexpr double kEarthRadius = 6373000.0;
constexpr double kTwiceRadiusSquared = 81230258000000.0;
// The temperature correction per metre, (0.00306 Hm - 2 + 0.094 (T + 10)) / 100000.
constexpr double kTemperatureHeightFactor = 0.00306;
constexpr double kTemperatureOffset = 2.0;
constexpr double kTemperatureFactor = 0.094;
constexpr double kTemperatureBase = 10.0;
constexpr double kTemperatureDivisor = 100000.0;

constexpr double kUnknownHeight = 1e-12;

}  // namespace

double surveyTTCorrection(double yBase, double xBase, double yPoint, double xPoint) {
    // Adding 0 makes the zero of a point level with the base (-0 west of
    // the meridian) list as 0.0, not -0.0.
    return kTTFactor * (xBase - xPoint) * (2 * yBase + yPoint) + 0.0;
}

DistanceReduction surveyReduceDistance(const DistanceObservation& o) {
    DistanceReduction r;
    r.slopeAngle = std::numbers::pi / 2 - o.verticalAngle;
    r.horizontal = o.distance * std::cos(r.slopeAngle);
    const double yPoint = std::floor(o.yBase + r.horizontal * std::sin(o.direction));
    r.heightPoint = std::fabs(o.heightPoint) <= kUnknownHeight
                        ? std::floor(o.heightBase + o.distance * std::sin(r.slopeAngle))
                        : o.heightPoint;
    r.meanHeight = (o.heightBase + r.heightPoint) / 2;
    r.meanY = (o.yBase + yPoint) / 2;
    r.seaLevel = r.horizontal * r.meanHeight / kEarthRadius;
    r.scale = r.horizontal * r.meanY * r.meanY / kTwiceRadiusSquared;
    r.temperature = r.horizontal *
                    (kTemperatureHeightFactor * r.meanHeight - kTemperatureOffset +
                     kTemperatureFactor * (o.temperature + kTemperatureBase)) /
                    kTemperatureDivisor;
    r.slope = r.horizontal - o.distance;
    r.finalDistance = r.horizontal - r.seaLevel + r.scale + r.temperature;
    return r;
}

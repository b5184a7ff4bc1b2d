/*
 * Reduces one tacheometric sight to a coordinate, with angles in radians. surveyTacheReducePoint
 * drives the other functions: it orients the horizontal reading, turns the vertical reading into
 * an elevation, gets a horizontal distance by the row's code, applies the corrections that are
 * switched on, then steps from the station by bearing and distance. Set-up values come in through
 * TacheReductionState, which is only read here.
 */
#include "survey/adjustments/tache_reduction.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * std::numbers::pi;

// The temperature correction's terms, per 100 000 of the distance.
constexpr double kTemperatureHeightFactor = 0.00306;
constexpr double kTemperatureOffset = 2.0;
constexpr double kTemperatureBase = 10.0;
constexpr double kTemperatureFactor = 0.094;
constexpr double kTemperatureDivisor = 100000.0;

}  // namespace

// At most one turn is taken off, which is enough for two angles each within a turn: 350 + 20
// degrees gives 370 and returns 10. A sum within tolerance of a full turn, or below zero, is
// returned as it stands.
double surveyTacheBearing(double horizontal, double orientation) {
    double bearing = horizontal + orientation;
    if (bearing > kTurn + coreTolerance(kTurn))
        bearing -= kTurn;
    return bearing;
}

// The half-turn test tells the faces apart. A corrected zenith of 80 degrees gives 90 - 80 = 10,
// and its face-right partner, 280, gives 280 - 270 = 10.
double surveyTacheElevation(double zenith, double index) {
    const double corrected = zenith + index;
    if (corrected < kPi - coreTolerance(kPi))
        return kPi / 2 - corrected;
    return corrected - 3 * kPi / 2;
}

// At 10 degrees of elevation a distance of 100 becomes about 96.98 for 't', with the cosine
// applied twice, and 98.48 for 'e'. Other codes, 'p' among them, are taken as already horizontal.
double surveyTacheHorizontalDistance(char code, double distance, double elevation) {
    switch (code) {
        case 't': {
            const double c = std::cos(elevation);
            return distance * c * c;
        }
        case 'e':
            return distance * std::cos(elevation);
        default:
            return distance;
    }
}

void surveyTacheCorrectDistance(double& s, double bearing, double elevation, double temperature,
                                double yConstant, const SURVCOORD& station, unsigned char flags) {
    const double e = station.y + yConstant;
    const double f = std::floor(e + s * std::sin(bearing));
    const double meanY = (e + f) / 2;
    const double g = std::floor(station.z + s * std::tan(elevation));
    const double meanHeight = (station.z + g) / 2;
    const double seaLevel = (flags & kTacheSeaLevel) != 0 ? meanHeight / kTacheEarthRadius * s : 0.0;
    // With a mean height of 1500 and a temperature of 20 the bracket is 4.59 - 2 + 2.82 = 5.41, so
    // 1000 of distance gains 0.0541.
    const double heat = (flags & kTacheTemperature) != 0
                            ? s *
                                  (meanHeight * kTemperatureHeightFactor - kTemperatureOffset +
                                   (temperature + kTemperatureBase) * kTemperatureFactor) /
                                  kTemperatureDivisor
                            : 0.0;
    const double scale = (flags & kTacheScale) != 0 ? s * meanY * meanY / kTacheScaleDivisor : 0.0;
    // The three terms were worked from the distance as passed in, so none compounds another.
    s = s - seaLevel + scale + heat;
}

TacheReducedPoint surveyTacheReducePoint(const TacheObservation& sight, const TacheReductionState& state) {
    TacheReducedPoint point;
    point.bearing = surveyTacheBearing(sight.horizontal, state.orientation);
    const double elevation = surveyTacheElevation(sight.vertical, state.index);
    double s = surveyTacheHorizontalDistance(sight.code, sight.distance, elevation);
    // From the distance as observed, before its corrections.
    const double curvature = kTacheCurvatureRefraction * s * s;
    if (state.corrections != 0) {
        // A horizontal-distance row's height comes from its height column,
        // not its vertical angle, and so does its mean height: a vertical
        // angle left at 0 would put it out of reach.
        const double rise = sight.code == 'p' ? std::atan2(sight.height, s) : elevation;
        surveyTacheCorrectDistance(s, point.bearing, rise, state.temperature, state.yConstant, state.station,
                                   state.corrections);
    }
    point.distance = s;
    point.y = state.station.y + s * std::sin(point.bearing);
    point.x = state.station.x + s * std::cos(point.bearing);
    const double instrument = state.station.z + state.instrumentHeight;
    // A 'p' height is a rise from the instrument and is added; other rows' height is subtracted.
    // From station height 100 and instrument height 1.5, a height of 2 gives 103.5 for 'p', but
    // 99.5 plus curvature for a level sight.
    point.z = sight.code == 'p' ? instrument + sight.height
                                : instrument - sight.height + s * std::tan(elevation) + curvature;
    return point;
}

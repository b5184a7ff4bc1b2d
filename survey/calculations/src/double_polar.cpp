/*
 * Computes a point sighted from two stations. Each sight is reduced to the horizontal, oriented
 * and run out to its own position of the target; the fix then shares the misclosure between the
 * two positions by length of line.
 */
#include "survey/calculations/double_polar.h"

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"

namespace {

// Keeps the divisions of an exact closure or of two zero lines finite.
constexpr double kDoublePolarTiny = 1e-21;

}  // namespace

// 60 degrees gives an elevation of 30, and 90 gives 0. From about 180 on the angle is counted from
// 270, where it is 0 again; both branches give -90 at 180.
double surveyZenithElevation(double zenith) {
    if (zenith < std::numbers::pi - (std::numbers::pi * 1e-12 + 1e-12))
        return std::numbers::pi / 2 - zenith + kDoublePolarTiny;
    return zenith - 4.71238898038469;
}

// The factor is in metres per kilometre: a level 1000 m with factor 0.5 becomes 1000.5 m.
double surveyDoublePolarHorizontal(double slope, double zenith, double factor) {
    const double level = slope * std::cos(surveyZenithElevation(zenith));
    return level + level * factor / 1000;
}

DoublePolarLeg surveyDoublePolarLeg(const DoublePolarSight& sight, double factor) {
    DoublePolarLeg leg;
    leg.oriented = sight.direction + sight.correction;
    leg.horizontal = surveyDoublePolarHorizontal(sight.slope, sight.zenith, factor);
    coreSurvPolar(sight.y, sight.x, leg.oriented, leg.horizontal, leg.y, leg.x);
    return leg;
}

DoublePolarFix surveyDoublePolarFix(const DoublePolarSight& first, const DoublePolarSight& second,
                                    double factor) {
    DoublePolarFix fix;
    fix.first = surveyDoublePolarLeg(first, factor);
    fix.second = surveyDoublePolarLeg(second, factor);
    fix.misclosureY = fix.first.y - fix.second.y;
    fix.misclosureX = fix.first.x - fix.second.x;
    // A negative distance is a sight read the other way: its line is as long.
    const double firstLine = std::fabs(fix.first.horizontal);
    const double lines = firstLine + std::fabs(fix.second.horizontal);
    // The n of "1 in n": lines of 400 m closing to 0.04 m give 10000.
    fix.proportionalError = lines / (std::hypot(fix.misclosureY, fix.misclosureX) + kDoublePolarTiny);
    const double total = lines + kDoublePolarTiny;
    // With lines of 100 and 300 m and a misclosure of 0.04 m, the point moves 0.01 m from the
    // first position towards the second, so the shorter line is corrected less.
    fix.y = fix.first.y - fix.misclosureY * firstLine / total;
    fix.x = fix.first.x - fix.misclosureX * firstLine / total;
    return fix;
}

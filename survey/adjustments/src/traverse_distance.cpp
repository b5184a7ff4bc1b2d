#include "survey/adjustments/traverse_distance.h"

#include <cmath>

#include "survey/adjustments/traverse_state.h"

namespace {
// The Earth's radius of the sea-level correction, and 2R² of the LO scale factor.
constexpr double kEarthRadius = 6373000.0;
constexpr double kTwiceRadiusSquared = 8.1230258e13;
}  // namespace

double surveyReduceDistanceIn(TraverseReductionMode mode, double distance, double bearing, double verticalAngle,
                              double temperature, double y, double meanElevation) {
    if (mode == kTraverseFlat)
        return distance;
    double d = distance * std::cos(verticalAngle);
    if (mode == kTraverseSlope)
        return d;
    // The far end taken down to whole metres, as the corrections were tabled.
    const double yFar = std::floor(y + d * std::sin(bearing));
    const double heightFar = std::floor(meanElevation + d * std::tan(verticalAngle));
    const double heightMean = (meanElevation + heightFar) / 2;
    const double yMean = (y + yFar) / 2;
    return d - d * heightMean / kEarthRadius + d * yMean * yMean / kTwiceRadiusSquared + d * temperature / 1000;
}

void surveyReduceDistance(double& distance, double bearing, double verticalAngle, double temperature, double y,
                          double /*x: the corrections depend on y alone*/, double meanElevation) {
    distance = surveyReduceDistanceIn(static_cast<TraverseReductionMode>(traverseReduction().mode), distance,
                                      bearing, verticalAngle, temperature, y, meanElevation);
}

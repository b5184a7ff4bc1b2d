#pragma once
// Survey computations. Directions run from the y axis towards the x axis: the
// first coordinate takes the sine of a direction and the second its cosine.
// Angles are radians; packed angles are degrees written D.MMSS (minutes as two
// decimals, then seconds as two decimals and any further decimals as fractions
// of seconds).

#include <cmath>

// Direction of (dx, dy) in (−π, π], with axis directions exact.
double coreGetAngle(double dx, double dy);
// The vector whose direction coreGetAngle gives: (dx, dy), or the unit axis
// it turns it to when a part lies within its tolerance; what directions are
// compared by without their angles. Inline: polygon tracers ask it for every
// line at every step.
inline void coreAngleDirection(double& dx, double& dy) {
    constexpr double kAxisTolerance = 1e-12;  // coreGetAngle's
    if (std::fabs(dx) <= kAxisTolerance) {
        dy = dy > kAxisTolerance ? 1.0 : dy < -kAxisTolerance ? -1.0 : 0.0;
        dx = dy == 0.0 ? 1.0 : 0.0;
    } else if (std::fabs(dy) <= kAxisTolerance) {
        dx = dx > kAxisTolerance ? 1.0 : -1.0;
        dy = 0.0;
    }
}
// Distance and direction from point 1 to point 2, the direction in [0, 2π).
void coreSurvJoin(double x1, double y1, double x2, double y2, double& distance, double& direction);
// The join's direction alone, for callers that need no distance.
double coreSurvDirection(double x1, double y1, double x2, double y2);
// The point at the direction and distance: (x + d·sin a, y + d·cos a).
void coreSurvPolar(double x, double y, double direction, double distance, double& xOut, double& yOut);
// A direction's sine and cosine, worked out once for the polars of many
// distances along one direction.
struct tSurvHeading {
    double sin, cos;
};
tSurvHeading coreSurvHeading(double direction);
// The polar along a heading: the same point as the polar of its direction.
void coreSurvPolar(double x, double y, const tSurvHeading& heading, double distance, double& xOut,
                   double& yOut);
// Degrees, minutes and seconds (each with its own sign) to radians.
void coreSurvMake(double& radians, int degrees, int minutes, double seconds);
// Radians to degrees, minutes and seconds; only the degrees carry the sign.
void coreSurvBreakDecSec(double radians, int& degrees, int& minutes, double& seconds);
void coreSurvBreak(double radians, int& degrees, int& minutes, int& seconds);
// Packed D.MMSS to radians; the sign of a negative value reaches every part.
double coreDmsRad(double packed);
// The same keeping the given number of decimals of the seconds.
double coreDmsRadAcc(double packed, int secondDecimals);
// Radians to packed D.MMSS, the seconds rounded to whole seconds when round is set.
double coreRadDms(double radians, int round);

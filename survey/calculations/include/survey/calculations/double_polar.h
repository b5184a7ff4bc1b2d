#pragma once
// The double polar: a new point seen from two stations, each with a
// horizontal direction, a zenith angle and a slope distance. Each station's
// polar gives a provisional point; their difference is the misclosure, and
// the point kept is their mean weighted by the other line's length, so the
// shorter line counts more (a negative distance is as long a line). Angles in radians, distances in metres, y and x
// in the survey sense.

// One station's sight of the new point.
struct DoublePolarSight {
    double y = 0, x = 0;    // the station
    double direction = 0;   // as observed
    double correction = 0;  // orientation, added to the direction
    double zenith = 0;      // π/2 is level
    double slope = 0;       // slope distance
};

// What one sight gives.
struct DoublePolarLeg {
    double oriented = 0;    // direction + correction, unfolded
    double horizontal = 0;  // reduced and corrected distance
    double y = 0, x = 0;    // provisional point
};

struct DoublePolarFix {
    DoublePolarLeg first, second;
    // first's provisional point less second's, y then x.
    double misclosureY = 0, misclosureX = 0;
    // Sum of the two lines over the misclosure; of an exact closure a
    // number of more than twenty digits, as it has always been listed.
    double proportionalError = 0;
    double y = 0, x = 0;
};

// The elevation of a zenith angle: π/2 − zenith below the nadir, the angle
// past three quarters of a turn at and beyond it.
double surveyZenithElevation(double zenith);
// The slope distance brought to the horizontal by the zenith angle, then
// corrected by factor metres per kilometre.
double surveyDoublePolarHorizontal(double slope, double zenith, double factor);
DoublePolarLeg surveyDoublePolarLeg(const DoublePolarSight& sight, double factor);
DoublePolarFix surveyDoublePolarFix(const DoublePolarSight& first, const DoublePolarSight& second,
                                    double factor);

#pragma once
// The points of a transition spiral (a clothoid) a chainage step apart, for
// painting it or searching along it.

#include <vector>

#include "horizontal/chained_points.h"

// One end of a transition: 'c' where it meets a circular arc, 's' a straight.
struct SpiralEnd {
    char kind = 's';
    double chainage = 0.0;
    PlanPoint point;
    // Signed: negative turns left; 0 on the straight's side.
    double radius = 0.0;
    // The tangent's bearing there, radians.
    double bearing = 0.0;
};

// Appends the start, the points every step of chainage after it (from the
// start towards an arc, measured back from the end towards a straight) and
// the end. Ends of any other kind give the two ends alone.
void SpiralPoints(const SpiralEnd& start, const SpiralEnd& end, std::vector<ChainedPoint>& points,
                  double step);

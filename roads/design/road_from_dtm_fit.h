#pragma once
// The curve of the control-points extraction: where the picked straights
// meet, and the radius of the circle tangent to both that passes through
// the picked curve point, found by bisection up to 5000 m.

#include "horizontal/chained_points.h"

struct PickedCurve {
    PlanPoint pi;
    double radius = 0.0;
};

// straight runs from its first point towards the PI, next from the PI on
// through its second point. False for parallel straights, or when no
// radius settles within 0.01 m of the curve point in 200 halvings.
bool FitPickedCurve(const PlanPoint straight[2], const PlanPoint& curvePoint, const PlanPoint next[2],
                    PickedCurve& fit);

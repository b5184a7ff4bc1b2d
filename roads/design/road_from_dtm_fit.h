#pragma once
// The curve of the control-points extraction: where the picked straights
// meet, and the radius of the circle tangent to both that passes through
// the picked curve point, found by the alignment's curve fit.

#include "horizontal/chained_points.h"

struct PickedCurve {
    PlanPoint pi;
    double radius = 0.0;
};

// straight runs from its first point towards the PI, next from the PI on
// through its second point. False for parallel straights, or when no
// radius the curve fit tries settles within 0.01 m of the curve point.
bool FitPickedCurve(const PlanPoint straight[2], const PlanPoint& curvePoint, const PlanPoint next[2],
                    PickedCurve& fit);

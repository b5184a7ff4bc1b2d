#pragma once
// Where two lines meeting at a corner cross once each is offset (a parallel
// point). Line 1 runs from the first point to the corner, line 2 from the
// corner to the last point; an offset lies to the side reached by turning
// its line's direction by +90 degrees (from +x towards +y), a negative one on
// the other side.

#include "survey/calculations/calc_plan_point.h"

struct ParallelPoint {
    // False when the result is doubtful: the offset lines do not cross, or
    // they cross within 2 mm of the corner or 1000 m or more away from it.
    bool accepted = false;
    CalcPlanPoint point;
    // From the corner to the point: metres, and radians in [0, 2π).
    double distance = 0;
    double direction = 0;
};

ParallelPoint surveyParallelPoint(CalcPlanPoint first, CalcPlanPoint corner, CalcPlanPoint last,
                                  double firstOffset, double secondOffset);

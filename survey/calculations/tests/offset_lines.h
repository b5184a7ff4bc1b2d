#pragma once
// Where two lines meeting at a corner cross once each is offset, solved apart
// from the calculation as the two equations n·p = n·p0 + offset, where n is
// the line's direction turned by +90 degrees.

#include <cmath>

#include "survey/calculations/calc_plan_point.h"

inline CalcPlanPoint SolveOffsetLines(CalcPlanPoint p1, CalcPlanPoint p2, CalcPlanPoint p3, double o1,
                                      double o2) {
    // n = (−sin β, cos β) in (x, y) for β from +x towards +y, so n is the
    // line's (x, y) step (dx, dy) turned to (−dy, dx) and scaled to 1.
    auto normal = [](CalcPlanPoint a, CalcPlanPoint b) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return CalcPlanPoint{-(b.y - a.y) / length, (b.x - a.x) / length};
    };
    const CalcPlanPoint n1 = normal(p1, p2), n2 = normal(p2, p3);
    const double c1 = n1.x * p1.x + n1.y * p1.y + o1, c2 = n2.x * p2.x + n2.y * p2.y + o2;
    const double determinant = n1.x * n2.y - n1.y * n2.x;
    return {(c1 * n2.y - c2 * n1.y) / determinant, (n1.x * c2 - n2.x * c1) / determinant};
}

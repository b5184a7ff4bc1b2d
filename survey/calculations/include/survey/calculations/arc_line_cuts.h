#pragma once
// Where a sight observed from a station cuts a circle of known radius about
// a known centre (an arc-line intersection), in the survey sense: x drawn
// vertically, directions from +x towards +y.

#include "survey/calculations/calc_plan_point.h"

struct ArcLineCuts {
    // False when the sight passes the circle, or the circle lies wholly
    // behind the station: then neither point is set.
    bool intersect = false;
    // The far cut along the sight, and the near one: behind the station when
    // the station stands inside the circle. Equal for a grazing sight.
    CalcPlanPoint first;
    CalcPlanPoint second;
};

// direction in radians, radius in metres.
ArcLineCuts surveyArcLineCuts(CalcPlanPoint station, double direction, CalcPlanPoint centre, double radius);

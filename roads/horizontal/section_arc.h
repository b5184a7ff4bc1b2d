#pragma once
// A section line on a computed PI's circular arc: the running chainage of a
// point on the arc, and the line's skew from the arc's square there.

#include "horizontal/chained_points.h"
#include "horizontal/hor_records.h"

// The angle at the centre from the BC, taken the way round that lies within
// the curve's deflection.
double SectionArcChainage(const HorCurveRec& pi, const PlanPoint& at);
// From the arc's right-hand square at the point to the line from b to c,
// clockwise, within a right angle either way.
double SectionArcSkew(const HorCurveRec& pi, const PlanPoint& at, const PlanPoint& b, const PlanPoint& c);

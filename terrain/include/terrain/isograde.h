#pragma once
// Isograde line: a line holding a constant grade, tracked triangle by
// triangle over a surface's model from a picked start point in an indicated
// direction, stored as new points joined by lines. It ends at the edge of
// the model in the view or on a chosen catchment fence.

#include <cstdint>

#include "core/geometry_records.h"
#include "platform/win/array.h"

class CCadWindow;

// A point of a grade line: its plan position and height.
struct IsogradePoint {
    double y = 0, x = 0, z = 0;
};

// TERRAINISOGRADE: asks the settings, then offers start points until the
// user ends it; nothing without a point database.
void terrainIsogradeLine();
void terrainIsogradeHook(CCadWindow* cad, short code, double x, double y);
// One grade line from the start point, leaving in the direction (radians)
// the hook took.
void terrainTrackIsograde(unsigned startRef);
// The line of the track surface passing nearest south of the start (at or
// below its x), ordered with the point of smaller y first; both 0 when none.
void terrainIsogradeStartEdge(const IsogradePoint& start, unsigned& first, unsigned& second);
// The point at the grade on an edge of the polygon (a closed list of
// references) not crossed yet whose direction from the current point turns
// least from direction, which it becomes; edge is the index of that edge's
// second point. 1 when there is one.
int terrainIsogradeNextPoint(const CArray<unsigned>& polygon, const IsogradePoint& current, double& direction,
                             IsogradePoint& next, int& edge);
// The point on the edge from a to b at the grade from the current point,
// rising for a positive grade and falling for a negative one; 1 when there
// is one.
int terrainGradePointOnEdge(const IsogradePoint& a, const IsogradePoint& b, const IsogradePoint& current,
                            double grade, IsogradePoint& next);
// 1 when the step from the current point to next leaves the fence; next is
// then moved onto the first fence edge the step crosses, at the height the
// grade gives there.
int terrainIsogradeCatchmentExit(const IsogradePoint& current, IsogradePoint& next,
                                 CArray<PNT_2D_record>& fence, double grade);
void terrainMarkLineCrossed(unsigned a, unsigned b);
bool terrainIsLineCrossed(unsigned a, unsigned b);
// The smaller angle between two directions, 0 to pi.
double terrainAngleDifference(double a, double b);
// Where the line through (y1, x1) at direction1 meets the line through
// (y2, x2) at direction2 (radians from the x axis towards y); false for
// parallel lines.
bool terrainFootOfPerpendicular(double y1, double x1, double direction1, double y2, double x2,
                                double direction2, double& y, double& x);

#pragma once
// Where a solidified layer's ends meet the sections above and beside it: the
// nearest crossing of a ray with a section, and a layer's base carried out
// to the batter slope.

#include "database/strings/xsection.h"

// The last point where a layer met each batter slope at this chainage side;
// (0, 0) when none.
struct BatterPoints {
    SECTMEM left{};
    SECTMEM right{};
};

bool SolidifyNear(double a, double b);
bool BatterPointSet(const SECTMEM& point);

// The 1-based number k of the point ending the segment (points k-1 and k,
// 0-based) that the ray from (x1, y1) through (x2, y2) meets nearest to
// (x1, y1), with the crossing in x and y; -1 when it meets none.
int nearestSectionIntersection(const XSECTION& section, double x1, double y1, double x2, double y2, double& x,
                               double& y);

// side -1 left, +1 right: the line of the outline's base next to that end
// carried out to the batter slopes of the reference section. 1 when it met
// one (the end point moved there and remembered); otherwise, with a point
// remembered outside the end, the end moved onto the base line beside it and
// the point added to the outline.
int BatterIntersect(const XSECTION& reference, XSECTION& outline, int side, BatterPoints& remembered);

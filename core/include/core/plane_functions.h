#pragma once
// Line intersections, rectangle and polygon tests and the Bezier handle of the
// survey functions.

#include "core/geometry_records.h"

// Crossing of the lines through (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4);
// (0, 0) for parallel lines.
void coreLineIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& x, double& y);
// 1 when the crossing lies on both segments (their boxes widened by 0.0001);
// 0 for parallel lines, whose (0, 0) is no crossing.
int coreIntOnLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double& x, double& y);
// The crossing and whether it lies on each segment; neither flag for
// parallel lines.
PNT_2D_record coreIntersectionLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, int& onFirst, int& onSecond);
// 1 when p1 lies between a1 and b1 and p2 between a2 and b2 (either order,
// with tolerance on each end).
int coreCheckInRect(double p1, double p2, double a1, double b1, double a2, double b2);
int coreCheckInRect(const PNT_2D_record& point, const RRect& rect);
PNT_3D_record coreMidAxis(const RRect& rect);
// Crossing count over the edges between consecutive points; the closing edge
// is not tested, so a closed polygon repeats its first point at the end.
int corePointInPoly(const PNT_2D_record& point, const PNT_2D_record* points, int count);
// The Bezier handle at P2 for the bend P1, P2, P3.
PNT_2D_record coreBezHandle(double tension, const PNT_2D_record& p1, const PNT_2D_record& p2,
                            const PNT_2D_record& p3, double limit);

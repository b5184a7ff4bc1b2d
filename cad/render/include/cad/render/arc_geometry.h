#pragma once
// The small geometry of the arc renderer: coincidence and distances, the
// ellipse radius towards a point, arc-and-segment crossings, and the step
// angles of chorded and symbol arcs.

#include <cstdint>

#include "cad/base/cad_export.h"

// 1 when the Manhattan distance of the two points is below one drawing unit.
CAD_EXPORT int cadPointsCoincide(double x1, double y1, double x2, double y2);
CAD_EXPORT double cadDistanceSquared(double x1, double y1, double x2, double y2);
// The squared radius of the ellipse (radius R along its first axis, ratio r,
// rotation in degrees) in the direction of the point; 0 when undefined.
CAD_EXPORT double cadEllipseRadiusSquared(double radius, double cx, double cy, double x, double y,
                                          double ratio, double rotation);
// The point turned by minus the angle (radians), then sqrt(x'^2 + (ratio y')^2).
CAD_EXPORT double cadEllipseDistance(double x, double y, double ratio, double angle);
// Fills the library's table of whole-degree sines (single precision values).
CAD_EXPORT void cadBuildSineTable();

// Crossings of the segment (x1,y1)-(x2,y2) with the anticlockwise arc about
// (cx,cy) of that radius from angle s to angle u (degrees; u >= s, u - s = 360
// for a whole circle), in order along the segment. Returns how many (0..2).
CAD_EXPORT int cadIntersectLineArc(double x1, double y1, double x2, double y2, double cx, double cy,
                                   double radius, double s, double u, double out[4]);

// The step angle (degrees) of symbols a repeat distance apart on a circle of
// that radius (both millimetres): the angle of a chord of that length, 180
// when the distance spans the diameter or more.
CAD_EXPORT double cadSymbolArcStep(double radiusMm, double repeatMm);
// The smallest useful chord step (degrees) of an arc of that radius in device
// pixels: a chord one pixel long, never below a thousandth of a degree.
CAD_EXPORT double cadPixelStepFloor(double pixelRadius);

#pragma once
// Curved geometry drawn as ordinary line and arc elements: chains of tangent
// arcs (SPLINE), smooth cubic curves as short lines (CURVE), full ellipses
// and ellipse snips (ELL, ELLBIT) and freehand strokes (FREEHAND). Each
// command loops until a prompt is cancelled and opens an undo step before
// each element or group of elements.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;

// Library-wide defaults kept while the program runs. The ellipse's major
// axis (also the isometric radius) is cadDefaultDiameter of basic_elements.h;
// the spline's arc mode is cadSplineSwitches().arcMode.
extern CAD_EXPORT std::int16_t cadCurveDivisions;  // divisions per cubic stretch, 10 at start
extern CAD_EXPORT double cadEllipseRatio;          // aspect ratio, 2.0 at start
extern CAD_EXPORT double cadEllipseAngle;          // degrees, 0 at start
extern CAD_EXPORT double cadFreehandMinimum;       // world units, 0 until first use (then 1.0)

// The point (x, y) of the ellipse about (cx, cy) in the direction a (degrees)
// from its centre: semi-axis d along the ellipse angle e (degrees), d / f at
// right angles to it (f the x-to-y ratio).
CAD_EXPORT void cadEllipseRadius(double a, double cx, double cy, double d, double e, double f, double& x,
                                 double& y);

// The points after A of the cubic stretch from A to B leaving A in the start
// direction and reaching B in the end direction (radians), in n equal steps
// along the chord; the last is B (up to rounding). n below 1 counts as 1.
struct tCurvePoint {
    double x, y;
};
CAD_EXPORT std::vector<tCurvePoint> cadCubicStretch(double ax, double ay, double bx, double by,
                                                    double startDirection, double endDirection, int n);

// One step of the circular spline from the end point E of the chain.
struct tSplineStep {
    // In: the end point, the previous element (an arc: its centre, direction
    // (1 clockwise) and radius; a line: its start point).
    double ex = 0, ey = 0;
    bool previousArc = true;
    double refX = 0, refY = 0;  // the previous arc's centre or the previous line's start
    std::int16_t previousDirection = 0;
    double radius = 0;
    // Out, arc: the centre and direction of the arc from E to the point.
    double cx = 0, cy = 0;
    std::int16_t direction = 0;
    // Out, line: the tangent point on the previous arc's circle seen from the point.
    double tx = 0, ty = 0;
};
// The arc from E to (px, py) tangent to the previous element: false when the
// normal at E and the bisector of E and the point are within 1 degree of parallel.
CAD_EXPORT bool cadSplineNextArc(tSplineStep& step, double px, double py);
// The tangent point for a line to (px, py) from the previous arc's circle,
// the one nearer to E: false when the point lies inside the circle or on it
// within the drawing tolerance; (px, py) is then moved onto the circle.
CAD_EXPORT bool cadSplineTangentPoint(tSplineStep& step, double& px, double& py);

CAD_EXPORT std::int32_t cadCircularSplineCommand(tCadEngine& engine);    // SPLINE: lines × 1000 + arcs
CAD_EXPORT std::int32_t cadCubicSplineCurveCommand(tCadEngine& engine);  // CURVE: lines added
// ELL (snip false) and ELLBIT (snip true): ellipses added.
CAD_EXPORT std::int32_t cadAddEllipses(tCadEngine& engine, bool snip);
CAD_EXPORT std::int32_t cadFreehandCommand(tCadEngine& engine);  // FREEHAND: lines added

#pragma once
// TRIM, FILLET and CHAMFER: the corner between two drawn lines or arcs closed
// by cutting or extending both to their meeting point, by a tangent arc of
// the fillet radius, or (two lines) by a straight cut. Each verb makes one
// corner per pass, one undo step each, until its first point prompt is
// cancelled, and gives the number of corners made. The settings are the
// engine's (tCadEngine::trimSettings).

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

CAD_EXPORT std::int32_t cadFillet(tCadEngine& engine);
CAD_EXPORT std::int32_t cadTrim(tCadEngine& engine);
CAD_EXPORT std::int32_t cadChamfer(tCadEngine& engine);

// Moves one end of the line (x1, y1)-(x2, y2) to (nx, ny) for the pick
// (px, py) beside the corner (kx, ky): when the angles at the corner from the
// pick to the two ends differ in size by less than a degree, the end nearer
// the corner (the start on a tie); else the start when its angle exceeds 90
// degrees, otherwise the end. Marks the drawing changed.
CAD_EXPORT void cadMoveLineEndToPoint(tDrawingDocument& engine, double px, double py, double kx, double ky,
                                      double& x1, double& y1, double& x2, double& y2, double nx, double ny);
// Moves one end of the arc (start, centre, end; clockwise when direction is
// non-zero) to (nx, ny): the end when the signed angle at the centre from the
// corner to the pick is positive for a clockwise arc or negative for a
// counter-clockwise one, else the start. Marks the drawing changed.
CAD_EXPORT void cadMoveArcEndToPoint(tDrawingDocument& engine, double px, double py, double kx, double ky,
                                     double& sx, double& sy, double cx, double cy, double& ex, double& ey,
                                     std::int16_t direction, double nx, double ny);
// The constant of the line a x + b y = c moved by r towards (px, py); a point
// on the line counts as lying on the side of smaller a x + b y.
CAD_EXPORT double cadOffsetLineConstant(double px, double py, double a, double b, double c, double r);

#pragma once
// Ellipses and arcs converted: elliptical arcs replaced by chains of circular
// arcs (EL2ARC), an arc drawn again as short lines (ARCTOPNTS), and the
// ellipse geometry behind them. Points are drawing units, angles degrees.
//
// Ellipse model: centre C, semi-axis r along the axis angle phi and ratio k
// (the semi-axis along phi over the other one):
// P(t) = C + R(phi)(r cos t, r sin t / k). The sine and cosine of t come from
// the library's whole-degree table; phi is turned exactly.

#include <array>
#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "core/ui_list.h"

class tCadEngine;
class tDrawingDocument;

// One point of an arc drawn as lines.
class CAD_EXPORT ArcEl : public UI_ELEMENT {
public:
    ArcEl(double px, double py) : x(px), y(py) {}
    double x;
    double y;
};

// A whole arc record (type 4); the conversions set its points, centre and
// direction, the rest stays zero.
using tArcRecord = std::array<std::uint8_t, 84>;

// The arc record's start, centre, end and direction as read or written.
struct tArcPoints {
    double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
    std::int16_t direction = 0;  // 1 clockwise from start to end
};
CAD_EXPORT tArcPoints cadArcPointsOf(const std::uint8_t* arc);

// The sine and cosine of the angle rounded to a whole degree, from the
// table (filled first when it is still empty).
CAD_EXPORT void cadCosSinDegrees(double angle, double& cosine, double& sine);
// P(t) for cos t, sin t of the parameter and cos phi, sin phi of the axis.
CAD_EXPORT void cadEllipsePoint(double cx, double cy, double r, double cosT, double sinT, double cosPhi,
                                double sinPhi, double k, double& x, double& y);
// The parameter angles of S and E (0 to 360) and the radius r along the axis:
// the points turned by -phi about C, their offset across the axis times k
// (k kept within 0.01 to 1000).
CAD_EXPORT void cadEllipseArcAngles(double sx, double sy, double cx, double cy, double ex, double ey,
                                    double k, double phi, double& a, double& b, double& r);
// The circular arc from P1 through P2 to P3 into the record: 0 when the
// points lie on one line (the record untouched), else 1.
CAD_EXPORT int cadArcThroughPoints(double x1, double y1, double x2, double y2, double x3, double y3,
                                   std::uint8_t* arc);
// The circular arcs (counter-clockwise, at most 12 pieces) that replace the
// elliptical segment running counter-clockwise from S to E: pieces of 30
// degrees of the parameter, and a closing piece when more than 1000 units
// (Manhattan) remain to E. Collinear pieces are left out; a piece whose arc
// would turn more than half a turn (at the sharp ends of a flat ellipse) is
// split into arcs that do not.
CAD_EXPORT std::vector<tArcRecord> cadEllipseSegmentToArcs(double sx, double sy, double cx, double cy,
                                                           double ex, double ey, double k, double phi);
// The same for a whole ellipse (S and E one point) or part of one: pieces of
// 3.6 degrees from the parameter of S, at most 100.
CAD_EXPORT std::vector<tArcRecord> cadEllipseToArcs(double sx, double sy, double cx, double cy, double ex,
                                                    double ey, double k, double phi);
// Adds to the current object the circular arcs that replace the elliptical
// arc record, with its pen, line type, width and symbol; how many.
CAD_EXPORT int cadEllipseElementToArcs(tDrawingDocument& engine, const std::uint8_t* arc);

// The transform of cadRotateScalePoint: shift, centre, rotation, scales.
struct tArcTransform {
    double dx = 0, dy = 0, cx = 0, cy = 0, cosine = 1, sine = 0, sx = 1, sy = 1;
};
// What cadEllipseGeometry measured: the end point furthest along the
// direction with its along-length, and the largest across-length.
struct tAlongAcrossExtent {
    bool found = false;
    double x = 0, y = 0;
    double along = 0;
    double across = 0;
};
// The arcs after a transform whose x and y scales may differ: points
// transformed, ratio and axis angle set from the scales and the given axis
// angle, the direction inverted by a mirroring transform; their end points
// measured along and across the direction (cos a * sx, sin a * sy) from the origin.
CAD_EXPORT tAlongAcrossExtent cadEllipseGeometry(std::uint8_t* arcs, int count, double directionAngle,
                                                 double ox, double oy, double axisAngle,
                                                 const tArcTransform& transform);
// The signed length of P - O projected on the direction (dx, dy), and the
// length of what is left of P - O.
CAD_EXPORT void cadAlongAcross(double dx, double dy, double ox, double oy, double px, double py,
                               double& along, double& across);
CAD_EXPORT double cadHypot(double x, double y);

// The point appended to the list; 1.
CAD_EXPORT int cadAddArcCoord(double x, double y, UI_LIST* list);
// A line (pen 1, line type 1) from each listed point to the one before it
// where they differ, into the current object; 0 for an empty list, else 1.
CAD_EXPORT int cadDrawArcLine(tDrawingDocument& engine, UI_LIST* list);
// The arc from S about C to E (direction 1 clockwise) drawn as lines of the
// step angle, or as many whole steps as fit evenly; nothing for an arc
// shorter than one step or a whole circle. The number of points listed.
CAD_EXPORT int cadDrawArcAsLines(tDrawingDocument& engine, double sx, double sy, double cx, double cy,
                                 double ex, double ey, std::int16_t direction, double step);

// EL2ARC: elliptical arcs inside each polygon entered replaced by circular
// arcs, until the polygon entry is cancelled; the whole run one undo step. 0.
CAD_EXPORT std::int32_t cadEllipseToArcs(tCadEngine& engine);
// ARCTOPNTS: each picked arc drawn again as lines of 2 degrees into the
// current object, one undo step each, until the point entry is cancelled. 0.
CAD_EXPORT std::int32_t cadArcToPoints(tCadEngine& engine);

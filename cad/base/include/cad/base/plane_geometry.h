#pragma once
// The plane geometry every command, snap and jump shares: lines in normal
// form a·x + b·y = c with (a, b) a unit normal, intersections of lines,
// circles and arcs with their tolerances, tangents, perpendicular feet and
// the clamping of points to segments and arcs. Coordinates are drawing
// units; an output point a routine cannot give is (kNoPoint, kNoPoint).
// Element records are read at their stored offsets (line: type 3, ends at
// 12/20 and 28/36; arc: type 4, start 12/20, centre 28/36, end 44/52, int16
// direction at 60, 1 clockwise).

#include <cstdint>

#include "cad/base/angle_between.h"
#include "cad/base/cad_distances.h"
#include "cad/base/cad_export.h"
#include "cad/base/line_equation.h"
#include "cad/base/line_intersection.h"

// Tolerances of the kit, in drawing units unless said otherwise.
inline constexpr double kGeomTouch = 10.0;         // line-circle tangency, segment ends, full circles
inline constexpr double kGeomCircleTouch = 100.0;  // two circles apart, nested, concentric, touching
inline constexpr double kGeomParallel = 1e-12;     // parallel directions, clamping
inline constexpr double kGeomSweepDegrees = 1e-6;  // arc sweeps of two arcs
inline constexpr double kGeomAlongX = 0.7;         // |a| below it: a line runs along the x axis
inline constexpr double kGeomSolveForY = 0.2;      // |a| above it: a line meets a circle solved for y

// The Euclidean distance of two points.
CAD_EXPORT double cadPointDistance(double x1, double y1, double x2, double y2);

// The normal form of a line element (type 3); (1, 0, 0) for any other record.
CAD_EXPORT void cadElementLineEquation(const std::uint8_t* element, double& a, double& b, double& c);

// The direction at right angles to (a, b): (b, -a), or (-b, a) when a >= 1.
CAD_EXPORT void cadPerpendicular(double a, double b, double& pa, double& pb);

// Replaces (x, y) by its foot on the line; 1, or 0 with (kNoPoint, kNoPoint).
CAD_EXPORT std::int16_t cadPerpendicularFoot(double a, double b, double c, double& x, double& y);

// The foot of the perpendicular from (px, py) onto the line in (fx, fy). The
// radius is not used; it keeps the shape the circle routines call.
CAD_EXPORT void cadPerpendicularIntersect(double a, double b, double c, double px, double py, double radius,
                                          double& fx, double& fy);

// Moves (x, y) onto the circle along the ray from the centre; a point at the
// centre itself goes to the circle's point at angle 0.
CAD_EXPORT void cadProjectToCircle(double cx, double cy, double radius, double& x, double& y);

// The points where a line meets a circle: 0 (none), 1 (tangent within
// kGeomTouch: the foot of the perpendicular from the centre, second point
// kNoPoint) or 2.
CAD_EXPORT int cadIntersectLineCircle(double a, double b, double c, double cx, double cy, double radius,
                                      double& x1, double& y1, double& x2, double& y2);

// The points where two circles meet: 0 when apart, nested or concentric (by
// more than kGeomCircleTouch), 1 when touching (the touch point in both
// outputs), or 2.
CAD_EXPORT int cadIntersectCircles(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                   double& x1, double& y1, double& x2, double& y2);

// The point where two circles touch: outside, the point of circle 1 towards
// centre 2; nested, the point of the smaller circle away from the larger
// one's centre. 0 with
// (kNoPoint, kNoPoint) for concentric circles, else 1.
CAD_EXPORT int cadCircleTouchPoint(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                                   double& x, double& y);

// The crossing of segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4), allowing
// kGeomTouch beyond their ends: 1 and the point, or 0 and (kNoPoint, kNoPoint).
CAD_EXPORT std::int16_t cadIntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3,
                                             double x4, double y4, double& x, double& y);

// An arc as the kit takes it: start, centre, end and its direction
// (0 counter-clockwise, 1 clockwise); the radius is start to centre. Start
// and end closer than kGeomTouch make a full circle.
struct tGeomArc {
    double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
    std::int16_t direction = 0;
};
// Reads an arc element (type 4).
CAD_EXPORT tGeomArc cadArcOfElement(const std::uint8_t* element);
// Whether (x, y), on the arc's circle, lies within its sweep; slackDegrees
// is taken off the point's angle before it is compared with the sweep's end.
CAD_EXPORT bool cadPointInArcSweep(const tGeomArc& arc, double x, double y, double slackDegrees = 0);

// The points where the segment (x1, y1)-(x2, y2) meets the arc, kept only
// strictly within the segment and inside the sweep: 0, 1 or 2, kept points
// first, the rest kNoPoint.
CAD_EXPORT int cadIntersectLineArc(double x1, double y1, double x2, double y2, const tGeomArc& arc,
                                   double& px1, double& py1, double& px2, double& py2);

// The points where two arcs meet, kept inside both sweeps (1e-6 degrees of
// slack at their ends): 0, 1 or 2, kept points first. Touching arcs give one.
CAD_EXPORT int cadIntersectArcs(const tGeomArc& arc1, const tGeomArc& arc2, double& px1, double& py1,
                                double& px2, double& py2);

// 1 when the two segments run parallel, their coordinates taken as whole numbers.
CAD_EXPORT std::int16_t cadSegmentsCollinear(double x1, double y1, double x2, double y2, double x3, double y3,
                                             double x4, double y4);

// (x, y), already on the segment's line, goes to the nearer end (the start
// on a tie) when it lies beyond the segment; a segment of no length keeps it.
CAD_EXPORT void cadClampToSegment(double x1, double y1, double x2, double y2, double& x, double& y);
// The same for a line element (type 3).
CAD_EXPORT void cadClampToSegment(const std::uint8_t* lineElement, double& x, double& y);

// (x, y), already on the arc's circle, goes to the arc's start or end when it
// lies outside the sweep, to the end it is nearer by angle at the centre. An
// arc whose start and end coincide keeps it.
CAD_EXPORT void cadClampToArc(const tGeomArc& arc, double& x, double& y);
// The same for an arc element (type 4).
CAD_EXPORT void cadClampToArc(const std::uint8_t* arcElement, double& x, double& y);

// The tangent from (px, py) to a circle: of the two, the one touching nearer
// the reference point (rx, ry). 0 with the touching point and the tangent's
// normal form; a point on the circle (within kGeomTouch) gives the tangent
// there. -1 when the point lies inside the circle.
CAD_EXPORT int cadTangentFromPoint(double px, double py, double rx, double ry, double cx, double cy,
                                   double radius, double& tx, double& ty, double& a, double& b, double& c);

// The common tangent of two circles whose touching points lie nearest the
// reference points (the sum of both distances): 0 with the touching points,
// -1 when there is none (one circle inside the other, or concentric).
CAD_EXPORT int cadCommonTangent(double rx1, double ry1, double rx2, double ry2, double cx1, double cy1,
                                double r1, double cx2, double cy2, double r2, double& t1x, double& t1y,
                                double& t2x, double& t2y);

// Replaces one end of the segment (x1, y1)-(x2, y2) by (nx, ny): the end at
// the corner (cx, cy), else the end the pick (kx, ky) does not lie beyond.
// Used to cut a segment back to, or extend it to, a new corner.
CAD_EXPORT void cadMoveSegmentEnd(double kx, double ky, double cx, double cy, double& x1, double& y1,
                                  double& x2, double& y2, double nx, double ny);
// As cadMoveSegmentEnd, choosing the end by the angles at the corner of the
// pick and of the other element's far end (ox1, oy1)-(ox2, oy2).
CAD_EXPORT void cadMoveSegmentEndByAngle(double kx, double ky, double cx, double cy, double& x1, double& y1,
                                         double& x2, double& y2, double nx, double ny, double ox1, double oy1,
                                         double ox2, double oy2);

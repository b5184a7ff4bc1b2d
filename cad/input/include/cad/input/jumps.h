#pragma once
// The object snaps of point input and the jump searches behind them. Each
// search takes a point in drawing units and moves it to what it found; false
// (the point unchanged) when nothing was found.

#include "cad/base/cad_export.h"

class tCadEngine;
class tCadView;

// Half-width of the square the end-point and centre searches look in, as a
// share of the view width.
inline constexpr double kJumpSquareShare = 0.15;
// The pick box of the cursor in pixels.
inline constexpr int kPickBoxPixels = 14;

// The nearest definition point (Manhattan distance) of the shown objects
// whose extents, widened by the tolerance, hold the point: line ends, arc
// and dimension points (ends left out of closed ones), angular dimensions'
// arc points, text and data item insertion points, polyline vertices,
// bitmap corners or clip vertices, and the same inside block inserts as
// placed. Arrows, dimensions, texts and data items only while the finishing
// mode shows them (neither none nor text). Mode 0 also takes a nearer point
// of the window's snap hooks; modes -1 and -2 offer arc centres only.
CAD_EXPORT bool cadNearestDefinitionPoint(tCadView& window, double& x, double& y, double tolerance, int mode);
// The cursor moved to the nearest definition point of a mode (0 any, -1 arc
// centres, -2 the centre of the nearest arc, cadJumpCentre2), tolerance the
// jump square's share of the view width; 1 when it moved, else 0.
CAD_EXPORT int cadJumpToNearest(tCadEngine& engine, int mode);
// Mode 0 of the definition-point search, the tolerance halfWidth.
CAD_EXPORT bool cadJumpEndPoint(tCadView& window, double& x, double& y, double halfWidth);
// Mode -1: the nearest arc centre.
CAD_EXPORT bool cadJumpCentre(tCadView& window, double& x, double& y, double halfWidth);
// The centre of the nearest arc (within a tenth of the view width).
CAD_EXPORT bool cadJumpCentre2(tCadView& window, double& x, double& y);
// Where the element nearest the point (a line, arc or polyline, within the
// square) meets the second nearest or the nearest construction line or
// circle, lines taken as infinite and arcs as full circles: the crossing
// nearest the point. A polyline counts by its segment nearest the point.
CAD_EXPORT bool cadJumpIntersection(tCadView& window, double& x, double& y, double halfWidth);
// The nearest point on the nearest arc, polyline or line within the square or
// on the nearest construction line or circle, whichever kind is strictly
// nearest (construction geometry on a tie). A line's point is held to the
// segment, an arc's to the arc; a polyline's is the foot on its nearest
// segment's line. Under the cursor's angle lock the point moves along the
// lock line through the anchor to the element's line or circle instead (the
// crossing nearer the point), and stays when there is none.
CAD_EXPORT bool cadJumpNear(tCadView& window, double& x, double& y, double halfWidth);
// The nearest crossing of construction-geometry lines and circles, or the
// centre of a geometry circle when that is nearer.
CAD_EXPORT bool cadJumpGeometry(tCadView& window, double& x, double& y);
// The nearest point of the drawing's grid; false when the grid has no spacing.
CAD_EXPORT bool cadJumpGrid(tCadView& window, double& x, double& y);
// The first of the nearest end point, geometry point, intersection and grid point that lies
// within half the pick box (larger coordinate difference); else the point stays.
CAD_EXPORT bool cadJumpAll(tCadView& window, double& x, double& y);
// The line, polyline segment or arc nearest a point within the square.
struct tNearElement {
    int kind = 0;  // 0 none, 3 a line (its two ends), 4 an arc (its circle)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0, radius = 0;
    double distance = 0;  // from the point to the element
};
CAD_EXPORT tNearElement cadNearestLineOrArc(tCadView& window, double x, double y, double halfWidth);
// The same for one kind alone: 3 lines and polyline segments, 4 arcs (0 either).
CAD_EXPORT tNearElement cadNearestOfKind(tCadView& window, double x, double y, double halfWidth, int kind);
// The direction (degrees, 0..360) of the construction line nearest the point; false when there is none.
CAD_EXPORT bool cadNearestGeometryLine(tCadView& window, double x, double y, double& angle);
// The construction circle nearest the point; false when there is none.
CAD_EXPORT bool cadNearestGeometryCircle(tCadView& window, double x, double y, double& cx, double& cy,
                                         double& radius);

// The construction line (type 52, g its normal form a x + b y = c) or circle
// (53, g its centre and radius) nearest the point, and its distance;
// 9.99e101 and type 0 when there is none.
CAD_EXPORT double cadNearestGeometryItem(tCadView& window, double x, double y, int& type, double g[3]);

// The jump routines on the cursor of the drawing's view: each moves the
// cursor to what its search finds from the cursor and gives 1, or 0 with the
// cursor where it was. The intersection takes its point in and out too.
CAD_EXPORT int cadNearestGridPoint(tCadEngine& engine);
CAD_EXPORT int cadNearestIntersection(tCadEngine& engine, double& x, double& y);
CAD_EXPORT int cadNearestPointOnElement(tCadEngine& engine);
CAD_EXPORT int cadSnapToNearElement(tCadEngine& engine);

// The snap of a snap letter applied to a point; false when the letter's
// search found nothing. Letters without a search always succeed.
CAD_EXPORT bool cadApplySnapLetter(tCadView& window, char letter, double& x, double& y);

#pragma once
// Construction geometry: infinite lines a·x + b·y = c ((a, b) a unit normal,
// b >= 0) and full circles laid over the drawing as a scaffold, kept in the
// geometry store beside its objects (records 52 and 53). The searches for
// the nearest item, the lines and arcs made along them, and the commands
// that build them. Points and lengths are drawing units unless said.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Values kept for the whole run and shared by every drawing (world units,
// the slope in degrees): the slope of GLINESLP and the angle of GLNTANC,
// and the distance of GLINEPRL. The radius and diameter of the tangent
// circles are the library's default radius and diameter.
extern CAD_EXPORT double cadGeometrySlope;
extern CAD_EXPORT double cadGeometryParallelDistance;

// Adds the line (or circle) unless exactly that item is stored, draws it on
// the drawing's view and marks the view changed; 1 when added, else 0 (a
// full store says "Geom overflow").
CAD_EXPORT int cadAddAndDrawGeometryLine(tCadEngine& engine, double a, double b, double c);
CAD_EXPORT int cadAddAndDrawGeometryCircle(tCadEngine& engine, double cx, double cy, double radius);

// The geometry line nearest (x, y): its a, b, c, and in shifted the c of the
// parallel at the offset on the point's side; the distance, 9.99e101 when
// there is none. An equal distance keeps the line found first.
CAD_EXPORT double cadNearestGeometryLine(tDrawingDocument& engine, double x, double y, double offset,
                                         double& a, double& b, double& c, double& shifted);
// The same for circles: centre, radius, and the radius moved by the offset
// towards the point (outwards when the point lies outside).
CAD_EXPORT double cadNearestGeometryCircle(tDrawingDocument& engine, double x, double y, double offset,
                                           double& cx, double& cy, double& radius, double& shifted);
// Geometry lines through two points. Prompting: pairs of points are asked
// until a prompt is cancelled (GLINEPP). Else one line through the two
// given points. Tangent and perpendicular snaps of the points are resolved
// first; snaps that cannot be met say so and add nothing. The lines added.
CAD_EXPORT std::int32_t cadGetTwoPoints(tCadEngine& engine, bool prompting, double x1, double y1, double x2,
                                        double y2);

// A drawing arc on the geometry circle nearest (mx, my), from (fx, fy) to
// (lx, ly) projected onto it, running the way that passes the middle point,
// in the line defaults; 1 when added, 0 when there is no geometry circle.
CAD_EXPORT int cadFillGeometryArc(tCadEngine& engine, double fx, double fy, double mx, double my, double lx,
                                  double ly);

// The verbs; each returns the geometry items or elements it added.
CAD_EXPORT std::int32_t cadGeometryLineSlopeCommand(tCadEngine& engine);         // GLINESLP
CAD_EXPORT std::int32_t cadGeometryCrossCommand(tCadEngine& engine);             // GCROSS
CAD_EXPORT std::int32_t cadGeometryLineTwoPointsCommand(tCadEngine& engine);     // GLINEPP
CAD_EXPORT std::int32_t cadGeometryCircleCommand(tCadEngine& engine);            // GCIR
CAD_EXPORT std::int32_t cadGeometryCircleDiametersCommand(tCadEngine& engine);   // GCIRDIA
CAD_EXPORT std::int32_t cadMakeGeometryCommand(tCadEngine& engine);              // MAKEGEOM
CAD_EXPORT std::int32_t cadGeometryParallelCommand(tCadEngine& engine);          // GLINEPRL
CAD_EXPORT std::int32_t cadGeometryCircle3PointsCommand(tCadEngine& engine);     // GC3POINT
CAD_EXPORT std::int32_t cadCircleTangentCirclePointCommand(tCadEngine& engine);  // GCTANCPT
CAD_EXPORT std::int32_t cadCircleTangentLinesCommand(tCadEngine& engine);        // GCTANLL
CAD_EXPORT std::int32_t cadCircleTangentLineCircleCommand(tCadEngine& engine);   // GCTANLC
CAD_EXPORT std::int32_t cadCircleTangentCirclesCommand(tCadEngine& engine);      // GCTANCC
CAD_EXPORT std::int32_t cadCircleTangentLinePointCommand(tCadEngine& engine);    // GCTANLP
CAD_EXPORT std::int32_t cadCircleTangentThreeLinesCommand(tCadEngine& engine);   // GCTAN3L
CAD_EXPORT std::int32_t cadLineTangentCircleCommand(tCadEngine& engine);         // GLNTANC
CAD_EXPORT std::int32_t cadLineTangentCirclesCommand(tCadEngine& engine);        // GLNTANCC
CAD_EXPORT std::int32_t cadGeometryPerpendicularCommand(tCadEngine& engine);     // GLNPERPB
CAD_EXPORT std::int32_t cadFillGeometryCircleCommand(tCadEngine& engine);        // FILLGCIR
CAD_EXPORT std::int32_t cadFillGeometryArcCommand(tCadEngine& engine);           // FILLGARC
CAD_EXPORT std::int32_t cadFillGeometryCommand(tCadEngine& engine);              // FILLGEOM

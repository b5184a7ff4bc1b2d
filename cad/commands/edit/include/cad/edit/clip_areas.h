#pragma once
// What the snips hand on: polylines cut by a polygon or a circle (open ones
// into runs, closed ones clipped as areas), hatched objects rebuilt from
// their clipped boundary, and bitmaps given a clipped outline. Areas are
// clipped with the polygon clipper (platform/polyclip).
//
// The clip shape is a tPolygon: three or more points a closed polygon, two
// points a clip circle (centre point 0, radius |x1 - x0|). removeInside 1
// removes what lies inside the shape, 0 what lies outside. Objects made here
// are appended to the drawing, the objects they replace marked deleted; each
// made object enters the engine's undo step as a bare header.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_vector.h"
#include "cad/render/solid_fill.h"
#include "core/ui_list.h"

class tDrawingDocument;
struct tPolygon;
struct gpc_polygon;

// One point of a list.
class CAD_EXPORT SegmentEl : public UI_ELEMENT {
public:
    SegmentEl(double px, double py) : x(px), y(py) {}
    double x;
    double y;
};

// One number of a list: the sequence numbers of the made-objects list, the
// point counts of chained loops.
class CAD_EXPORT IntEl : public UI_ELEMENT {
public:
    explicit IntEl(std::int32_t v) : value(v) {}
    std::int32_t value;
};

// The circle as the clipper takes it: 300 points, radius widened by 1.0004
// when removing inside, narrowed by 0.9996 when removing outside.
inline constexpr int kClipCirclePoints = 300;
// More crossings of one polyline segment with the polygon are not looked for.
inline constexpr int kMaxSnipCrossings = 1000;

// False for an object whose sequence number is in the made-objects list: a
// hatched one for the hatch test, an unhatched one for the bitmap test.
CAD_EXPORT bool cadClipHatchAllowed(const std::uint8_t* object, const UI_LIST& made);
CAD_EXPORT bool cadClipBitmapAllowed(const std::uint8_t* object, const UI_LIST& made);

// Whether P lies on the line of the edge Q-R, by the snip's tolerances.
CAD_EXPORT bool cadPointOnEdgeLine(double px, double py, double qx, double qy, double rx, double ry);
// The point halfway round between the directions of start and end, taken
// on the smaller side of -180..180 degrees, at the start's radius.
CAD_EXPORT CadVector cadArcMidPoint(double sx, double sy, double cx, double cy, double ex, double ey);

// Cuts a polyline element of the object. An open polyline becomes runs of
// the kept entries in the current object (a run of two points a line); a
// closed one is clipped as an area. The number of polylines written (0 when
// it was kept or deleted whole), or the vertices written for a closed one.
CAD_EXPORT std::int32_t cadClipPolyline(tDrawingDocument& engine, std::uint8_t* object,
                                        std::uint8_t* polyline, tPolygon& clip, std::int32_t removeInside);
// A closed polyline clipped as an area: each kept contour a closed polyline
// of straight vertices in one new object; the number of vertices written.
CAD_EXPORT std::int32_t cadClipClosedPolyline(tDrawingDocument& engine, std::uint8_t* object,
                                              std::uint8_t* polyline, tPolygon& clip,
                                              std::int32_t removeInside);

// Joins edges into loops: every loop's points (its start again at its end)
// appended to points, its point count to counts. Edges are taken once
// (pending set to 0); ends meet within cadPerimeterTolerance. A chain that
// does not close keeps its last end and is closed back to its start.
CAD_EXPORT void cadChainEdges(std::vector<tFillEdge>& edges, UI_LIST& points, UI_LIST& counts,
                              std::int32_t& pointCount, std::int32_t& loopCount);
// A hatched object rebuilt from its clipped boundary as straight lines in one
// new object (same layer, hatch and scale and rotation); the old object is
// recorded for undo and marked deleted. 0 when skipped (made here before),
// else the number of lines written.
CAD_EXPORT std::int32_t cadClipHatchedObject(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                                             std::int32_t removeInside, UI_LIST& made);

// The kept outline of one bitmap in its own (unrotated) frame; the drawing
// is not changed.
CAD_EXPORT void cadClipBitmapOutline(const std::uint8_t* bitmap, tPolygon& clip, std::int32_t removeInside,
                                     gpc_polygon& kept);
// The box and circle snip of one bitmap: deleted when nothing is kept, else
// the object copied with the kept outline. The number of outline vertices
// written.
CAD_EXPORT std::int32_t cadSnipBitmap(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* bitmap,
                                      tPolygon& clip, std::int32_t removeInside, UI_LIST& made);
// 0 when the object may not be clipped (made here), 2 when a bitmap of it
// keeps something, 1 when none does.
CAD_EXPORT std::int32_t cadTestObjectBitmaps(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                                             std::int32_t removeInside, UI_LIST& made);
// The polygon snip of the object's bitmaps, after its other elements.
CAD_EXPORT void cadClipObjectBitmaps(tDrawingDocument& engine, std::uint8_t* object, tPolygon& clip,
                                     std::int32_t removeInside, UI_LIST& made);

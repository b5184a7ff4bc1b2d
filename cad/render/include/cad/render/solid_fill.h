#pragma once
// Solid fills and small filled shapes. A hatch object whose hatch value is a
// colour is filled by turning its lines and arcs (arcs cut into chords) into
// straight edges, chaining them into rings by their end points within the
// perimeter tolerance and handing every ring to the device in one polygon
// call with alternate filling, so a ring inside another stays empty. Discs
// and polygons (arrow heads) go through the renderer's DrawHatchFill.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_vector.h"
#include "platform/win/windefs.h"

class tRenderer;

// A straight edge of a fill's perimeter (drawing units).
struct tFillEdge {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t pending = 1;  // 0 once chained into a ring
};

// Fills with more edges than this are not drawn.
inline constexpr int kMaxFillEdges = 100000;

// sin of the angle truncated to whole degrees, from a table of 0 to 180.
CAD_EXPORT float cadTableSine(double degrees);
// The chord step of an arc: half the view width over the radius, 5 to 15 degrees.
CAD_EXPORT double cadArcStep(double viewWidth, double radius);
// The polar radius of an elliptical arc at the angle (degrees), as a factor
// of the reference radius; the reference radius and the radius at the angle
// are handed out when asked for.
CAD_EXPORT double cadEllipseRadius(const std::uint8_t* arc, double startRadius, double angle,
                                   double* reference = nullptr, double* radius = nullptr);
// centre + distance × (cos, sin) of the angle in degrees.
CAD_EXPORT CadVector cadPointAtAngle(double degrees, double distance, const CadVector& centre);
// Appends the chords of one arc element to the edges.
CAD_EXPORT void cadArcToHatchEdges(const std::uint8_t* arc, std::vector<tFillEdge>& edges, tRenderer& r);
// Chains the edges into rings of device points: points of all rings one after
// the other, rings the point count of each.
CAD_EXPORT void cadChainHatchEdges(std::vector<tFillEdge>& edges, std::vector<POINT>& points,
                                   std::vector<int>& rings, tRenderer& r);
// A disc of radius r (drawing units) about (x, y).
CAD_EXPORT void cadFillCircle(double x, double y, double radius, std::int32_t colour, tRenderer& r);
// A polygon of count points (x, y pairs in drawing units); points has room
// for one more point, which closes the ring when needed.
CAD_EXPORT void cadFillPolygon(int count, double* points, std::int32_t colour, tRenderer& r);
// The solid fill of a hatch object in the colour (bit 28 set: RGB in bits 0 to 23; else a pen).
CAD_EXPORT void cadFillHatchObject(std::uint8_t* object, std::int32_t colour, tRenderer& r);

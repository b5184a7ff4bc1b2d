#pragma once
// The triangles of the site's shading: a traced polygon split into
// triangles, and a triangle's gradient, slope class and fall-line arrow.

#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "database/points/face_split.h"

class tPointSource;
struct ShadeLimits;

// x north, y east, z height.
struct ShadeCorner {
    double x, y, z;
};

struct ShadeTriangle {
    ShadeCorner c[3];
};

inline bool ShadeLevel(double a, double b) {
    const double d = a - b;
    return (d < 0 ? -d : d) <= coreTolerance(b);
}

// Splits traced polygons into triangles, keeping its buffers from polygon to
// polygon.
class tSiteShadeSplitter {
public:
    // The polygon's references repeat the first at the end. A corner on the
    // straight line between its neighbours is dropped first (never the
    // first). False, with none in out, when no triangle was made.
    bool dbfPolyToTriangles(const std::vector<unsigned>& poly, tPointSource& points,
                            std::vector<ShadeTriangle>& out);

private:
    tFaceSplitter m_faces;  // corners east, north, height
    std::vector<TRIAG_3D_record> m_triangles;
};

// 100 tan of the angle between the triangle's plane and the level; 0 when
// no plane goes through the corners, infinite for an upright triangle.
double dbfTriangleSlope(const ShadeTriangle& t);
// The first class (1..64) holding the gradient, 65 for none.
int dbfSlopeClass(double gradient, const ShadeLimits& limits);
// From the high corner (or the middle of a level top edge) to the low one;
// false for a flat triangle.
bool dbfSlopeArrow(const ShadeTriangle& t, ShadeCorner& start, ShadeCorner& end);
// Every coordinate a number: a damaged height would never end the band
// steps, so such a triangle is not shaded.
bool ShadeFinite(const ShadeTriangle& t);
// The area in space.
double ShadeArea(const ShadeCorner& a, const ShadeCorner& b, const ShadeCorner& c);

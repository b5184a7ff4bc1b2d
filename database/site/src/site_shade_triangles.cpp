#include "site_shade_triangles.h"

#include <cmath>
#include <limits>

#include "core/geometry_numeric.h"
#include "core/geometry_triangles.h"
#include "core/survey_functions.h"
#include "database/points/face_split.h"
#include "database/points/point_source.h"
#include "database/points/tracer_turns.h"
#include "site_shade_limits.h"

namespace {

// The line from a corner (east, north, height) to the next, with its
// direction as the tracer turns by it.
struct tEdge {
    PNT_3D_record from, to;
    tTracerDirection direction;
};

tEdge EdgeOf(const PNT_3D_record& from, const PNT_3D_record& to) {
    return {from, to, dbfTracerDirection(from.y, from.x, to.y, to.x)};
}

double Bearing(const tEdge& e) {
    return coreSurvDirection(e.from.x, e.from.y, e.to.x, e.to.y);
}

// Whether the plan directions of the two edges are level: never where they
// clearly turn (their bearings then differ far beyond the tolerance), else
// as their bearings compare.
bool Level(const tEdge& a, const tEdge& b) {
    return dbfTracerNearLine(a.direction, b.direction) && ShadeLevel(Bearing(a), Bearing(b));
}

ShadeTriangle FromPlan(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c) {
    return {{{a.y, a.x, a.z}, {b.y, b.x, b.z}, {c.y, c.x, c.z}}};
}

PNT_3D_record Space(const ShadeCorner& c) {
    return {c.x, c.y, c.z};
}

// The start or end of the arrow at corner i: the middle of a level edge
// through it (the one before first), else the corner.
ShadeCorner ArrowEnd(const ShadeTriangle& t, int i) {
    const ShadeCorner& at = t.c[i];
    for (const ShadeCorner& other : {t.c[(i + 2) % 3], t.c[(i + 1) % 3]})
        if (ShadeLevel(at.z, other.z))
            return {(at.x + other.x) / 2, (at.y + other.y) / 2, (at.z + other.z) / 2};
    return at;
}

}  // namespace

bool tSiteShadeSplitter::dbfPolyToTriangles(const std::vector<unsigned>& poly, tPointSource& points,
                                            std::vector<ShadeTriangle>& out) {
    out.clear();
    if (poly.size() < 4)
        return false;
    const std::size_t n = poly.size() - 1;
    if (!m_faces.Size(n))
        return false;
    std::vector<PNT_3D_record>& corners = m_faces.Corners();
    for (std::size_t k = 0; k < n; ++k) {
        PNT_3D_record& corner = corners[k];
        if (!points.Position(poly[k], corner.y, corner.x, corner.z))
            return false;
    }
    dbfDropStraightCorners(corners, EdgeOf, Level);
    // The tracer walks every face in the positive sense; a polygon the other
    // way round is the outside of a site or an island, which the split would
    // still fill when it has three corners (or a triangle for its hull).
    if (!dbfWalkedAsFace(corners))
        return false;
    if (corners.size() == 3) {
        // A triangle is its own split, in the order the split gives it.
        out.push_back(FromPlan(corners[2], corners[0], corners[1]));
        return true;
    }
    if (!m_faces.Split(m_triangles))
        return false;
    for (const TRIAG_3D_record& t : m_triangles)
        out.push_back(FromPlan(t.first, t.second, t.third));
    return true;
}

// Straight from the plane's normal n: tan of the angle between the plane and
// the level is |horizontal part of n| / |vertical part of n|, with the planes'
// own limits: no gradient without a plane, a level one or one too small to
// turn, an upright face steeper than any class.
double dbfTriangleSlope(const ShadeTriangle& t) {
    constexpr double kTiny = 1e-12;
    const auto near = [](double d) { return std::fabs(d) <= kTiny; };
    const ShadeCorner &a = t.c[0], &b = t.c[1], &c = t.c[2];
    bool togetherInPlan = false;
    for (const auto& [p, q] : {std::pair{&a, &b}, {&b, &c}, {&c, &a}}) {
        const bool plan = near(p->x - q->x) && near(p->y - q->y);
        if (plan && near(p->z - q->z))
            return 0;
        togetherInPlan = togetherInPlan || plan;
    }
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - vz * ux;
    const double nz = ux * vy - uy * vx;
    if (near(nx) && near(ny) && near(nz))
        return 0;
    // Corners apart in space on one line in plan: an upright face, steeper than any class.
    if (togetherInPlan || near(nz))
        return std::numeric_limits<double>::infinity();
    if ((near(nx) && near(ny)) || nz * nz <= kTiny)
        return 0;
    return 100.0 * std::sqrt(nx * nx + ny * ny) / std::fabs(nz);
}

int dbfSlopeClass(double gradient, const ShadeLimits& limits) {
    for (int n = 0; n < kShadeClasses; ++n)
        if (limits.slope[n].lowBelow <= gradient && gradient < limits.slope[n].highBelow)
            return n + 1;
    return kNoSlopeClass + 1;
}

bool dbfSlopeArrow(const ShadeTriangle& t, ShadeCorner& start, ShadeCorner& end) {
    int high = 0, low = 0;
    for (int i = 1; i < 3; ++i) {
        if (t.c[i].z > t.c[high].z + coreTolerance(t.c[high].z))
            high = i;
        if (t.c[i].z < t.c[low].z - coreTolerance(t.c[low].z))
            low = i;
    }
    if (t.c[high].z - t.c[low].z <= coreTolerance(t.c[low].z))
        return false;
    start = ArrowEnd(t, high);
    end = ArrowEnd(t, low);
    return true;
}

bool ShadeFinite(const ShadeTriangle& t) {
    for (const ShadeCorner& c : t.c)
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
            return false;
    return true;
}

double ShadeArea(const ShadeCorner& a, const ShadeCorner& b, const ShadeCorner& c) {
    return tg_areatriangle(Space(a), Space(b), Space(c));
}

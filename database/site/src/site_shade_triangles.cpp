#include "site_shade_triangles.h"

#include <cmath>
#include <limits>
#include <new>

#include "core/geometry_numeric.h"
#include "core/geometry_triangles.h"
#include "core/linked_list.h"
#include "core/messages.h"
#include "core/survey_functions.h"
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

void DropCollinearCorners(std::vector<PNT_3D_record>& corners) {
    tEdge d = EdgeOf(corners[0], corners[1]);
    for (std::size_t k = 1; k < corners.size();) {
        const tEdge next = EdgeOf(corners[k], corners[(k + 1) % corners.size()]);
        if (Level(d, next))
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
        d = next;
    }
}

// Positive when the corners turn in the positive sense; measured from the
// first corner, as site coordinates are large beside a face.
double TwiceSignedArea(const std::vector<PNT_3D_record>& corners) {
    const PNT_3D_record& o = corners[0];
    double twice = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const PNT_3D_record& a = corners[i];
        const PNT_3D_record& b = corners[i + 1];
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return twice;
}

ShadeTriangle FromPlan(const PNT_3D_record& a, const PNT_3D_record& b, const PNT_3D_record& c) {
    return {{{a.y, a.x, a.z}, {b.y, b.x, b.z}, {c.y, c.x, c.z}}};
}

PNT_3D_record Space(const ShadeCorner& c) {
    return {c.x, c.y, c.z};
}

// Empties the list, keeping its triangles in out when given.
void TakeTriangles(link_list_hdr* list, std::vector<ShadeTriangle>* out) {
    while (auto* t = static_cast<TRIAG_3D_record*>(ll_delete_list_item(list, LL_FIRST, LL_FIRST))) {
        if (out != nullptr)
            out->push_back(FromPlan(t->first, t->second, t->third));
        tg_delete_triag_3d(t);
    }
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

tSiteShadeSplitter::tSiteShadeSplitter() : m_list(ll_create_list()) {}

tSiteShadeSplitter::~tSiteShadeSplitter() {
    if (m_list != nullptr) {
        TakeTriangles(m_list, nullptr);
        ll_purge_list(m_list);
    }
}

bool tSiteShadeSplitter::dbfPolyToTriangles(const std::vector<unsigned>& poly, tPointSource& points,
                                            std::vector<ShadeTriangle>& out) {
    out.clear();
    if (poly.size() < 4 || m_list == nullptr)
        return false;
    const std::size_t n = poly.size() - 1;
    try {
        m_corners.resize(n);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Memory allocation error");
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        PNT_3D_record& corner = m_corners[k];
        if (!points.Position(poly[k], corner.y, corner.x, corner.z))
            return false;
    }
    DropCollinearCorners(m_corners);
    // The tracer walks every face in the positive sense; a polygon the other
    // way round is the outside of a site or an island, which the split would
    // still fill when it has three corners (or a triangle for its hull).
    if (m_corners.size() < 3 || TwiceSignedArea(m_corners) <= 1e-12)
        return false;
    if (m_corners.size() == 3) {
        // A triangle is its own split, in the order the split gives it.
        out.push_back(FromPlan(m_corners[2], m_corners[0], m_corners[1]));
        return true;
    }
    if (tg_decomposepoly3d(m_corners.data(), static_cast<int>(m_corners.size()), 2147483647.0, m_list) == 0) {
        TakeTriangles(m_list, nullptr);
        return false;
    }
    TakeTriangles(m_list, &out);
    return !out.empty();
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

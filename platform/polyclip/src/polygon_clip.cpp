#include "platform/polyclip/polygon_clip.h"

#include <geos_c.h>

#include <cmath>
#include <memory>

namespace {

// One GEOS context for the length of a call.
class tGeosContext {
public:
    tGeosContext() : m_handle(GEOS_init_r()) {}
    ~tGeosContext() {
        if (m_handle != nullptr)
            GEOS_finish_r(m_handle);
    }
    tGeosContext(const tGeosContext&) = delete;
    tGeosContext& operator=(const tGeosContext&) = delete;
    GEOSContextHandle_t Get() const { return m_handle; }

private:
    GEOSContextHandle_t m_handle;
};

struct tGeomDeleter {
    GEOSContextHandle_t handle;
    void operator()(GEOSGeometry* g) const {
        if (g != nullptr)
            GEOSGeom_destroy_r(handle, g);
    }
};
using tGeom = std::unique_ptr<GEOSGeometry, tGeomDeleter>;

tGeom Own(GEOSContextHandle_t h, GEOSGeometry* g) {
    return tGeom(g, tGeomDeleter{h});
}

bool Finite(const gpc_vertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The contour as a valid polygon (or multipolygon); null when it has no area
// or cannot be made.
tGeom ContourArea(GEOSContextHandle_t h, const gpc_vertex_list& contour) {
    std::vector<gpc_vertex> points;
    points.reserve(contour.vertex.size() + 1);
    for (const gpc_vertex& v : contour.vertex) {
        if (!Finite(v))
            return Own(h, nullptr);
        if (points.empty() || points.back().x != v.x || points.back().y != v.y)
            points.push_back(v);
    }
    while (points.size() > 1 && points.back().x == points.front().x && points.back().y == points.front().y)
        points.pop_back();
    if (points.size() < 3)
        return Own(h, nullptr);
    points.push_back(points.front());
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(h, static_cast<unsigned>(points.size()), 2);
    if (sequence == nullptr)
        return Own(h, nullptr);
    for (unsigned i = 0; i < points.size(); ++i)
        GEOSCoordSeq_setXY_r(h, sequence, i, points[i].x, points[i].y);
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(h, sequence);  // takes the sequence
    if (ring == nullptr)
        return Own(h, nullptr);
    tGeom polygon = Own(h, GEOSGeom_createPolygon_r(h, ring, nullptr, 0));  // takes the ring
    if (!polygon)
        return polygon;
    if (GEOSisValid_r(h, polygon.get()) == 1)
        return polygon;
    tGeom valid = Own(h, GEOSMakeValid_r(h, polygon.get()));
    if (!valid)
        return valid;
    // A repaired contour may keep stray lines; only its areas count.
    if (GEOSGeomTypeId_r(h, valid.get()) == GEOS_GEOMETRYCOLLECTION) {
        tGeom areas = Own(h, GEOSGeom_createEmptyPolygon_r(h));
        const int n = GEOSGetNumGeometries_r(h, valid.get());
        for (int i = 0; i < n && areas; ++i) {
            const GEOSGeometry* part = GEOSGetGeometryN_r(h, valid.get(), i);
            const int type = GEOSGeomTypeId_r(h, part);
            if (type == GEOS_POLYGON || type == GEOS_MULTIPOLYGON)
                areas = Own(h, GEOSUnion_r(h, areas.get(), part));
        }
        return areas;
    }
    return valid;
}

// Every contour combined by the even-odd rule; an empty polygon for none.
tGeom PolygonArea(GEOSContextHandle_t h, const gpc_polygon& polygon, bool& failed) {
    tGeom area = Own(h, nullptr);
    for (const gpc_vertex_list& contour : polygon.contour) {
        tGeom part = ContourArea(h, contour);
        if (!part)
            continue;
        // The first area is taken as it is: most polygons have one contour.
        area = area ? Own(h, GEOSSymDifference_r(h, area.get(), part.get())) : std::move(part);
        if (!area) {
            failed = true;
            return area;
        }
    }
    if (!area)
        area = Own(h, GEOSGeom_createEmptyPolygon_r(h));
    failed = failed || !area;
    return area;
}

void AppendRing(GEOSContextHandle_t h, const GEOSGeometry* ring, int hole, gpc_polygon& out) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(h, ring);
    unsigned size = 0;
    if (sequence == nullptr || GEOSCoordSeq_getSize_r(h, sequence, &size) == 0 || size < 4)
        return;
    gpc_vertex_list contour;
    contour.vertex.resize(size - 1);  // the closing point is implied
    for (unsigned i = 0; i + 1 < size; ++i)
        GEOSCoordSeq_getXY_r(h, sequence, i, &contour.vertex[i].x, &contour.vertex[i].y);
    out.contour.push_back(std::move(contour));
    out.hole.push_back(hole);
}

void AppendAreas(GEOSContextHandle_t h, const GEOSGeometry* g, gpc_polygon& out) {
    const int type = GEOSGeomTypeId_r(h, g);
    if (type == GEOS_POLYGON) {
        if (GEOSisEmpty_r(h, g) == 1)
            return;
        AppendRing(h, GEOSGetExteriorRing_r(h, g), 0, out);
        const int holes = GEOSGetNumInteriorRings_r(h, g);
        for (int i = 0; i < holes; ++i)
            AppendRing(h, GEOSGetInteriorRingN_r(h, g, i), 1, out);
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        const int n = GEOSGetNumGeometries_r(h, g);
        for (int i = 0; i < n; ++i)
            AppendAreas(h, GEOSGetGeometryN_r(h, g, i), out);
    }
}

tGeom Combine(GEOSContextHandle_t h, gpc_op op, const GEOSGeometry* a, const GEOSGeometry* b) {
    switch (op) {
        case GPC_DIFF:
            return Own(h, GEOSDifference_r(h, a, b));
        case GPC_INT:
            return Own(h, GEOSIntersection_r(h, a, b));
        case GPC_XOR:
            return Own(h, GEOSSymDifference_r(h, a, b));
        case GPC_UNION:
            return Own(h, GEOSUnion_r(h, a, b));
    }
    return Own(h, nullptr);
}

}  // namespace

void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole) {
    if (polygon == nullptr || contour == nullptr)
        return;
    polygon->contour.push_back(*contour);
    polygon->hole.push_back(hole != 0 ? 1 : 0);
}

int gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result) {
    if (result == nullptr)
        return -1;
    gpc_polygon out;
    if (subject == nullptr || clip == nullptr) {
        *result = std::move(out);
        return -1;
    }
    tGeosContext context;
    GEOSContextHandle_t h = context.Get();
    if (h == nullptr) {
        *result = std::move(out);
        return -1;
    }
    bool failed = false;
    tGeom a = PolygonArea(h, *subject, failed);
    tGeom b = failed ? Own(h, nullptr) : PolygonArea(h, *clip, failed);
    tGeom c = failed ? Own(h, nullptr) : Combine(h, op, a.get(), b.get());
    if (!c) {
        *result = std::move(out);
        return -1;
    }
    AppendAreas(h, c.get(), out);
    *result = std::move(out);
    return 0;
}

int gpc_polygon_union(const std::vector<gpc_polygon>& polygons, gpc_polygon* result) {
    if (result == nullptr)
        return -1;
    gpc_polygon out;
    tGeosContext context;
    GEOSContextHandle_t h = context.Get();
    if (h == nullptr) {
        *result = std::move(out);
        return -1;
    }
    std::vector<tGeom> areas;
    bool failed = false;
    for (const gpc_polygon& polygon : polygons) {
        tGeom area = PolygonArea(h, polygon, failed);
        if (failed) {
            *result = std::move(out);
            return -1;
        }
        if (GEOSisEmpty_r(h, area.get()) == 0)
            areas.push_back(std::move(area));
    }
    // The collection takes the areas over, as the polygon takes its ring.
    std::vector<GEOSGeometry*> parts;
    for (tGeom& area : areas)
        parts.push_back(area.release());
    const tGeom all = Own(h, GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, parts.data(),
                                                         static_cast<unsigned>(parts.size())));
    const tGeom joined = all ? Own(h, GEOSUnaryUnion_r(h, all.get())) : Own(h, nullptr);
    if (!joined) {
        *result = std::move(out);
        return -1;
    }
    AppendAreas(h, joined.get(), out);
    *result = std::move(out);
    return 0;
}

void gpc_free_polygon(gpc_polygon* polygon) {
    if (polygon == nullptr)
        return;
    polygon->contour.clear();
    polygon->hole.clear();
}

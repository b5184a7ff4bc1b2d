#pragma once
// GEOS's answers for the string intersections: where a segment meets a line
// string (the crossing of a shoulder with the tie string), and the circle of
// a radius touching two lines (its centre where the lines moved by the
// radius meet, its tangent points the nearest points of the lines to it).
// Points are (y, x).

#include <geos_c.h>

#include <cmath>
#include <vector>

struct tGeosPoint {
    double y = 0.0;
    double x = 0.0;
};

class tStringGeosReference {
public:
    tStringGeosReference() : m_handle(GEOS_init_r()) {}
    ~tStringGeosReference() { GEOS_finish_r(m_handle); }
    tStringGeosReference(const tStringGeosReference&) = delete;
    tStringGeosReference& operator=(const tStringGeosReference&) = delete;

    // The meeting of the segment a-b with the line through points, nearest to a.
    bool Meeting(const tGeosPoint& a, const tGeosPoint& b, const std::vector<tGeosPoint>& points,
                 tGeosPoint& meeting) const {
        GEOSGeometry* segment = Line({a, b});
        GEOSGeometry* string = Line(points);
        GEOSGeometry* meet = GEOSIntersection_r(m_handle, segment, string);
        bool found = false;
        double best = 0.0;
        const int n = meet ? GEOSGetNumGeometries_r(m_handle, meet) : 0;
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(m_handle, meet, i);
            if (GEOSGeomTypeId_r(m_handle, p) != GEOS_POINT || GEOSisEmpty_r(m_handle, p))
                continue;
            tGeosPoint q;
            GEOSGeomGetX_r(m_handle, p, &q.y);
            GEOSGeomGetY_r(m_handle, p, &q.x);
            const double d = std::hypot(q.y - a.y, q.x - a.x);
            if (!found || d < best) {
                found = true;
                best = d;
                meeting = q;
            }
        }
        for (GEOSGeometry* g : {meet, segment, string})
            if (g)
                GEOSGeom_destroy_r(m_handle, g);
        return found;
    }

    // The circle of the radius touching the segments first and second whose
    // centre lies nearest to hint; its tangent points on each.
    bool Fillet(const std::vector<tGeosPoint>& first, const std::vector<tGeosPoint>& second, double radius,
                const tGeosPoint& hint, tGeosPoint& onFirst, tGeosPoint& onSecond) const {
        GEOSGeometry* a = Line(first);
        GEOSGeometry* b = Line(second);
        bool found = false;
        double best = 0.0;
        for (double sa : {radius, -radius})
            for (double sb : {radius, -radius}) {
                GEOSGeometry* oa = GEOSOffsetCurve_r(m_handle, a, sa, 8, GEOSBUF_JOIN_MITRE, 5.0);
                GEOSGeometry* ob = GEOSOffsetCurve_r(m_handle, b, sb, 8, GEOSBUF_JOIN_MITRE, 5.0);
                GEOSGeometry* centre = oa && ob ? GEOSIntersection_r(m_handle, oa, ob) : nullptr;
                if (centre && GEOSGeomTypeId_r(m_handle, centre) == GEOS_POINT &&
                    !GEOSisEmpty_r(m_handle, centre)) {
                    tGeosPoint c;
                    GEOSGeomGetX_r(m_handle, centre, &c.y);
                    GEOSGeomGetY_r(m_handle, centre, &c.x);
                    const double d = std::hypot(c.y - hint.y, c.x - hint.x);
                    if (!found || d < best) {
                        found = true;
                        best = d;
                        onFirst = Nearest(a, centre);
                        onSecond = Nearest(b, centre);
                    }
                }
                for (GEOSGeometry* g : {centre, oa, ob})
                    if (g)
                        GEOSGeom_destroy_r(m_handle, g);
            }
        GEOSGeom_destroy_r(m_handle, a);
        GEOSGeom_destroy_r(m_handle, b);
        return found;
    }

private:
    GEOSGeometry* Line(const std::vector<tGeosPoint>& points) const {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(points.size()), 2);
        for (unsigned i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(m_handle, coords, i, points[i].y, points[i].x);
        return GEOSGeom_createLineString_r(m_handle, coords);
    }
    tGeosPoint Nearest(const GEOSGeometry* line, const GEOSGeometry* point) const {
        tGeosPoint p;
        GEOSCoordSequence* pair = GEOSNearestPoints_r(m_handle, line, point);
        if (pair) {
            GEOSCoordSeq_getXY_r(m_handle, pair, 0, &p.y, &p.x);
            GEOSCoordSeq_destroy_r(m_handle, pair);
        }
        return p;
    }

    GEOSContextHandle_t m_handle;
};

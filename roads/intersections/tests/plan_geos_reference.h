#pragma once
// GEOS's reckoning of the plan facts an intersection's edges must satisfy:
// distances between points, a point's distance from a line, the crossing of
// lines moved to one side, and where a line meets a circle (drawn finely
// enough to be exact to a micrometre). Coordinates are the plan points'
// (first ordinate, second ordinate).

#include <geos_c.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "horizontal/chained_points.h"

class PlanGeosReference {
public:
    PlanGeosReference() : m_handle(GEOS_init_r()) {}
    ~PlanGeosReference() { GEOS_finish_r(m_handle); }
    PlanGeosReference(const PlanGeosReference&) = delete;
    PlanGeosReference& operator=(const PlanGeosReference&) = delete;

    double Distance(const PlanPoint& p, const PlanPoint& q) const {
        GEOSGeometry* a = Point(p);
        GEOSGeometry* b = Point(q);
        double d = 0.0;
        GEOSDistance_r(m_handle, a, b, &d);
        GEOSGeom_destroy_r(m_handle, a);
        GEOSGeom_destroy_r(m_handle, b);
        return d;
    }
    // The distance from the infinite line through a and b.
    double LineDistance(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b) const {
        GEOSGeometry* line = Line(a, b);
        GEOSGeometry* point = Point(p);
        double d = 0.0;
        GEOSDistance_r(m_handle, line, point, &d);
        GEOSGeom_destroy_r(m_handle, line);
        GEOSGeom_destroy_r(m_handle, point);
        return d;
    }
    // The lines p0-p1 and p1-p2 moved by d to the right of their direction,
    // met; none when they do not meet within reach.
    std::optional<PlanPoint> OffsetCrossing(const PlanPoint& p0, const PlanPoint& p1, const PlanPoint& p2,
                                            double d1, double d2) const {
        GEOSGeometry* first = Line(p0, p1);
        GEOSGeometry* second = Line(p1, p2);
        // GEOS moves a line to its left for a positive distance.
        GEOSGeometry* movedFirst = GEOSOffsetCurve_r(m_handle, first, -d1, 8, GEOSBUF_JOIN_MITRE, 5.0);
        GEOSGeometry* movedSecond = GEOSOffsetCurve_r(m_handle, second, -d2, 8, GEOSBUF_JOIN_MITRE, 5.0);
        std::optional<PlanPoint> at = OnePoint(GEOSIntersection_r(m_handle, movedFirst, movedSecond));
        for (GEOSGeometry* g : {first, second, movedFirst, movedSecond})
            GEOSGeom_destroy_r(m_handle, g);
        return at;
    }
    // The crossings of the infinite line through a and c with the circle,
    // as GEOS finds them on the circle drawn as a fine ring.
    std::vector<PlanPoint> LineCircle(const PlanPoint& a, const PlanPoint& c, const PlanPoint& centre,
                                      double radius) const {
        GEOSGeometry* line = Line(a, c);
        GEOSGeometry* ring = Circle(centre, radius);
        GEOSGeometry* meet = GEOSIntersection_r(m_handle, line, ring);
        std::vector<PlanPoint> points;
        const int parts = GEOSGetNumGeometries_r(m_handle, meet);
        for (int i = 0; i < parts && !GEOSisEmpty_r(m_handle, meet); ++i) {
            const GEOSGeometry* part = GEOSGetGeometryN_r(m_handle, meet, i);
            double y = 0.0, x = 0.0;
            GEOSGeomGetX_r(m_handle, part, &y);
            GEOSGeomGetY_r(m_handle, part, &x);
            points.push_back({y, x});
        }
        for (GEOSGeometry* g : {line, ring, meet})
            GEOSGeom_destroy_r(m_handle, g);
        return points;
    }
    // The chord error of the ring: far below the tests' micrometre.
    static constexpr int kRingPoints = 400000;

private:
    GEOSGeometry* Point(const PlanPoint& p) const { return GEOSGeom_createPointFromXY_r(m_handle, p.y, p.x); }
    // The segment through a and b reaching 10 km beyond both.
    GEOSGeometry* Line(const PlanPoint& a, const PlanPoint& b) const {
        const double length = std::hypot(b.y - a.y, b.x - a.x);
        const double uy = (b.y - a.y) / length, ux = (b.x - a.x) / length;
        constexpr double kReach = 10000.0;
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, 2, 2);
        GEOSCoordSeq_setXY_r(m_handle, coords, 0, a.y - kReach * uy, a.x - kReach * ux);
        GEOSCoordSeq_setXY_r(m_handle, coords, 1, b.y + kReach * uy, b.x + kReach * ux);
        return GEOSGeom_createLineString_r(m_handle, coords);
    }
    GEOSGeometry* Circle(const PlanPoint& centre, double radius) const {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, kRingPoints + 1, 2);
        for (int i = 0; i <= kRingPoints; ++i) {
            const double angle = 2.0 * std::numbers::pi * (i % kRingPoints) / kRingPoints;
            GEOSCoordSeq_setXY_r(m_handle, coords, i, centre.y + radius * std::sin(angle),
                                 centre.x + radius * std::cos(angle));
        }
        return GEOSGeom_createLineString_r(m_handle, coords);
    }
    std::optional<PlanPoint> OnePoint(GEOSGeometry* meet) const {
        std::optional<PlanPoint> at;
        if (meet != nullptr && GEOSGeomTypeId_r(m_handle, meet) == GEOS_POINT) {
            PlanPoint p;
            GEOSGeomGetX_r(m_handle, meet, &p.y);
            GEOSGeomGetY_r(m_handle, meet, &p.x);
            at = p;
        }
        if (meet != nullptr)
            GEOSGeom_destroy_r(m_handle, meet);
        return at;
    }

    GEOSContextHandle_t m_handle;
};

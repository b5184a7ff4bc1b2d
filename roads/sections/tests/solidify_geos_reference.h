#pragma once
// GEOS's answer to where a ray out of a point first meets a section's line,
// the reference the solidify's ray and batter crossings are checked against.

#include <geos_c.h>

#include <cmath>

#include "database/strings/xsection.h"

// GEOS's crossing of a ray (carried 1000 m on) with a section's line,
// nearest to the ray's start; false when they do not meet.
inline bool SolGeosRayCrossing(const XSECTION& section, double x1, double y1, double x2, double y2, double& x, double& y) {
    GEOSContextHandle_t h = GEOS_init_r();
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ex = x1 + (x2 - x1) / length * 1000, ey = y1 + (y2 - y1) / length * 1000;
    GEOSCoordSequence* ray = GEOSCoordSeq_create_r(h, 2, 2);
    GEOSCoordSeq_setXY_r(h, ray, 0, x1, y1);
    GEOSCoordSeq_setXY_r(h, ray, 1, ex, ey);
    GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, static_cast<unsigned>(section.count), 2);
    for (int i = 0; i < section.count; ++i)
        GEOSCoordSeq_setXY_r(h, line, static_cast<unsigned>(i), section.points[i].offset, section.points[i].elevation);
    GEOSGeometry* a = GEOSGeom_createLineString_r(h, ray);
    GEOSGeometry* b = GEOSGeom_createLineString_r(h, line);
    GEOSGeometry* met = GEOSIntersection_r(h, a, b);
    bool found = false;
    double best = 1e300;
    const int parts = GEOSGetNumGeometries_r(h, met);
    for (int i = 0; i < parts; ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(h, met, i);
        double px = 0, py = 0;
        if (GEOSGeomTypeId_r(h, part) != GEOS_POINT || GEOSGeomGetX_r(h, part, &px) != 1 ||
            GEOSGeomGetY_r(h, part, &py) != 1)
            continue;
        const double d = std::hypot(px - x1, py - y1);
        if (d < best) {
            best = d;
            x = px;
            y = py;
            found = true;
        }
    }
    for (GEOSGeometry* g : {a, b, met})
        GEOSGeom_destroy_r(h, g);
    GEOS_finish_r(h);
    return found;
}


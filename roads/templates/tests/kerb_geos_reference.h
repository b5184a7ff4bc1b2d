#pragma once
// GEOS's measures of a run of kerb outline points, to set beside what the
// kerb formulas work out: the area of the ring the run closes and the length
// of the run as an open chain.

#include <geos_c.h>

#include <vector>

#include "core/geometry_records.h"

inline void kerbGeosMeasures(const std::vector<PNT_2D_record>& points, double& area, double& length) {
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, static_cast<unsigned>(points.size()), 2);
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(h, static_cast<unsigned>(points.size() + 1), 2);
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const PNT_2D_record& p = points[i % points.size()];
        if (i < points.size())
            GEOSCoordSeq_setXY_r(h, line, static_cast<unsigned>(i), p.x, p.y);
        GEOSCoordSeq_setXY_r(h, ring, static_cast<unsigned>(i), p.x, p.y);
    }
    GEOSGeometry* chain = GEOSGeom_createLineString_r(h, line);
    GEOSGeometry* polygon = GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, ring), nullptr, 0);
    GEOSLength_r(h, chain, &length);
    GEOSArea_r(h, polygon, &area);
    GEOSGeom_destroy_r(h, chain);
    GEOSGeom_destroy_r(h, polygon);
    GEOS_finish_r(h);
}

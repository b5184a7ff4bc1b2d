#pragma once
// GEOS's answer to a batter: the ground section as a line string, met by the
// vertical through the outer point (the ground level there) and by a straight
// batter line from the outer point (the daylight point, the meeting nearest
// to it). Offsets are x, levels y.

#include <geos_c.h>

#include <cmath>

#include "database/strings/xsection.h"

class tBatterGeosReference {
public:
    tBatterGeosReference() : m_handle(GEOS_init_r()) {}
    ~tBatterGeosReference() {
        Release();
        GEOS_finish_r(m_handle);
    }
    tBatterGeosReference(const tBatterGeosReference&) = delete;
    tBatterGeosReference& operator=(const tBatterGeosReference&) = delete;

    // The ground the next questions are asked of.
    void SetGround(const XSECTION& ground) {
        Release();
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(ground.count), 2);
        for (int i = 0; i < ground.count; ++i)
            GEOSCoordSeq_setXY_r(m_handle, coords, static_cast<unsigned>(i), ground.points[i].offset,
                                 ground.points[i].elevation);
        m_ground = GEOSGeom_createLineString_r(m_handle, coords);
    }
    bool LevelUnder(double offset, double& level) const {
        double x = 0;
        return Nearest(offset, -1e5, offset, 1e5, offset, -1e5, x, level);
    }
    // The batter from (offset, level) running along (dOffset, dLevel) for length.
    bool Daylight(double offset, double level, double dOffset, double dLevel, double length, double& x,
                  double& y) const {
        const double norm = std::hypot(dOffset, dLevel);
        return Nearest(offset, level, offset + dOffset / norm * length, level + dLevel / norm * length,
                       offset, level, x, y);
    }

private:
    // The crossing of the ground with the segment (x0, y0)-(x1, y1) nearest to (nx, ny).
    bool Nearest(double x0, double y0, double x1, double y1, double nx, double ny, double& x,
                 double& y) const {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, 2, 2);
        GEOSCoordSeq_setXY_r(m_handle, coords, 0, x0, y0);
        GEOSCoordSeq_setXY_r(m_handle, coords, 1, x1, y1);
        GEOSGeometry* line = GEOSGeom_createLineString_r(m_handle, coords);
        GEOSGeometry* meet = GEOSIntersection_r(m_handle, m_ground, line);
        bool found = false;
        double best = 0;
        const int n = meet ? GEOSGetNumGeometries_r(m_handle, meet) : 0;
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(m_handle, meet, i);
            if (GEOSGeomTypeId_r(m_handle, p) != GEOS_POINT || GEOSisEmpty_r(m_handle, p))
                continue;
            double px = 0, py = 0;
            GEOSGeomGetX_r(m_handle, p, &px);
            GEOSGeomGetY_r(m_handle, p, &py);
            const double d = std::hypot(px - nx, py - ny);
            if (!found || d < best) {
                found = true;
                best = d;
                x = px;
                y = py;
            }
        }
        if (meet)
            GEOSGeom_destroy_r(m_handle, meet);
        GEOSGeom_destroy_r(m_handle, line);
        return found;
    }
    void Release() {
        if (m_ground)
            GEOSGeom_destroy_r(m_handle, m_ground);
        m_ground = nullptr;
    }

    GEOSContextHandle_t m_handle;
    GEOSGeometry* m_ground = nullptr;
};

/*
 * Builds short-lived GEOS geometries from plan coordinates, asks GEOS one question about them and
 * destroys them before returning. The SURVCOORD form of the crossing test reduces to the
 * PNT_2D_record form, which also guards the intersection lookup. All calls share the one context
 * handle that the object opens and closes.
 */
#pragma once
// GEOS's answers about segments: whether two cross (their insides meet in
// one point, so lines that only end on one another or share an end do not)
// and where, and how far a point lies from one.

#include <geos_c.h>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

class SegmentGeos {
public:
    SegmentGeos() : m_h(GEOS_init_r()) {}
    ~SegmentGeos() { GEOS_finish_r(m_h); }
    // A copy would hold the same handle, and the two destructors would finish it twice.
    SegmentGeos(const SegmentGeos&) = delete;
    SegmentGeos& operator=(const SegmentGeos&) = delete;

    bool Crosses(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p,
                 const PNT_2D_record& q) const {
        GEOSGeometry* first = Segment(a, b);
        GEOSGeometry* second = Segment(p, q);
        const char crosses = GEOSCrosses_r(m_h, first, second);
        GEOSGeom_destroy_r(m_h, first);
        GEOSGeom_destroy_r(m_h, second);
        // GEOS answers 2 when the predicate fails, so comparing with 1 reports a failure as no
        // crossing.
        return crosses == 1;
    }
    bool Crosses(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& p, const SURVCOORD& q) const {
        return Crosses(Plan(a), Plan(b), Plan(p), Plan(q));
    }
    // Where two segments cross; false when they do not.
    bool Crossing(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& p, const PNT_2D_record& q,
                  PNT_2D_record& at) const {
        // Collinear segments that overlap intersect in a line, which has no single x and y; they
        // stop here.
        if (!Crosses(a, b, p, q))
            return false;
        GEOSGeometry* first = Segment(a, b);
        GEOSGeometry* second = Segment(p, q);
        GEOSGeometry* point = GEOSIntersection_r(m_h, first, second);
        const bool found = point != nullptr && GEOSGeomGetX_r(m_h, point, &at.x) == 1 &&
                           GEOSGeomGetY_r(m_h, point, &at.y) == 1;
        GEOSGeom_destroy_r(m_h, point);
        GEOSGeom_destroy_r(m_h, first);
        GEOSGeom_destroy_r(m_h, second);
        return found;
    }
    // Measured to the segment, not to its endless line: from (13, 4) to (0, 0)-(10, 0) the answer
    // is 5, not 4.
    double Distance(const PNT_2D_record& z, const PNT_2D_record& s, const PNT_2D_record& e) const {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_h, z.x, z.y);
        GEOSGeometry* segment = Segment(s, e);
        double d = 0;
        GEOSDistance_r(m_h, point, segment, &d);
        GEOSGeom_destroy_r(m_h, point);
        GEOSGeom_destroy_r(m_h, segment);
        return d;
    }

private:
    static PNT_2D_record Plan(const SURVCOORD& p) { return {p.x, p.y}; }
    GEOSGeometry* Segment(const PNT_2D_record& s, const PNT_2D_record& e) const {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(m_h, 2, 2);
        GEOSCoordSeq_setXY_r(m_h, sequence, 0, s.x, s.y);
        GEOSCoordSeq_setXY_r(m_h, sequence, 1, e.x, e.y);
        // The line string takes ownership of the sequence, so only the returned geometry is left
        // for the caller to destroy.
        return GEOSGeom_createLineString_r(m_h, sequence);
    }
    GEOSContextHandle_t m_h;
};

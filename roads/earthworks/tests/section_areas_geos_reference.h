#pragma once
// GEOS's answer to a section pair's measurements, for the area walk's tests
// and benchmark. Offsets are x, levels y.

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "database/strings/xsection.h"
#include "earthworks/section_areas.h"

using AreasPoints = std::vector<std::pair<double, double>>;

// GEOS's reckoning of the same measurements: the region under the ground
// (clipped to the design's span) less the region under the design is cut,
// the other way round fill; the strips are the ground over each, the plan
// widths the horizontal run of the design over each.
class tSectionAreasGeos {
public:
    tSectionAreasGeos() : m_h(GEOS_init_r()) {}
    ~tSectionAreasGeos() { GEOS_finish_r(m_h); }

    tSectionAreasGeos(const tSectionAreasGeos&) = delete;
    tSectionAreasGeos& operator=(const tSectionAreasGeos&) = delete;

    // The cut and fill areas alone.
    void Areas(const XSECTION& ground, const XSECTION& design, double& cut, double& fill) {
        Overlay(ground, design, [&](const tOverlay& o) {
            GEOSArea_r(m_h, o.cut, &cut);
            GEOSArea_r(m_h, o.fill, &fill);
        });
    }

    SectionAreas Measure(const XSECTION& ground, const XSECTION& design) {
        SectionAreas r;
        Overlay(ground, design, [&](const tOverlay& o) {
            GEOSArea_r(m_h, o.cut, &r.cutArea);
            GEOSArea_r(m_h, o.fill, &r.fillArea);
            GEOSGeometry* groundLine = Line(ground);
            GEOSGeometry* designLine = Line(design);
            // Ground under the design is fill; design under the ground is cut.
            Split(groundLine, o.box, designLine, o.underDesign, false, r.fillStrip, r.cutStrip);
            Split(designLine, o.box, groundLine, o.underGround, true, r.cutPlanWidth, r.fillPlanWidth);
            for (GEOSGeometry* g : {groundLine, designLine})
                GEOSGeom_destroy_r(m_h, g);
        });
        return r;
    }

private:
    // The design's span from below both sections up, the regions under the
    // ground (within the span) and under the design, and their differences.
    struct tOverlay {
        GEOSGeometry* box;
        GEOSGeometry* underGround;
        GEOSGeometry* underDesign;
        GEOSGeometry* cut;
        GEOSGeometry* fill;
    };
    template <class Use>
    void Overlay(const XSECTION& ground, const XSECTION& design, Use use) {
        const double datum = Lowest(ground, design) - 10;
        const double x0 = design.points[0].offset;
        const double x1 = design.points[design.count - 1].offset;
        GEOSGeometry* box = Polygon({{x0, datum - 1}, {x1, datum - 1}, {x1, 1e6}, {x0, 1e6}});
        GEOSGeometry* underGround0 = Under(ground, datum);
        GEOSGeometry* underGround = GEOSIntersection_r(m_h, underGround0, box);
        GEOSGeometry* underDesign = Under(design, datum);
        GEOSGeometry* cut = GEOSDifference_r(m_h, underGround, underDesign);
        GEOSGeometry* fill = GEOSDifference_r(m_h, underDesign, underGround);
        use(tOverlay{box, underGround, underDesign, cut, fill});
        for (GEOSGeometry* g : {box, underGround0, underGround, underDesign, cut, fill})
            GEOSGeom_destroy_r(m_h, g);
    }
    static double Lowest(const XSECTION& a, const XSECTION& b) {
        double low = 1e300;
        for (const XSECTION* s : {&a, &b})
            for (int i = 0; i < s->count; ++i)
                low = std::min(low, s->points[i].elevation);
        return low;
    }
    GEOSCoordSequence* Sequence(const AreasPoints& pts) {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_h, static_cast<unsigned>(pts.size()), 2);
        for (std::size_t i = 0; i < pts.size(); ++i)
            GEOSCoordSeq_setXY_r(m_h, seq, static_cast<unsigned>(i), pts[i].first, pts[i].second);
        return seq;
    }
    GEOSGeometry* Polygon(AreasPoints pts) {
        pts.push_back(pts.front());
        return GEOSGeom_createPolygon_r(m_h, GEOSGeom_createLinearRing_r(m_h, Sequence(pts)), nullptr, 0);
    }
    static AreasPoints Points(const XSECTION& s) {
        AreasPoints pts;
        for (int i = 0; i < s.count; ++i)
            pts.emplace_back(s.points[i].offset, s.points[i].elevation);
        return pts;
    }
    GEOSGeometry* Under(const XSECTION& s, double datum) {
        AreasPoints pts = Points(s);
        pts.emplace_back(s.points[s.count - 1].offset, datum);
        pts.emplace_back(s.points[0].offset, datum);
        return Polygon(pts);
    }
    GEOSGeometry* Line(const XSECTION& s) { return GEOSGeom_createLineString_r(m_h, Sequence(Points(s))); }
    // A line within the design's span cut where the other line crosses it,
    // each piece summed by whether its middle lies inside region: along the
    // piece, or across it (plan). An overlay of the line with the region it
    // bounds does not reliably keep it, hence the split.
    void Split(GEOSGeometry* line, GEOSGeometry* box, GEOSGeometry* other, GEOSGeometry* region, bool plan,
               double& inside, double& outside) {
        GEOSGeometry* span = GEOSIntersection_r(m_h, line, box);
        GEOSGeometry* pieces = GEOSDifference_r(m_h, span, other);
        for (int i = 0; i < GEOSGetNumGeometries_r(m_h, pieces); ++i) {
            const GEOSGeometry* piece = GEOSGetGeometryN_r(m_h, pieces, i);
            double amount = 0;
            if (plan)
                Run(piece, amount);
            else
                GEOSLength_r(m_h, piece, &amount);
            GEOSGeometry* middle = GEOSInterpolateNormalized_r(m_h, piece, 0.5);
            (GEOSContains_r(m_h, region, middle) == 1 ? inside : outside) += amount;
            GEOSGeom_destroy_r(m_h, middle);
        }
        for (GEOSGeometry* g : {span, pieces})
            GEOSGeom_destroy_r(m_h, g);
    }
    void Run(const GEOSGeometry* g, double& run) {
        const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m_h, g);
        unsigned n = 0;
        GEOSCoordSeq_getSize_r(m_h, seq, &n);
        double px = 0, x = 0;
        for (unsigned i = 0; i < n; ++i) {
            GEOSCoordSeq_getX_r(m_h, seq, i, &x);
            if (i > 0)
                run += std::fabs(x - px);
            px = x;
        }
    }
    GEOSContextHandle_t m_h;
};

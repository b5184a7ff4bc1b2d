#pragma once
// An independent reckoning of how well a strip's triangles cover the strip:
// GEOS unites the triangles and measures what of the strip's outline they
// miss or spill over, and how much they overlap one another.

#include <geos_c.h>

#include <cmath>
#include <utility>
#include <vector>

struct TinCoverage {
    double missed = 0;   // strip area no triangle covers
    double spilled = 0;  // triangle area outside the strip
    double overlap = 0;  // triangle area counted more than once
};

// outline: the strip's corners in order (plan y, x); triangles: nine numbers
// each (y, x, z of three vertices).
inline TinCoverage GeosTinCoverage(const std::vector<std::pair<double, double>>& outline,
                                   const std::vector<std::vector<double>>& triangles) {
    GEOSContextHandle_t h = GEOS_init_r();
    auto polygon = [h](const std::vector<std::pair<double, double>>& corners) {
        GEOSCoordSequence* ring = GEOSCoordSeq_create_r(h, static_cast<unsigned>(corners.size() + 1), 2);
        for (std::size_t i = 0; i <= corners.size(); ++i) {
            const auto& [y, x] = corners[i % corners.size()];
            GEOSCoordSeq_setXY_r(h, ring, static_cast<unsigned>(i), y, x);
        }
        return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, ring), nullptr, 0);
    };
    auto area = [h](const GEOSGeometry* g) {
        double a = 0;
        GEOSArea_r(h, g, &a);
        return a;
    };
    std::vector<GEOSGeometry*> pieces;
    double sum = 0;
    for (const std::vector<double>& t : triangles) {
        const double twice = std::fabs((t[3] - t[0]) * (t[7] - t[1]) - (t[6] - t[0]) * (t[4] - t[1]));
        if (twice < 1e-9)
            continue;  // a triangle with two equal vertices covers nothing
        pieces.push_back(polygon({{t[0], t[1]}, {t[3], t[4]}, {t[6], t[7]}}));
        sum += twice / 2;
    }
    GEOSGeometry* strip = polygon(outline);
    GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, pieces.data(),
                                                    static_cast<unsigned>(pieces.size()));
    GEOSGeometry* covered = GEOSUnaryUnion_r(h, all);
    GEOSGeometry* missed = GEOSDifference_r(h, strip, covered);
    GEOSGeometry* spilled = GEOSDifference_r(h, covered, strip);
    const TinCoverage result{area(missed), area(spilled), sum - area(covered)};
    for (GEOSGeometry* g : {strip, all, covered, missed, spilled})
        GEOSGeom_destroy_r(h, g);
    GEOS_finish_r(h);
    return result;
}

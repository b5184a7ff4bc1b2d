// The water areas of a valley whose rim stands at four different heights,
// beside GEOS's reckoning of the same model: the union of each triangle's
// part below the level, cut from the triangle plane by plane.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dam_volume_fixture.h"

namespace {

struct tDamCorner {
    double y, x, z;
};
using tDamTriangle = std::array<tDamCorner, 3>;

// The plan area of the triangles' ground at or below level.
double DamGeosAreaBelow(const std::vector<tDamTriangle>& triangles, double level) {
    GEOSContextHandle_t geos = GEOS_init_r();
    std::vector<GEOSGeometry*> pieces;
    for (const tDamTriangle& t : triangles) {
        // The triangle's ring kept on the low side of the level's line.
        std::vector<std::pair<double, double>> ring;
        for (int i = 0; i < 3; ++i) {
            const tDamCorner& a = t[i];
            const tDamCorner& b = t[(i + 1) % 3];
            if (a.z <= level)
                ring.emplace_back(a.y, a.x);
            if ((a.z < level) != (b.z < level) && a.z != b.z) {
                const double share = (level - a.z) / (b.z - a.z);
                if (share > 0 && share < 1)
                    ring.emplace_back(a.y + share * (b.y - a.y), a.x + share * (b.x - a.x));
            }
        }
        if (ring.size() < 3)
            continue;
        GEOSCoordSequence* points = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(ring.size() + 1), 2);
        for (std::size_t i = 0; i <= ring.size(); ++i)
            GEOSCoordSeq_setXY_r(geos, points, static_cast<unsigned>(i), ring[i % ring.size()].first,
                                 ring[i % ring.size()].second);
        pieces.push_back(GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, points), nullptr, 0));
    }
    GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_GEOMETRYCOLLECTION, pieces.data(),
                                                    static_cast<unsigned>(pieces.size()));
    GEOSGeometry* water = GEOSUnaryUnion_r(geos, all);
    double area = 0;
    GEOSArea_r(geos, water, &area);
    GEOSGeom_destroy_r(geos, water);
    GEOSGeom_destroy_r(geos, all);
    GEOS_finish_r(geos);
    return area;
}

class DamVolumeGeos : public DamVolumeTest {
protected:
    // The valley's triangles as its lines make them.
    std::vector<tDamTriangle> Triangles() const {
        const auto corner = [](unsigned ref) {
            SURVCOORD rec{};
            dbfGrabCoord(rec, ref);
            return tDamCorner{rec.y, rec.x, rec.z};
        };
        std::vector<tDamTriangle> triangles{{corner(m_floor[0]), corner(m_floor[1]), corner(m_floor[2])},
                                         {corner(m_floor[0]), corner(m_floor[2]), corner(m_floor[3])}};
        for (int i = 0; i < 4; ++i) {
            const int next = (i + 1) % 4;
            triangles.push_back({corner(m_floor[i]), corner(m_floor[next]), corner(m_rim[next])});
            triangles.push_back({corner(m_floor[i]), corner(m_rim[next]), corner(m_rim[i])});
        }
        return triangles;
    }
};

struct tDamGeosCase {
    std::array<double, 4> rim, floor;
    double bottom;
    // A level through a point meets it raised a tenth of a millimetre,
    // which trims a sliver off the water beside it.
    double areaTolerance = 0.05;
};

class DamVolumeGeosCase : public DamVolumeGeos, public testing::WithParamInterface<tDamGeosCase> {};

// The level reaches the perimeter over the lower corners at the top levels
// only, on both sides of the valley's lowest rim corner; that corner and the
// floor's tilt turned round the valley, so that the walk along the perimeter
// runs both ways and across the ring's closing entry. The click's nearest
// floor corner is not always the lowest, so the lower levels stand below it.
TEST_P(DamVolumeGeosCase, EachLevelsAreaIsTheModelsGroundBelowIt) {
    const tDamGeosCase& c = GetParam();
    Valley(c.rim, 0, c.floor);
    Settings(18.5, 1.5);
    Run();
    const std::vector<tRow> rows = Rows();
    std::vector<double> levels;
    for (double level = 18.5; level > c.bottom + 1e-9; level -= 1.5)
        levels.push_back(level);
    ASSERT_EQ(rows.size(), levels.size() + 1);
    const std::vector<tDamTriangle> triangles = Triangles();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        EXPECT_NEAR(rows[i].level, levels[i], 1e-9);
        EXPECT_NEAR(rows[i].area, DamGeosAreaBelow(triangles, levels[i]), c.areaTolerance);
    }
    EXPECT_NEAR(rows.back().level, c.bottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(RimsAndFloors, DamVolumeGeosCase,
                         testing::Values(tDamGeosCase{{14, 17, 20, 19}, {10, 10, 10, 10}, 10},
                                         tDamGeosCase{{20, 19, 14, 17}, {10, 10, 10, 10}, 10},
                                         tDamGeosCase{{17, 20, 19, 14}, {10.5, 10, 11, 12}, 10, 0.15},
                                         tDamGeosCase{{19, 14, 17, 20}, {12, 11, 10.5, 10}, 10},
                                         tDamGeosCase{{14, 17, 20, 19}, {11, 12, 10.5, 10.25}, 10.25},
                                         // levels through a rim corner and through three floor corners
                                         tDamGeosCase{{17, 20, 20, 20}, {10, 10, 10, 10}, 10, 0.15},
                                         tDamGeosCase{{20, 20, 20, 20}, {10, 12.5, 12.5, 12.5}, 10, 0.15}));

}  // namespace

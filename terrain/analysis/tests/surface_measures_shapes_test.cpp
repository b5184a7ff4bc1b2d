// The surface measures on shapes of line model the plain grids leave out: a
// view that cuts the model's left side off, two islands on one surface, a
// concave polygon without diagonals, a point on a straight side; each set
// beside numpy's sums of the triangles the model holds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "message_boxes.h"
#include "surface_model_fixture.h"
#include "surface_pass.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

class SurfaceShapes : public SurfaceModelTest {
protected:
    void RunShapes(void (*command)(), int datumAnswer = -1) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        if (datumAnswer >= 0)
            uiQueueAnswer(datumAnswer);
        m_report.Clear();
        command();
    }
};

double ShapesPlan(const std::vector<SurfaceModelPoint>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const SurfaceModelPoint& a = ring[i];
        const SurfaceModelPoint& b = ring[(i + 1) % ring.size()];
        twice += a.y * b.x - b.y * a.x;
    }
    return std::fabs(twice) / 2;
}

// The leftmost point in view stands inside the model: the perimeter must
// still be the model's own, and its outside is never a polygon.
TEST_F(SurfaceShapes, AViewCuttingOffTheLeftSideCountsOnlyTheTrianglesReached) {
    SurfaceModel model =
        Grid(6, 9, 1020, 2020, 30, [](double y, double x) { return 100 + 0.05 * y + 0.01 * (x - 2000); });
    // Row 2 of the fourth column a little to the left: the first in view.
    model.points[2 * 9 + 3].y = 1103;
    AddModel(model);
    View(1095, 2000, 1400, 2200);
    RRect view;
    dbfGetViewRect(view);
    ASSERT_GT(view.minY, 1080);  // the first three columns are out of view
    ASSERT_LT(view.minY, 1103);
    const SurfaceSums part = Reference(model, 0);
    ASSERT_GT(part.plan, 0);
    RunShapes(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, part.plan, 1e-6);
    RunShapes(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, part.sloped, 1e-6);
}

// Two separate models on one surface: each counts its triangles once, and
// the outside of the second is no polygon either.
TEST_F(SurfaceShapes, TwoIslandsEachCountTheirTrianglesOnce) {
    SurfaceModel model =
        Grid(3, 3, 1020, 2020, 30, [](double y, double x) { return 100 + 0.02 * y + 0.03 * (x - 2000); });
    const SurfaceModel second = Grid(
        3, 4, 1200, 2040, 25, [](double y, double x) { return 90 + 0.04 * (y - 1200) - 0.02 * (x - 2000); });
    const int offset = static_cast<int>(model.points.size());
    model.points.insert(model.points.end(), second.points.begin(), second.points.end());
    for (auto t : second.triangles) {
        for (int& i : t)
            i += offset;
        model.triangles.push_back(t);
    }
    AddModel(model);
    View(1000, 2000, 1300, 2150);
    const SurfaceSums ref = Reference(model, 80);
    ASSERT_NEAR(ref.plan, 60.0 * 60 + 75.0 * 50, 1e-6);
    RunShapes(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.plan, 1e-6);
    RunShapes(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-6);
    RunShapes(terrainLayerVolume, IDOK);
    // The lowest corner is the second island's, at 88.2.
    EXPECT_EQ(DatumElevation(), 87);
    EXPECT_NEAR(terrainFamilies().surface.volume, Reference(model, 87).volume, 1e-6);
}

// An L of six lines round a tilted plane, no line inside it: the
// decomposition cuts the concave polygon in four triangles' worth of area.
TEST_F(SurfaceShapes, AConcavePolygonWithoutDiagonalsCountsItsOwnArea) {
    const auto z = [](double y, double x) { return 50 + 0.1 * (y - 1000) + 0.05 * (x - 2000); };
    const std::vector<SurfaceModelPoint> ring = {{1000, 2000, 0}, {1090, 2000, 0}, {1090, 2030, 0},
                                                 {1030, 2030, 0}, {1030, 2070, 0}, {1000, 2070, 0}};
    SurfaceModel model;
    for (SurfaceModelPoint p : ring) {
        p.z = z(p.y, p.x);
        model.points.push_back(p);
    }
    // The triangles of the L, for numpy only: the database holds its outline.
    model.triangles = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}};
    const std::vector<unsigned> refs = [&] {
        std::vector<unsigned> r;
        for (std::size_t i = 0; i < model.points.size(); ++i)
            r.push_back(
                Point("L" + std::to_string(i + 1), model.points[i].y, model.points[i].x, model.points[i].z));
        return r;
    }();
    for (std::size_t i = 0; i < refs.size(); ++i)
        Line(refs[i], refs[(i + 1) % refs.size()]);
    View(900, 1900, 1200, 2200);
    const SurfaceSums ref = Reference(model, 40);
    ASSERT_NEAR(ref.plan, ShapesPlan(ring), 1e-6);
    ASSERT_NEAR(ref.plan, 90.0 * 30 + 30.0 * 40, 1e-6);
    RunShapes(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.plan, 1e-6);
    RunShapes(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-6);
    RunShapes(terrainLayerVolume, IDOK);
    EXPECT_EQ(DatumElevation(), 49);
    const SurfaceSums above = Reference(model, 49);
    EXPECT_NEAR(terrainFamilies().surface.volume, above.volume, 1e-6);
}

// Outlines with points along their straight sides and no line inside, each
// point in turn the first the pass meets: the side points drop out or make
// triangles of no area, and the outline counts its own area (the shoelace's;
// on a plane the sloped area is that times the plane's secant).
TEST_F(SurfaceShapes, PointsAlongStraightSidesLeaveTheAreaAlone) {
    const double a = -0.2, b = 0.08;  // the plane's rise along y and along x
    const std::vector<std::vector<SurfaceModelPoint>> outlines = {
        // a rectangle with a point at the middle of every side
        {{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {80, 25, 0}, {80, 50, 0}, {40, 50, 0}, {0, 50, 0}, {0, 25, 0}},
        // a triangle with two points on its slanted side and one on its base
        {{0, 0, 0}, {60, 0, 0}, {120, 0, 0}, {80, 20, 0}, {40, 40, 0}, {0, 60, 0}},
        // a concave outline whose inner corner has a point either side of it
        {{0, 0, 0}, {90, 0, 0}, {90, 30, 0}, {60, 30, 0}, {30, 30, 0}, {30, 50, 0}, {30, 70, 0}, {0, 70, 0}},
    };
    int site = 0;
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        const std::vector<SurfaceModelPoint>& ring = outlines[o];
        const double plan = ShapesPlan(ring);
        for (std::size_t first = 0; first < ring.size(); ++first, ++site) {
            // Each case a site of its own, its points added from the first:
            // the first the scan meets.
            const double y0 = 1000 + 500.0 * site, x0 = 2000;
            std::vector<unsigned> refs;
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const SurfaceModelPoint& p = ring[(first + k) % ring.size()];
                refs.push_back(Point("S" + std::to_string(site) + "_" + std::to_string(k), y0 + p.y, x0 + p.x,
                                     70 + a * p.y + b * p.x));
            }
            for (std::size_t i = 0; i < refs.size(); ++i)
                Line(refs[i], refs[(i + 1) % refs.size()]);
            View(y0 - 50, x0 - 50, y0 + 170, x0 + 120);
            RunShapes(terrainLayerPlanArea);
            EXPECT_NEAR(terrainFamilies().surface.area, plan, 1e-6) << o << " from " << first;
            RunShapes(terrainLayerSlopedArea);
            EXPECT_NEAR(terrainFamilies().surface.area, plan * std::sqrt(1 + a * a + b * b), 1e-6)
                << o << " from " << first;
        }
    }
}

// Small triangles at grid coordinates: each face's sense is told from its
// own corners, not drowned by the coordinates' size.
TEST_F(SurfaceShapes, SmallTrianglesAtGridCoordinatesCountWhole) {
    const SurfaceModel model = Grid(6, 6, 512345.25, 6123456.5, 0.002, [](double y, double x) {
        return 40 + 0.3 * (y - 512345) - 0.1 * (x - 6123456);
    });
    AddModel(model);
    View(512345.24, 6123456.49, 512345.27, 6123456.52);
    const SurfaceSums ref = Reference(model, 0);
    ASSERT_NEAR(ref.plan, 0.01 * 0.01, 1e-9);
    RunShapes(terrainLayerPlanArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.plan, 1e-9);
    RunShapes(terrainLayerSlopedArea);
    EXPECT_NEAR(terrainFamilies().surface.area, ref.sloped, 1e-9);
}

// A point beside a slanted straight side, the sides meeting there turning by
// the angle given: at and below the straightness tolerance the point drops
// out and the outline is one triangle; any turn beyond it, however slight,
// keeps the point as a corner of its own (a second, sliver triangle).
TEST_F(SurfaceShapes, ASidePointDropsOutOnlyWithinTheStraightnessTolerance) {
    struct Case {
        double turn;  // radians, either side of the straight line
        int triangles;
    };
    const Case cases[] = {{0, 1},    {2e-13, 1}, {-2e-13, 1}, {1e-9, 2},  {-1e-9, 2},
                          {3e-7, 2}, {-3e-7, 2}, {1e-5, 2},   {-1e-5, 2}, {0.05, 2}};
    // The side from (0, 0) to (90, 40), its point at the middle pushed off it
    // square to the side by half the side times half the turn.
    const double ux = 90, uy = 40, length = std::hypot(ux, uy);
    int site = 0;
    for (const Case& c : cases) {
        const double y0 = 3000 + 400.0 * site++, x0 = 2000;
        const double off = length / 2 * std::tan(c.turn / 2);
        const double my = uy / 2 - off * ux / length, mx = ux / 2 + off * uy / length;
        const unsigned a = Point("T" + std::to_string(site) + "a", y0, x0, 10);
        const unsigned m = Point("T" + std::to_string(site) + "m", y0 + my, x0 + mx, 10);
        const unsigned b = Point("T" + std::to_string(site) + "b", y0 + uy, x0 + ux, 10);
        const unsigned d = Point("T" + std::to_string(site) + "d", y0 + 70, x0 + 10, 10);
        Line(a, m);
        Line(m, b);
        Line(b, d);
        Line(d, a);
        View(y0 - 20, x0 - 20, y0 + 120, x0 + 120);
        int triangles = 0;
        SurfacePassWork work;
        work.triangle = [&](const TRIAG_3D_record&) {
            ++triangles;
            return true;
        };
        EXPECT_EQ(terrainSurfacePass(1, SurfacePassStyle{}, work), 1) << c.turn;
        EXPECT_EQ(triangles, c.triangles) << c.turn;
    }
}

}  // namespace

// The surface pass's processed bits, kept beside its own copy of the points
// and stored when it ends: set beside the database's own marking, and the
// pass run over stale bits and again after the model changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/points/point_bulk.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "surface_model_fixture.h"
#include "surface_pass.h"
#include "surface_pass_lines.h"
#include "tin_contour_points.h"

namespace {

// An off-centre apex over a square base 100 on a side.
SurfaceModel SurfacePassLinesPyramid(double apexHeight) {
    SurfaceModel m;
    m.points = {
        {1100, 2050, 100}, {1200, 2050, 100}, {1200, 2150, 100}, {1100, 2150, 100}, {1130, 2110, apexHeight}};
    m.triangles = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    return m;
}

class SurfacePassLinesTest : public SurfaceModelTest {
protected:
    static std::uint32_t WorkOf(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return dbfWorkRef(rec);
    }
    static std::vector<unsigned> OpenInDatabase(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        CArray<unsigned> open;
        terrainOpenLines(rec, open);
        return std::vector<unsigned>(open.GetData(), open.GetData() + open.GetSize());
    }
    // The pass over the whole view: its triangles' count and sloped area.
    static int Pass(double& sloped) {
        int triangles = 0;
        sloped = 0;
        SurfacePassWork work;
        work.triangle = [&](const TRIAG_3D_record& t) {
            ++triangles;
            sloped += terrainSlopedAreaTriangle(t);
            return true;
        };
        EXPECT_EQ(terrainSurfacePass(1, SurfacePassStyle{}, work), 1);
        return triangles;
    }
};

TEST_F(SurfacePassLinesTest, BitsKeptBesideThePointsReachTheDatabaseAsItsOwnMarkingSetsThem) {
    const unsigned a = Point("A", 1100, 2100, 100);
    std::vector<unsigned> others;
    for (int i = 0; i < 12; ++i)
        others.push_back(Point("O" + std::to_string(i), 1110 + i, 2110, 100));
    for (int i = 0; i < 3; ++i)
        Line(a, others[static_cast<std::size_t>(i)]);  // A's own lines
    for (int i = 3; i < 12; ++i)
        Line(others[static_cast<std::size_t>(i)], a);  // back references
    ASSERT_EQ(dbfDelLine(others[5], a, 0, 1), 1);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, a));
    ASSERT_EQ(rec.shadows[2], 0u);  // a gap among the back references
    ASSERT_EQ(rec.shadows[8], others[11]);

    // Stale bits under a work reference's high byte, which stays.
    const std::uint32_t stale = 0x5A00FFFFu;
    const std::vector<std::pair<unsigned, unsigned>> marks = {
        {a, others[2]}, {a, others[11]}, {a, others[4]}, {a, others[7]}, {others[0], a}, {a, others[5]}};
    RRect view;
    dbfGetViewRect(view);

    dbfStoreWorkRef(a, stale);
    std::vector<unsigned> keptOpen;
    {
        ContourPoints points(view);
        SurfacePassLines lines(points);
        lines.Clear(a);
        lines.Clear(others[0]);
        for (const auto& [from, to] : marks)
            lines.Mark(from, to);
        lines.Open(a, keptOpen);
    }
    const std::uint32_t keptA = WorkOf(a), keptO0 = WorkOf(others[0]);

    // The same from the same start, marked in the database itself.
    dbfStoreWorkRef(a, stale & ~0xFFFFFFu);
    dbfStoreWorkRef(others[0], 0);
    for (const auto& [from, to] : marks)
        terrainMarkLineProcessed(from, to);
    EXPECT_EQ(keptOpen, OpenInDatabase(a));
    EXPECT_EQ(keptA, WorkOf(a));
    EXPECT_EQ(keptO0, WorkOf(others[0]));
    EXPECT_EQ(keptA >> 24, 0x5Au);
    EXPECT_EQ(keptOpen.size(), 7u);
}

TEST_F(SurfacePassLinesTest, StaleBitsHideNoPolygonAndThePassLeavesEveryLineMarkedBothWays) {
    const std::vector<unsigned> refs = AddModel(SurfacePassLinesPyramid(130));
    for (unsigned ref : refs)
        dbfStoreWorkRef(ref, 0x00FFFFFFu);
    double sloped = 0;
    EXPECT_EQ(Pass(sloped), 4);
    for (unsigned ref : refs)
        EXPECT_TRUE(OpenInDatabase(ref).empty()) << ref;
}

TEST_F(SurfacePassLinesTest, ASecondPassReadsTheModelAsItStandsThen) {
    const std::vector<unsigned> refs = AddModel(SurfacePassLinesPyramid(130));
    double before = 0;
    ASSERT_EQ(Pass(before), 4);
    SURVCOORD apex{};
    ASSERT_TRUE(dbfGrabCoord(apex, refs[4]));
    apex.z = 170;
    dbfStoreCoord(apex, refs[4], 0);

    const SurfaceModel raised = SurfacePassLinesPyramid(170);
    double expected = 0;
    for (const auto& t : raised.triangles) {
        PNT_3D_record c[3];
        for (int k = 0; k < 3; ++k) {
            const SurfaceModelPoint& p =
                raised.points[static_cast<std::size_t>(t[static_cast<std::size_t>(k)])];
            c[k] = {p.x, p.y, p.z};
        }
        expected += terrainSlopedAreaTriangle(TRIAG_3D_record{c[0], c[1], c[2]});
    }
    double after = 0;
    EXPECT_EQ(Pass(after), 4);
    EXPECT_GT(after, before + 1000);
    EXPECT_NEAR(after, expected, 1e-6);
}

}  // namespace

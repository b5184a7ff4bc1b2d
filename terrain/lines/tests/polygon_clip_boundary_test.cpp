// The clip and the move by a fence whose sides run along, across and slanting over
// a grid of points, so that points lie on its outline and at its corners:
// off the outline GEOS decides, on it the point test's one rule does.

#include <cmath>
#include <set>
#include <string>

#include "database/points/database_utilities.h"
#include "database/points/prepared_polygon.h"
#include "database/points/surfaces.h"
#include "polygon_command_fixture.h"
#include "polygon_geos_reference.h"
#include "terrain/fences.h"
#include "terrain/polygons.h"

namespace {

// y, x: a notched outline, no two sides alike, some level, some upright.
const tWorldPoints kNotch{{1100, 2050}, {1300, 2050}, {1300, 2130}, {1220, 2170},
                          {1260, 2250}, {1100, 2250}, {1160, 2150}};

CArray<PNT_2D_record> NotchPolygon() {
    CArray<PNT_2D_record> poly;
    for (const auto& [y, x] : kNotch)
        poly.Add(PNT_2D_record{x, y});
    poly.Add(poly[0]);
    return poly;
}

std::string GridName(int y, int x) {
    return std::to_string(y) + "_" + std::to_string(x);
}

int GridHeight(int y, int x) {
    return 90 + (y / 10 * 7 + x / 10 * 3) % 40;
}

class ClipOnTheOutline : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        tWorldPoints nodes = kNotch;
        nodes.push_back(kNotch.front());
        StoredFence("Fence Names", 1, "Notch", "Notch", nodes);
        ForGrid([](int y, int x) { Point(GridName(y, x), y, x, GridHeight(y, x)); });
    }
    template <class F>
    static void ForGrid(F f) {
        for (int y = 1080; y <= 1320; y += 10)
            for (int x = 2030; x <= 2270; x += 10)
                f(y, x);
    }
    void Clip(const std::string& settings) {
        uiQueueAnswer(IDOK, "select 1641 Notch");
        uiQueueAnswer(IDOK, settings);
        uiQueueAnswer(IDOK);  // the filter
        uiQueueAnswer(IDNO);  // no resize
        Start(terrainFenceClip);
    }
    static std::set<std::string> LeftOnGrid() {
        const std::vector<std::string> names = Names();
        return {names.begin(), names.end()};
    }
    const GeosPolygonReference m_geos{kNotch};
};

TEST_F(ClipOnTheOutline, OutsideKeepsWhatGeosFindsInsideAndOfTheOutlineWhatThePointTestCounts) {
    Clip("check 1652");
    const std::set<std::string> left = LeftOnGrid();
    CArray<PNT_2D_record> fence = NotchPolygon();
    int outlineKept = 0, outlineGone = 0;
    ForGrid([&](int y, int x) {
        const std::string name = GridName(y, x);
        const bool kept = left.count(name) != 0;
        const bool inside = m_geos.Contains(y, x), covered = m_geos.Covers(y, x);
        if (inside || !covered)
            EXPECT_EQ(kept, inside) << name;
        else
            ++(kept ? outlineKept : outlineGone);
        EXPECT_EQ(kept, dbfPointInPoly(PNT_2D_record{double(x), double(y)}, fence) != 0) << name;
    });
    // The grid meets every side: some of the outline's points count as in,
    // some as out.
    EXPECT_GT(outlineKept, 5);
    EXPECT_GT(outlineGone, 5);
}

TEST_F(ClipOnTheOutline, InsideTakesOnlyThePointsTheOutsideClipWouldKeepWithinTheHeights) {
    Clip("check 1651; type 1653 100; type 1654 115");
    const std::set<std::string> left = LeftOnGrid();
    CArray<PNT_2D_record> fence = NotchPolygon();
    ForGrid([&](int y, int x) {
        const std::string name = GridName(y, x);
        const int z = GridHeight(y, x);
        const bool in = dbfPointInPoly(PNT_2D_record{double(x), double(y)}, fence) != 0;
        if (m_geos.Contains(y, x) || !m_geos.Covers(y, x)) {
            EXPECT_EQ(in, m_geos.Contains(y, x)) << name;
        }
        EXPECT_EQ(left.count(name) == 0, in && z >= 100 && z <= 115) << name;
    });
}

// The move takes the same points as the clip would keep, through its own
// point test.
TEST_F(ClipOnTheOutline, AMoveByTheOutlineTakesWhatGeosFindsInsideAndOfTheOutlineWhatThePointTestCounts) {
    dbfSetSurfaceStatus(2, 0x03, 0);
    coreSetJobDefaultInt("Terrain", "WorkSurf", 1);
    coreSetJobDefaultInt("Terrain", "BaseSurf", 2);
    uiQueueAnswer(IDOK, "check 1662");  // move
    uiQueueAnswer(IDOK);                // the filter
    CArray<PNT_2D_record> fence = NotchPolygon();
    terrainCopyPolygon(fence);
    std::set<std::string> moved;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if ((rec.surface & 0xFF) == 2)
            moved.insert(rec.name);
    EXPECT_EQ(Names().size(), 25u * 25u);
    ForGrid([&](int y, int x) {
        const std::string name = GridName(y, x);
        const bool in = dbfPointInPoly(PNT_2D_record{double(x), double(y)}, fence) != 0;
        EXPECT_EQ(moved.count(name) != 0, in) << name;
        if (m_geos.Contains(y, x) || !m_geos.Covers(y, x)) {
            EXPECT_EQ(in, m_geos.Contains(y, x)) << name;
        }
    });
}

// The point test the clip makes once for many points answers as the plain
// one everywhere, and as GEOS a hair either side of every side and corner.
TEST(ClipOnTheOutlineTests, ThePreparedAndPlainTestsAgreeOnTheOutlineAndWithGeosJustOffIt) {
    CArray<PNT_2D_record> poly = NotchPolygon();
    const tPreparedPolygon prepared(poly);
    const GeosPolygonReference geos{kNotch};
    for (INT_PTR k = 0; k + 1 < poly.GetSize(); ++k) {
        const PNT_2D_record a = poly[k], b = poly[k + 1];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The side's normal.
        const double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
        for (int s = 1; s < 40; ++s) {
            const double t = s / 40.0;
            const PNT_2D_record on{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            EXPECT_EQ(prepared.Contains(on), dbfPointInPoly(on, poly)) << k << " " << t;
            for (const double d : {1e-3, -1e-3, 1e-6, -1e-6, 1e-8, -1e-8}) {
                const PNT_2D_record p{on.x + nx * d, on.y + ny * d};
                const int plain = dbfPointInPoly(p, poly);
                EXPECT_EQ(plain != 0, geos.Contains(p.y, p.x)) << k << " " << t << " " << d;
                EXPECT_EQ(prepared.Contains(p), plain) << k << " " << t << " " << d;
            }
        }
    }
}

}  // namespace

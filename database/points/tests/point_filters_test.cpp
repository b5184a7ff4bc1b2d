/*
 * Checks which points a filter lets through by surface, height and fence, and that a filter saved
 * to the project loads again unchanged but for its commas. The tests fill a filter, hand it points
 * made on the spot and expect 1 or 0. The fence's nodes are not held in the filter: they come from
 * the project when a filter is loaded, so a fence test writes the nodes, saves and loads before it
 * tries a point.
 */
#include "database/points/name_filter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "database_fixture.h"

namespace {

class PointFiltersTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        dbfSetSurfaceStatus(3, 0, 0);
        dbfResetFilter(m_filter);
    }
    static SURVCOORD Point(const char* name, double y, double x, double z, unsigned short surface = 1) {
        SURVCOORD rec{};
        std::strcpy(rec.name, name);
        rec.y = y;
        rec.x = x;
        rec.z = z;
        rec.surface = surface;
        return rec;
    }
    // The nodes go into the project section named after the fence, as Node1, Node2 and so on. A
    // shorter list would leave the higher nodes of an earlier one in place.
    void Fence(const char* name, const char* nodes[], int count) {
        for (int i = 0; i < count; ++i)
            coreSetJobDefault(name, ("Node" + std::to_string(i + 1)).c_str(), nodes[i]);
    }
    int Passes(const SURVCOORD& rec) const { return dbfPassesFilter(&rec, &m_filter); }
    NAMEFILT m_filter{};
};

void ExpectSameFilter(const NAMEFILT& a, const NAMEFILT& b) {
    EXPECT_EQ(a.surface, b.surface);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(a.include[i], b.include[i]) << i;
        EXPECT_STREQ(a.exclude[i], b.exclude[i]) << i;
    }
    EXPECT_EQ(a.heightMode, b.heightMode);
    EXPECT_EQ(a.low, b.low);
    EXPECT_EQ(a.high, b.high);
    EXPECT_EQ(a.fenceOn, b.fenceOn);
    EXPECT_EQ(a.fenceOutside, b.fenceOutside);
    EXPECT_STREQ(a.fenceName, b.fenceName);
}

TEST_F(PointFiltersTest, AResetFilterPassesEveryPointOfAnActiveSurface) {
    EXPECT_EQ(Passes(Point("P1", 1, 2, 3, 1)), 1);
    EXPECT_EQ(Passes(Point("", -1e6, 1e6, -50, 2)), 1);
    EXPECT_EQ(Passes(Point("P1", 1, 2, 3, 3)), 0);
    m_filter.surface = 2;
    EXPECT_EQ(Passes(Point("P1", 1, 2, 3, 1)), 0);
    // 0x2001 carries the bit 0x2000, and such a point passes even though its surface 1 is not the
    // 2 asked for.
    EXPECT_EQ(Passes(Point("P1", 1, 2, 3, 0x2001)), 1);
}

struct HeightCase {
    short mode;
    double z;
    int passes;
};

// Mode 1 applies the low limit, 2 the high one and 4 both, limits included; 0, 3 and 7 apply
// neither to the heights tried. The last case lies 1e-13 under the limit and still passes, so the
// comparison has a tolerance, though one too small to admit 9.999.
TEST_F(PointFiltersTest, HeightModesKeepThePointsInTheirRange) {
    m_filter.low = 10.0;
    m_filter.high = 20.0;
    const HeightCase cases[] = {
        {0, -100, 1},   {1, 10.0, 1}, {1, 9.999, 0},        {1, 25, 1}, {2, 20.0, 1},
        {2, 20.001, 0}, {2, -5, 1},   {4, 15, 1},           {4, 9, 0},  {4, 21, 0},
        {3, -100, 1},   {7, 1000, 1}, {1, 10.0 - 1e-13, 1},
    };
    for (const HeightCase& c : cases) {
        m_filter.heightMode = c.mode;
        EXPECT_EQ(Passes(Point("P", 0, 0, c.z)), c.passes) << c.mode << " at " << c.z;
    }
}

TEST_F(PointFiltersTest, AFenceKeepsThePointsInsideOrOutsideIt) {
    const char* square[] = {"1,1", "1,11", "11,11", "11,1", "1,1"};
    Fence("Lot", square, 5);
    std::strcpy(m_filter.fenceName, "Lot");
    m_filter.fenceOn = 1;
    dbfSaveNameFilter(&m_filter);
    dbfLoadNameFilter(&m_filter);
    ASSERT_EQ(m_filter.fenceOn, 1);
    EXPECT_EQ(Passes(Point("In", 5, 5, 0)), 1);
    EXPECT_EQ(Passes(Point("Out", 15, 5, 0)), 0);
    // Only the flag changes, so the nodes loaded above serve without another load.
    m_filter.fenceOutside = 1;
    EXPECT_EQ(Passes(Point("In", 5, 5, 0)), 0);
    EXPECT_EQ(Passes(Point("Out", 15, 5, 0)), 1);
}

TEST_F(PointFiltersTest, AFenceThatCannotBeReadIsSwitchedOffAndAShortOnePassesNothing) {
    const char* line[] = {"1,1", "1,11"};
    Fence("Short", line, 2);
    std::strcpy(m_filter.fenceName, "Short");
    m_filter.fenceOn = 1;
    dbfSaveNameFilter(&m_filter);
    dbfLoadNameFilter(&m_filter);
    EXPECT_EQ(m_filter.fenceOn, 0);
    // A filter handed in with its fence on is tested against the fence loaded
    // last, which has fewer than three nodes.
    m_filter.fenceOn = 1;
    EXPECT_EQ(Passes(Point("P", 0, 5, 0)), 0);
}

TEST_F(PointFiltersTest, AProjectWithoutAFilterLoadsTheResetFilter) {
    NAMEFILT loaded{};
    dbfLoadNameFilter(&loaded);
    // 0x2000 in place of a surface number admits the points of every active surface.
    EXPECT_EQ(loaded.surface, 0x2000);
    ExpectSameFilter(loaded, m_filter);
}

TEST_F(PointFiltersTest, ASavedFilterIsLoadedAgainFromTheProjectFile) {
    const char* square[] = {"1,1", "1,11", "11,11", "11,1", "1,1"};
    Fence("Site,North", square, 5);
    NAMEFILT saved{};
    dbfResetFilter(saved);
    // The gaps between the patterns check that each one keeps its slot when loaded.
    std::strcpy(saved.include[0], "A*");
    std::strcpy(saved.include[1], "B,1");
    std::strcpy(saved.include[4], "Z#");
    std::strcpy(saved.exclude[0], "A1?");
    std::strcpy(saved.exclude[2], "Q");
    saved.surface = 7;
    saved.heightMode = 4;
    saved.low = -2.5;
    saved.high = 1234.125;
    saved.fenceOn = 1;
    saved.fenceOutside = 1;
    std::strcpy(saved.fenceName, "Site,North");
    dbfSaveNameFilter(&saved);
    // Flushing and starting the project again makes the load depend on the file, not on values
    // still in memory.
    coreFlushJobDefault();
    coreStartProject();
    // The fence name comes back with a blank for its comma, so the nodes must exist under that
    // name too, or the load would switch the fence off.
    Fence("Site North", square, 5);

    NAMEFILT loaded{};
    dbfLoadNameFilter(&loaded);
    // Commas become blanks.
    std::strcpy(saved.include[1], "B 1");
    std::strcpy(saved.fenceName, "Site North");
    ExpectSameFilter(loaded, saved);
}

}  // namespace

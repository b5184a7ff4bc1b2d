// A repaint keeps the quick contours it drew: after each kind of change of
// the points or of the settings the next repaint draws what an independent
// contouring of the changed TIN gives, not what it kept.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "site_tin_contours_fixture.h"

namespace {

// What the repaint after a change must draw.
struct tAfter {
    // The highest level still expected. The default lies above the levels of the TIN, and -1e9
    // lies below them, which makes the expected set empty.
    double maxLevel = 1e9;
    const char* baseAndInterval = "0 1";
    // The comparison with 5.0 can be exact, because multiples of 1 and of 0.5 counted from base 0
    // have no rounding error.
    std::function<int(double level)> penOf = [](double level) { return level == 5.0 ? 2 : 9; };
};

class SiteQuickContoursKeptTest : public SiteQuickContoursTest {
protected:
    // Changes the height in the database and in m_tin together. The expected contours are worked
    // out from m_tin, so a change made to one alone would fail the comparison.
    void StoreHeight(int corner, double z) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, m_ref[corner]));
        rec.z = z;
        dbfStoreCoord(rec, m_ref[corner], 1);
        m_tin[corner].z = z;
    }
    void SetContour(const char* fields) {
        coreSetJobDefault("Plan", "Contour", fields);
        // Called after the write, so that the display settings are read with the new fields in
        // place.
        dbfGetDisplaySettings();
    }
    // The pieces painted now against the contouring of the TIN as it stands.
    void ExpectPainted(const tAfter& after) {
        // Compares sets of pieces, each a pair of ends with its pen, so the order of painting and
        // repeated pieces do not matter, while a wrong pen does. Each expected line begins with
        // its level, which std::stod reads to choose the pen.
        Paint();
        const std::set<tPiece> painted = Painted();
        std::set<tPiece> expected;
        for (const std::string& line : Expected(after.maxLevel, after.baseAndInterval))
            expected.insert({*Ends({line}).begin(), after.penOf(std::stod(line))});
        EXPECT_EQ(painted, expected);
    }
};

class SiteQuickContoursKeptChangeTest;

// One case: apply makes the change and returns what the next repaint must draw. It also has to
// bring m_tin and m_triangles into line with the points it edits.
struct tChange {
    const char* name;
    std::function<tAfter(SiteQuickContoursKeptChangeTest&)> apply;
};

class SiteQuickContoursKeptChangeTest : public SiteQuickContoursKeptTest,
                                        public ::testing::WithParamInterface<tChange> {
public:
    // The protected helpers, for the cases' changes.
    using SiteQuickContoursKeptTest::Add;
    using SiteQuickContoursKeptTest::m_ref;
    using SiteQuickContoursKeptTest::m_tin;
    using SiteQuickContoursKeptTest::m_triangles;
    using SiteQuickContoursKeptTest::Paint;
    using SiteQuickContoursKeptTest::SetContour;
    using SiteQuickContoursKeptTest::StoreHeight;
};

TEST_P(SiteQuickContoursKeptChangeTest, TheRepaintAfterTheChangeDrawsTheChangedContours) {
    ASSERT_NO_FATAL_FAILURE(ExpectPainted({}));
    // The same model again, from what was kept.
    ASSERT_NO_FATAL_FAILURE(ExpectPainted({}));
    const tAfter after = GetParam().apply(*this);
    ExpectPainted(after);
}

const tChange kChanges[] = {
    {"HeightStored",
     [](SiteQuickContoursKeptChangeTest& t) {
         t.StoreHeight(1, 3.3);
         return tAfter{};
     }},
    {"EditUndoneByStoringTheOldRecord",
     [](SiteQuickContoursKeptChangeTest& t) {
         t.StoreHeight(1, 3.3);
         // This repaint draws the height 3.3, so the old record comes back after the kept copy has
         // seen the edit. Without it the two stores would cancel out unnoticed.
         t.Paint();
         t.StoreHeight(1, kTin[1].z);
         return tAfter{};
     }},
    {"LineDeleted",
     [](SiteQuickContoursKeptChangeTest& t) {
         EXPECT_EQ(dbfDelLine(t.m_ref[1], t.m_ref[3], 0, 1), 1);
         // Without the line from 1 to 3, the triangle 0, 1, 2 is the one left to contour.
         t.m_triangles = {{0, 1, 2}};
         return tAfter{};
     }},
    {"PointAddedWithItsLines",
     [](SiteQuickContoursKeptChangeTest& t) {
         const tCorner e{"E", -8, 5, 1.9};
         t.m_tin.push_back(e);
         // Pushed to m_tin and m_ref alike, so the new point has index 4 in both. Its lines to
         // corners 0 and 1 close the triangle 0, 1, 4 added below.
         t.m_ref.push_back(t.Add(e.name, e.y, e.x, e.z, 1));
         EXPECT_EQ(dbfAddLine(t.m_ref[4], t.m_ref[0], 0, 0), 1);
         EXPECT_EQ(dbfAddLine(t.m_ref[4], t.m_ref[1], 0, 0), 1);
         t.m_triangles.push_back({0, 1, 4});
         return tAfter{};
     }},
    {"SurfaceSwitchedOff",
     [](SiteQuickContoursKeptChangeTest&) {
         dbfSetSurfaceStatus(1, 0, 0);
         return tAfter{.maxLevel = -1e9};
     }},
    {"IntervalHalved",
     [](SiteQuickContoursKeptChangeTest& t) {
         t.SetContour("1,0,0,9,0,0.5,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
         return tAfter{.baseAndInterval = "0 0.5"};
     }},
    {"EmphasisEveryTwo",
     [](SiteQuickContoursKeptChangeTest& t) {
         t.SetContour("1,0,0,9,0,1,9,1,2,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
         // Every second level is now emphasised: level 4 gets pen 2, while 3 and 5 get pen 9. The
         // cast loses nothing, as the levels are whole numbers here.
         return tAfter{.penOf = [](double level) { return static_cast<int>(level) % 2 == 0 ? 2 : 9; }};
     }},
    {"BaseLevelMoved",
     [](SiteQuickContoursKeptChangeTest&) {
         coreSetJobDefault("Terrain", "DisplayContours", "0.3,1,2,2");
         // Levels now run 1.3, 2.3 and so on, so none is the 5.0 that the default pen rule picks
         // out.
         return tAfter{.baseAndInterval = "0.3 1", .penOf = [](double) { return 9; }};
     }},
    {"HeightRangeSet",
     [](SiteQuickContoursKeptChangeTest&) {
         coreSetJobDefault("Terrain", "MinMaxContour", "0,3");
         return tAfter{.maxLevel = 3};
     }},
};

// The points of a surface switched off are not among those a repaint walks and keeps.
TEST_F(SiteQuickContoursKeptTest, ASurfaceSwitchedOnIsDrawnThoughARepaintKeptTheSiteWithoutIt) {
    // Switched off before the first repaint, so the first copy kept is one made without these
    // points.
    dbfSetSurfaceStatus(1, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectPainted({.maxLevel = -1e9}));
    dbfSetSurfaceStatus(1, 0x03, 0);
    ExpectPainted({});
}

TEST_F(SiteQuickContoursKeptTest, ARepaintEscapeEndedLeavesTheNextOneEveryPiece) {
    Cad().SetAbortFlag(true);
    // With the flag up before the repaint starts, nothing is expected to be painted. What such a
    // repaint leaves behind must not be taken for the complete contours.
    ASSERT_NO_FATAL_FAILURE(ExpectPainted({.maxLevel = -1e9}));
    Cad().SetAbortFlag(false);
    ExpectPainted({});
}

INSTANTIATE_TEST_SUITE_P(Changes, SiteQuickContoursKeptChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Bend points made for one run: the fast long section's picks and the road's
// chainages. Each lives only as long as its run or its picking.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bend_points.h"
#include "long_section_fixture.h"
#include "terrain_families.h"

namespace {

class LongExtractPicks : public LongSectionTest {
protected:
    void SetUp() override {
        LongSectionTest::SetUp();
        Site(Plane);
    }
    // The names of the listed bend points, read by reference: points of no
    // surface are not found by name.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const std::int32_t ref : terrainFamilies().longSectionSettings.bendPoints) {
            SURVCOORD rec{};
            if (dbfGrabCoord(rec, static_cast<unsigned>(ref)))
                names.emplace_back(rec.name);
        }
        return names;
    }
    // Which of the references still name the points they named.
    static int StillThere(const std::vector<std::int32_t>& refs, const std::vector<std::string>& names) {
        int there = 0;
        for (std::size_t i = 0; i < refs.size(); ++i) {
            SURVCOORD rec{};
            there += dbfGrabCoord(rec, static_cast<unsigned>(refs[i])) && names[i] == rec.name ? 1 : 0;
        }
        return there;
    }
    static std::vector<StoredLongPoint> Named(const std::vector<StoredLongPoint>& stored) {
        std::vector<StoredLongPoint> named;
        std::copy_if(stored.begin(), stored.end(), std::back_inserter(named),
                     [](const StoredLongPoint& p) { return p.kind == 5; });
        return named;
    }
};

TEST_F(LongExtractPicks, ARightClickAfterOnePickStartsAgainWithoutThatPoint) {
    UserSnap(0);  // the picks where clicked
    Start(terrainLongSectionFast);
    EXPECT_EQ(Prompt(), "Fast Long: Indicate start point");
    Click(1015, 2012);
    EXPECT_EQ(Prompt(), "Fast Long: Indicate next point");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"B1"}));
    const std::vector<std::int32_t> abandoned = terrainFamilies().longSectionSettings.bendPoints;
    RightClick(1015, 2012);
    EXPECT_EQ(Prompt(), "Fast Long: Indicate start point");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(StillThere(abandoned, {"B1"}), 0);

    Click(1021, 2033);
    Click(1151, 2101);
    const std::vector<std::int32_t> picked = terrainFamilies().longSectionSettings.bendPoints;
    uiQueueAnswer(IDOK);   // the Print Manager
    uiQueueAnswer(IDOK);   // "Long Section Extraction"
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    RightClick(1151, 2101);
    const std::vector<StoredLongPoint> named = Named(Stored());
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].name, "B1");
    EXPECT_EQ(named[0].y, 1021);
    EXPECT_EQ(named[0].x, 2033);
    EXPECT_EQ(named[1].name, "B2");
    EXPECT_NEAR(named[1].chainage, std::hypot(130, 68), 1e-3);
    EXPECT_NEAR(named[1].elevation, Plane(1151, 2101), 1e-3);
    EXPECT_EQ(StillThere(picked, {"B1", "B2"}), 0) << "the run removes its picks";
    EXPECT_FALSE(HookRunning());
}

TEST_F(LongExtractPicks, TwoPicksAtOnePlaceStillTakeTheGroundsHeights) {
    // A double click gives two bend points in one place: no direction of
    // their own to cut the height's section square to.
    const std::vector<std::vector<std::pair<double, double>>> cases = {
        {{1021, 2033}, {1021, 2033}, {1151, 2101}},
        {{1021, 2033}, {1021, 2033}},
    };
    for (const auto& picks : cases) {
        SCOPED_TRACE(picks.size());
        if (&picks != &cases.front()) {
            TearDown();
            SetUp();
        }
        UserSnap(0);
        Start(terrainLongSectionFast);
        for (const auto& [y, x] : picks)
            Click(y, x);
        uiQueueAnswer(IDOK);   // the Print Manager
        uiQueueAnswer(IDOK);   // "Long Section Extraction"
        uiQueueAnswer(IDYES);  // "Add section to road 1"
        RightClick(picks.back().first, picks.back().second);
        EXPECT_TRUE(Boxes("Error").empty());
        const std::vector<StoredLongPoint> named = Named(Stored());
        ASSERT_EQ(named.size(), picks.size() - 1) << "the first two share chainage 0";
        for (const StoredLongPoint& p : named) {
            SCOPED_TRACE(p.name);
            EXPECT_NEAR(p.elevation, Plane(p.y, p.x), 1e-3);
        }
        EXPECT_EQ(named[0].chainage, 0);
    }
}

TEST_F(LongExtractPicks, EndingTheFastPickingLeavesNoPointsBehind) {
    Start(terrainLongSectionFast);
    Click(1015, 2012);
    Click(1105, 2090);
    const std::vector<std::int32_t> picked = terrainFamilies().longSectionSettings.bendPoints;
    EXPECT_EQ(StillThere(picked, {"B1", "B2"}), 2);
    End();
    EXPECT_EQ(StillThere(picked, {"B1", "B2"}), 0);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(LongExtractPicks, CancellingTheDialogAfterThePicksRemovesThem) {
    UserSnap(0);
    Start(terrainLongSectionFast);
    Click(1015, 2012);
    Click(1105, 2090);
    const std::vector<std::int32_t> picked = terrainFamilies().longSectionSettings.bendPoints;
    uiQueueAnswer(IDOK);      // the Print Manager
    uiQueueAnswer(IDCANCEL);  // "Long Section Extraction"
    RightClick(1105, 2090);
    EXPECT_EQ(StillThere(picked, {"B1", "B2"}), 0);
    EXPECT_TRUE(Boxes("Add Section").empty());
    EXPECT_TRUE(Stored().empty());
}

TEST_F(LongExtractPicks, TerrainSnapTakesTheNearestPointsPlanPositionButNotItsHeight) {
    terrainState().snapMode = 1;
    Start(terrainLongSectionFast);
    Click(1042, 2058);  // nearest the grid point at (1040, 2060)
    const auto& listed = terrainFamilies().longSectionSettings.bendPoints;
    ASSERT_EQ(listed.size(), 1u);
    SURVCOORD made{};
    ASSERT_TRUE(dbfGrabCoord(made, static_cast<unsigned>(listed[0])));
    EXPECT_EQ(made.y, 1040);
    EXPECT_EQ(made.x, 2060);
    EXPECT_EQ(made.z, 0);
    EXPECT_EQ(made.surface, 0);
    End();
}

TEST_F(LongExtractPicks, RoadChainagesBendTheSectionAtTheirOwnChainages) {
    // Chainages 0 to 200 every 50, their plan points 40 apart along x; 75
    // has no plan point, nor has 250, which lies outside the range.
    struct RoadChainageCase {
        const char* what;
        const char* dialog;  // the extraction dialog's answers
        double profileY;     // where the profile's ground is: the line, or the grid points beside it
    };
    const RoadChainageCase cases[] = {
        {"from the model's lines", "press 1011", 1101},
        {"from the model's points, heights from the bend table", "press 1011; press 1006", 1100},
    };
    for (const RoadChainageCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double chainage : {0.0, 50.0, 75.0, 100.0, 150.0, 200.0, 250.0}) {
            CHGBASE record{};
            const unsigned number = dbfInsertChainage(chainage, &record);
            ASSERT_NE(number, 0u);
            if (chainage != 75 && chainage != 250) {
                record.y = 1101;
                record.x = 2011 + chainage / 50 * 40;
                ASSERT_EQ(dbfStoreChg(number, &record), 1);
            }
        }
        dbfRoadClose();

        uiQueueAnswer(IDOK);                               // the Print Manager
        uiQueueAnswer(IDOK, c.dialog);                     // by chainages
        uiQueueAnswer(IDOK, "type 1001 0; type 1002 200");  // the range
        uiQueueAnswer(IDYES);                              // "Add section to road 1"
        Start(terrainLongSectionExtract);

        const std::vector<StoredLongPoint> stored = Stored();
        std::vector<double> chainages;
        for (const StoredLongPoint& p : stored)
            chainages.push_back(p.chainage);
        EXPECT_EQ(std::count(chainages.begin(), chainages.end(), 75.0), 0) << "deleted: no plan point";
        EXPECT_EQ(std::count(chainages.begin(), chainages.end(), 250.0), 1) << "outside the range: kept";
        std::vector<std::string> names;
        for (const StoredLongPoint& p : Named(stored)) {
            names.push_back(p.name);
            EXPECT_EQ(p.chainage, std::stod(p.name));
            EXPECT_NEAR(p.elevation, Plane(p.y, p.x), 1e-3);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"0.000", "50.000", "100.000", "150.000", "200.000"}));
        // The profile of each segment runs 40 on from its road chainage.
        int profile = 0;
        for (const StoredLongPoint& p : stored)
            if (p.kind == 6) {
                const double from = std::floor(p.chainage / 50) * 50;
                EXPECT_LE(p.chainage - from, 40 + 1e-3) << p.chainage;
                EXPECT_NEAR(p.elevation, Plane(c.profileY, 2011 + from / 50 * 40 + (p.chainage - from)), 1e-3)
                    << p.chainage;
                ++profile;
            }
        EXPECT_GT(profile, 0);
        EXPECT_TRUE(Listed().empty()) << "the run removes the points it made";
    }
}

}  // namespace

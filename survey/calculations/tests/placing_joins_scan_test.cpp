// The scan of placing joins on a real point database: the points between a
// metre and the walking distance that the filter passes, in the whole walk's
// order, the first 200 of them; both circles' points left out; nothing at a
// walking distance of 0; Escape stopping it.

#include <algorithm>
#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "placing_joins_fixture.h"
#include "survey/calculations/placing_joins_scan.h"

namespace {

std::vector<std::string> PlacingNames(const std::vector<unsigned>& refs) {
    std::vector<std::string> names;
    for (unsigned ref : refs) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        names.push_back(rec.name);
    }
    return names;
}

TEST_F(PlacingJoinsTest, TheScanTakesThePointsTheFilterPassesWithinTheRadiusInTheWholeWalksOrder) {
    AddRandom(4000, 7);
    const NAMEFILT filter = SurfaceOneWithoutX();
    for (const double radius : {35.0, 160.0, 1e5}) {
        SCOPED_TRACE(radius);
        int escape = 0;
        const std::vector<std::string> scanned =
            PlacingNames(surveyScanPlacingPoints(BaseRecord(), radius, filter, escape));
        EXPECT_EQ(scanned, Expected(radius, PassesSurfaceOneWithoutX, 200));
        EXPECT_EQ(escape, 0);
        if (radius > 1000) {
            EXPECT_EQ(scanned.size(), 200u);
        }
    }
}

TEST_F(PlacingJoinsTest, PointsOnEitherCircleAndTheBaseAreLeftOut) {
    // Exactly 1 and exactly 25 from the base along both axes, each way.
    Add({"ONE_N", kBaseY, kBaseX + 1});
    Add({"ONE_W", kBaseY - 1, kBaseX});
    Add({"RIM_S", kBaseY, kBaseX - 25});
    Add({"RIM_E", kBaseY + 25, kBaseX});
    Add({"JUST_IN", kBaseY + 1.001, kBaseX});
    Add({"JUST_OUT", kBaseY, kBaseX - 24.999});
    Add({"TWIN", kBaseY, kBaseX});
    NAMEFILT all;
    dbfResetFilter(all);
    int escape = 0;
    std::vector<std::string> scanned = PlacingNames(surveyScanPlacingPoints(BaseRecord(), 25, all, escape));
    std::sort(scanned.begin(), scanned.end());
    EXPECT_EQ(scanned, (std::vector<std::string>{"JUST_IN", "JUST_OUT"}));
}

TEST_F(PlacingJoinsTest, AWalkingDistanceOfZeroOrLessScansNothing) {
    AddRandom(50, 3);
    NAMEFILT all;
    dbfResetFilter(all);
    for (const double radius : {0.0, 1e-13, -5.0}) {
        int escape = 0;
        EXPECT_TRUE(surveyScanPlacingPoints(BaseRecord(), radius, all, escape).empty()) << radius;
    }
}

TEST_F(PlacingJoinsTest, EscapeStopsTheScanWithWhatItHadMet) {
    AddRandom(500, 11);
    NAMEFILT all;
    dbfResetFilter(all);
    PeekAndPump();  // a repaint still waiting would forget the press
    m_cad->SetAbortFlag(true);
    int escape = 0;
    const std::vector<std::string> scanned =
        PlacingNames(surveyScanPlacingPoints(BaseRecord(), 1e5, all, escape));
    EXPECT_EQ(escape, 1);
    EXPECT_LE(scanned.size(), 1u);
}

}  // namespace

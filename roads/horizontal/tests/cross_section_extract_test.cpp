// The ground cross sections of the current road: refused without a stored
// alignment or chainages, extracted from a plane's points otherwise, the
// pending re-extraction flag cleared and the design step marked done only
// when they were.

#include <string>

#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "database/road/road_state.h"
#include "ground_plane.h"
#include "roads/alignment_services.h"
#include "roads/road_coordination.h"

namespace {

constexpr const char* kNorthward = "Start,0,0,0,1000,5000,0,0\nEnd,0,0,0,1000,5200,1,0\n";

}  // namespace

class CrossSectionExtractTest : public ChainageWalkTest {
protected:
    void TearDown() override {
        dbfRoadSetSkewFlags(0, 0);
        ChainageWalkTest::TearDown();
    }
    // The stored alignment coordinated every 50 m, the extraction's
    // settings stored.
    void CoordinatedRoad() {
        ASSERT_NE(Computed(kNorthward), nullptr);
        dbfRoadClose();
        coreSetJobDefault("HorizCurve", "Coord", "0,50,50,3,3,50,1,0");
        uiQueueAnswer(IDYES);  // a road file made anew
        ASSERT_EQ(roadHorizontalCoordinateStep(0), 1);
        dbfSetRoadDefault("Vazuv", "Range", "0.000,200.000");
        coreSetJobDefault("Section", "Offsets", "20.000,20.000");
        coreSetJobDefaultInt("Terrain", "StoreSurf", 3);
        coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "Display", 0);
        uiClearAnswers();
    }
    static int Pending() {
        int skew = 0, pending = 0;
        dbfRoadGetSkewFlags(skew, pending);
        return skew * 10 + pending;
    }
};

TEST_F(CrossSectionExtractTest, WithoutAStoredAlignmentOrChainagesNothingIsExtracted) {
    for (const char* rows : {"", kNorthward}) {
        SCOPED_TRACE(rows[0] ? "no chainages" : "no alignment");
        ASSERT_NE(Computed(rows), nullptr);
        for (const CHGBASE& r : IndexRecords())
            dbfDelChainage(r.chainage);
        dbfRoadClose();
        dbfRoadSetSkewFlags(1, 1);
        RdSetPrompt("Extract ground Cross Sections.");
        uiClearAnswers();
        EXPECT_EQ(ExtractCrossSections(), 0);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].text, "Cannot extract cross sections - No Horizontal Alignment specified");
        EXPECT_EQ(Pending(), 11);
    }
}

TEST_F(CrossSectionExtractTest, AnExtractionClearsThePendingFlagOnlyWhenItSucceeds) {
    CoordinatedRoad();
    dbfRoadSetSkewFlags(1, 1);
    tGroundPlane();
    // The design steps' flags: the extraction and the template to do.
    coreSetJobDefault("Vazuv", "AutoList", "0,0,1,0,0,0,0,1");
    char flags[64] = "";
    // A store layer the road cannot have stops the extraction.
    coreSetJobDefaultInt("Terrain", "StoreSurf", 0);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(ExtractCrossSections(), 0);
    EXPECT_EQ(Pending(), 11);
    coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
    EXPECT_STREQ(flags, "0,0,1,0,0,0,0,1");

    coreSetJobDefaultInt("Terrain", "StoreSurf", 3);
    uiClearAnswers();
    EXPECT_EQ(ExtractCrossSections(), 1);
    EXPECT_EQ(Pending(), 10);
    // Done, and every step after it is to do again on the new ground.
    coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
    EXPECT_STREQ(flags, "0,0,0,1,1,1,1,1");
    ASSERT_TRUE(dbfRoadOpen());
    double middle = 100;
    ASSERT_NE(dbfFindChainage(middle, 1), 0u);
    XSECTION section{};
    ASSERT_EQ(dbfGrabSect(100, 3, &section), 1);
    ASSERT_GT(section.count, 1);
    for (int k = 0; k < section.count; ++k)
        EXPECT_NEAR(section.points[k].elevation, tPlaneGround(1000 + section.points[k].offset, 5100), 1e-3);
    dbfRoadClose();
}

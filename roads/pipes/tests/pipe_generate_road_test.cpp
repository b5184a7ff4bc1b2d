/*
 * Checks which chainages of a road file the station walk reports, where it begins, and how a
 * manhole's plan position is stored. Each test runs on the same six-chainage road, built and
 * opened before it and closed after it. The walk hands its stations to a callback, which gathers
 * them in a vector for the tests to compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/defaults.h"
#include "pipe_gen_road_fixture.h"
#include "pipes/pipe_generate_road.h"

namespace {

class PipeGenerateRoad : public tPipeGenRoadTest {
protected:
    void SetUp() override {
        tPipeGenRoadTest::SetUp();
        // Each entry gives chainage, centre ground and manhole name, then an optional flag that
        // switches the chainage off. So 20 drops out by its flag and 30 by its missing ground,
        // although 30 has a manhole.
        MakePipeRoad({{0, 100.0, ""},
                      {10, 101.0, "MH-A"},
                      {20, 102.0, "", true},
                      {30, std::nullopt, "MH-OFF"},
                      {40, 103.0, "A manhole name of 23chr"},
                      {50, 104.0, ""}});
        ASSERT_EQ(dbfRoadOpen(), 1);
    }
    // The road is closed before the base fixture tears down, the reverse of the order in SetUp.
    void TearDown() override {
        dbfRoadClose();
        tPipeGenRoadTest::TearDown();
    }
    std::vector<PipeRoadStation> Walk(double from) {
        std::vector<PipeRoadStation> seen;
        WalkPipeStations(from, 1, [&seen](const PipeRoadStation& s) {
            seen.push_back(s);
            // Returning true for each station lets the walk run on to the road's end.
            return true;
        });
        return seen;
    }
};

}  // namespace

// Switched-off chainages and a manhole without ground at the centre line
// give no station; a manhole carries its full name and plan position.
TEST_F(PipeGenerateRoad, StationsAreTheSwitchedOnChainagesWithGround) {
    const std::vector<PipeRoadStation> seen = Walk(kFirstChainage);
    ASSERT_EQ(seen.size(), 4u);
    // With 20 and 30 left out, index 2 is chainage 40 and index 3 is chainage 50.
    const double chainages[] = {0, 10, 40, 50};
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_DOUBLE_EQ(seen[i].chainage, chainages[i]);
    EXPECT_DOUBLE_EQ(seen[1].ground, 101.0);
    EXPECT_TRUE(seen[1].manhole);
    EXPECT_EQ(seen[1].name, "MH-A");
    EXPECT_DOUBLE_EQ(seen[1].x, 1010.0);
    EXPECT_DOUBLE_EQ(seen[1].y, 5000.0);
    EXPECT_EQ(seen[2].name, "A manhole name of 23chr");
    EXPECT_FALSE(seen[3].manhole);
}

TEST_F(PipeGenerateRoad, TheWalkStartsAtTheFirstChainageAtOrAfterItsStart) {
    EXPECT_DOUBLE_EQ(Walk(35).front().chainage, 40.0);
    EXPECT_DOUBLE_EQ(Walk(10).front().chainage, 10.0);
    // The last chainage is 50, so a start at 60 finds no station; front() may be used above only
    // because those walks find some.
    EXPECT_TRUE(Walk(60).empty());
}

TEST_F(PipeGenerateRoad, ManholeCoordinatesAreTheHorizontalThenTheVerticalOrdinate) {
    PipeRoadStation s;
    s.name = "MH-A";
    s.x = 1010.0;
    s.y = 5000.0;
    StoreManholeCoordinates(s);
    char value[64] = {};
    dbfGetRoadDefault("ManHoleCoord", "MH-A", "", value, sizeof value);
    EXPECT_STREQ(value, "5000.000,1010.000");
}

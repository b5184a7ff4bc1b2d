// Fast cross sections: a line picked in the CAD window laid out as the
// current road and its ground sections extracted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cross_section_fixture.h"

namespace {

// Each test drives the command through the CAD window: a start point, an end point, then an
// interval dialog and an overwrite question that come up during the second click. Their answers
// therefore have to be queued before that click, the interval first. The picked line replaces road
// 1, whose file is read back to check its chainages and section heights. SetUp gives road 1 the
// chainages 0 and 5, so a test recognises an untouched road by finding exactly those.
constexpr double kFastY = 1225, kFastX = 2050;

class CrossFast : public CrossSectionTest {
protected:
    // Stored supplies the widths of 20 and the layers. The range it sets does not last: the
    // command writes its own, from 0 to the length of the line.
    void SetUp() override {
        CrossSectionTest::SetUp();
        MakeGround(Plane);
        // The road as it was: two chainages far from the line.
        Road(StraightRoad(2010, 1110, 5, 0, 2, 5));
        Stored(0, 10);
    }
    // Picks the line; the interval and the overwrite question answered.
    void PickLine(double y1, double x1, double y2, double x2, const std::string& interval,
                  int overwrite = IDYES) {
        uiClearAnswers();
        Start(terrainCrossSectionFast);
        // A failed ASSERT returns from this helper alone; the calling test carries on after it.
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate start point");
        Click(y1, x1);
        EXPECT_EQ(Prompt(), "Indicate end point");
        // A cursor move between the clicks, which must not disturb the pick in progress.
        MoveTo((y1 + y2) / 2, (x1 + x2) / 2);
        uiQueueAnswer(IDOK, "type 1082 " + interval);
        uiQueueAnswer(overwrite);
        Click(y2, x2);
    }
};

TEST_F(CrossFast, TheLineGetsAChainageEveryIntervalAndOneAtItsEnd) {
    // The end gets a chainage of its own unless the interval lands on it: a line of 20 at every 10
    // ends with a single 20. An interval of 35 is longer than its line and leaves just the two
    // ends.
    const struct {
        double length;
        const char* interval;
        std::vector<double> chainages;
    } cases[] = {
        {25, "10", {0, 10, 20, 25}},
        {20, "10", {0, 10, 20}},
        {20, "35", {0, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        PickLine(kFastY, kFastX, kFastY, kFastX + c.length, c.interval);
        EXPECT_FALSE(HookRunning()) << "one line per command";
        const ModalRecord question = Boxes("Overwrite").at(0);
        EXPECT_EQ(question.text, "OK to overwrite road 1");
        char range[64];
        std::snprintf(range, sizeof range, "0.000,%.3lf", c.length);
        char design[64] = {};
        dbfGetRoadDefault("Vazuv", "Range", "", design, sizeof design);
        EXPECT_EQ(std::string(design), range);
        const tCrossSections saved = Saved();
        // The same list is asked for twice: the road holds exactly these chainages, and each of
        // them has points.
        EXPECT_EQ(Chainages(saved, false), c.chainages);
        EXPECT_EQ(Chainages(saved), c.chainages);
        for (double chainage : c.chainages)
            ExpectOnGround(saved.at(chainage), Plane, kFastY, kFastX + chainage, 1, 0);
    }
}

TEST_F(CrossFast, ARightClickAfterTheStartPointAsksForItAgain) {
    uiClearAnswers();
    Start(terrainCrossSectionFast);
    Click(1300, 2200);
    RightClick(1300, 2200);
    EXPECT_EQ(Prompt(), "Indicate start point");
    EXPECT_TRUE(HookRunning());
    Click(kFastY, kFastX);
    uiQueueAnswer(IDOK, "type 1082 10");
    uiQueueAnswer(IDYES);
    Click(kFastY, kFastX + 15);
    const tCrossSections saved = Saved();
    // The line is 15 long from the second start point; measured from the forgotten one it would be
    // about 154.
    EXPECT_EQ(Chainages(saved), (std::vector<double>{0, 10, 15}));
    ExpectOnGround(saved.at(15), Plane, kFastY, kFastX + 15, 1, 0);
}

TEST_F(CrossFast, CancelOrNoLeavesTheRoadAsItWas) {
    for (int cancelled : {0, 1}) {
        SCOPED_TRACE(cancelled);
        uiClearAnswers();
        Start(terrainCrossSectionFast);
        Click(kFastY, kFastX);
        // Cancel in the interval dialog ends the command before the overwrite question, so no such
        // box is counted; the other pass reaches the question and answers No.
        if (cancelled == 1) {
            uiQueueAnswer(IDCANCEL);
        } else {
            uiQueueAnswer(IDOK, "type 1082 10");
            uiQueueAnswer(IDNO);
        }
        Click(kFastY, kFastX + 25);
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Boxes("Overwrite").size(), cancelled == 1 ? 0u : 1u);
        EXPECT_EQ(Chainages(Saved(), false), (std::vector<double>{0, 5}));
    }
}

TEST_F(CrossFast, WithTerrainSnapThePicksMoveOntoTheNearestPoints) {
    terrainState().snapMode = 1;
    // The grid points nearest are (1200, 2050) and (1200, 2100).
    PickLine(1203, 2052, 1196, 2104, "25");
    const tCrossSections saved = Saved();
    // Without the snap the picks are about 52.5 apart, and the last chainage would not be 50.
    EXPECT_EQ(Chainages(saved), (std::vector<double>{0, 25, 50}));
    ExpectOnGround(saved.at(25), Plane, 1200, 2075, 1, 0);
}

TEST_F(CrossFast, EndingBeforeTheEndPointClosesTheRoadUnchanged) {
    uiClearAnswers();
    Start(terrainCrossSectionFast);
    Click(kFastY, kFastX);
    End();
    EXPECT_EQ(Prompt(), "");
    // The dialog belongs to the end point, which was never given.
    EXPECT_EQ(DialogsShown("Cross Section Interval"), 0);
    EXPECT_EQ(Chainages(Saved(), false), (std::vector<double>{0, 5}));
}

TEST_F(CrossFast, ALineRunningBackAcrossTheGridHasSectionsSquareToIt) {
    // 100 m from (1300, 2200) towards (1240, 2120).
    uiClearAnswers();
    Start(terrainCrossSectionFast);
    Click(1300, 2200);
    uiQueueAnswer(IDOK, "type 1082 30");
    uiQueueAnswer(IDYES);
    // The line runs along (-0.6, -0.8) in y and x, so its right-hand side is (-0.8, 0.6). At every
    // 30 the chainages reach 90, and the end at 100 follows after a short step of 10.
    Click(1240, 2120);
    const tCrossSections saved = Saved();
    ASSERT_EQ(Chainages(saved), (std::vector<double>{0, 30, 60, 90, 100}));
    for (double c : Chainages(saved)) {
        SCOPED_TRACE(c);
        // Positive offsets to the right of the way the line was picked.
        ExpectOnGround(saved.at(c), Plane, 1300 - 0.6 * c, 2200 - 0.8 * c, -0.8, 0.6);
        EXPECT_NEAR(saved.at(c).front().offset, -20, 1e-9);
        EXPECT_NEAR(saved.at(c).back().offset, 20, 1e-9);
    }
}

// A right click before any start point is nothing to forget.
TEST_F(CrossFast, ALineOfNoLengthIsOneChainageWithoutNeighbours) {
    uiClearAnswers();
    Start(terrainCrossSectionFast);
    RightClick(1250, 2100);
    EXPECT_EQ(Prompt(), "Indicate start point");
    Click(1250, 2100);
    uiQueueAnswer(IDOK, "type 1082 10");
    uiQueueAnswer(IDYES);
    // A third answer, for the error box that follows the overwrite question.
    uiQueueAnswer(IDOK);
    Click(1250, 2100);
    EXPECT_FALSE(HookRunning());
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "No connections for 0");
    // The road is replaced even so: 0 and 5 are gone, and a single chainage stands in their place,
    // counted here with or without points.
    EXPECT_EQ(Chainages(Saved(), false), (std::vector<double>{0}));
}

TEST_F(CrossFast, APickSuspendedAndResumedKeepsItsStartPoint) {
    uiClearAnswers();
    Start(terrainCrossSectionFast);
    Click(1250, 2100);
    Suspend();
    EXPECT_EQ(Prompt(), "");
    Resume();
    EXPECT_EQ(Prompt(), "Indicate end point");
    uiQueueAnswer(IDOK, "type 1082 10");
    uiQueueAnswer(IDYES);
    Click(1250, 2120);
    EXPECT_EQ(Chainages(Saved()), (std::vector<double>{0, 10, 20}));
}

TEST_F(CrossFast, ARoadNumberOutOfRangeIsRoadOne) {
    for (int road : {0, 101}) {
        SCOPED_TRACE(road);
        coreSetJobDefaultInt("Global", "RoadId", road);
        uiClearAnswers();
        Start(terrainCrossSectionFast);
        Click(1250, 2100);
        uiQueueAnswer(IDOK, "type 1082 10");
        // No leaves the road's contents alone; the number is already settled by then, since the
        // question names road 1.
        uiQueueAnswer(IDNO);
        Click(1250, 2120);
        ASSERT_EQ(Boxes("Overwrite").size(), 1u);
        EXPECT_EQ(Boxes("Overwrite")[0].text, "OK to overwrite road 1");
        // The corrected number is also written back to the job, even though the overwrite was
        // declined.
        EXPECT_EQ(Job("Global", "RoadId"), "1");
    }
}

}  // namespace

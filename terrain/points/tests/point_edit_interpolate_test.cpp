// Points at heights on the plane through three picked points: the plane
// z = -0.02 x + 0.05 y + 100, its sides drawn as they are picked with a
// rubber band to the cursor, and a plane that cannot be made refused.

#include <string>
#include <vector>

#include "terrain/point_edit.h"
#include "terrain_command_fixture.h"

namespace {

class PointEditInterpolate : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        Point("Q1", 1100, 2050, 114);
        Point("Q2", 1300, 2080, 123.4);
        Point("Q3", 1180, 2250, 114);
        m_cad->gsSetSnapMode(0);
    }
    // The calls of every step so far, and the segments they leave.
    template <class F>
    std::set<std::string> After(F f) {
        for (std::string& call : CallsWhile(f))
            m_calls.push_back(std::move(call));
        return VisibleSegments(m_calls);
    }
    std::vector<std::string> m_calls;
};

}  // namespace

TEST_F(PointEditInterpolate, TheNewPointTakesThePlanesHeight) {
    Start(terrainInterpolatePoint);
    Click(1102, 2053);
    EXPECT_EQ(Prompt(), "Snap on next plane point");
    Click(1297, 2078);
    Click(1183, 2246);
    EXPECT_EQ(Prompt(), "Indicate position for new point");
    uiQueueAnswer(IDOK);
    Click(1250, 2150);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    EXPECT_EQ(rec.y, 1250);
    EXPECT_EQ(rec.x, 2150);
    EXPECT_NEAR(rec.z, 119.5, 1e-9);
    // The plane stays for the next point.
    uiQueueAnswer(IDOK);
    Click(1010, 2010);
    ASSERT_TRUE(Named("C2", rec));
    EXPECT_NEAR(rec.z, -0.02 * 2010 + 0.05 * 1010 + 100, 1e-9);
}

TEST_F(PointEditInterpolate, PointsOnOneLineInPlanAreRefusedAndThePicksStartAgain) {
    Point("R1", 1050, 2270, 1);
    Point("R2", 1100, 2270, 2);
    Point("R3", 1150, 2270, 3);
    Start(terrainInterpolatePoint);
    uiClearAnswers();
    for (const double h : {1050, 1100, 1150})
        Click(h, 2270);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Unable to calculate interpolation plane\nReindicate plane points");
    EXPECT_EQ(Prompt(), "Snap on first plane point");
    // A good plane then.
    for (const auto& [h, v] : {std::pair{1100.0, 2050.0}, {1300.0, 2080.0}, {1180.0, 2250.0}})
        Click(h, v);
    EXPECT_EQ(Prompt(), "Indicate position for new point");
}

TEST_F(PointEditInterpolate, TheSidesAreDrawnAsPickedAndTheRubberBandFollowsTheCursor) {
    Start(terrainInterpolatePoint);
    const std::string firstBand = Segment(1100, 2050, 1200, 2200);
    const std::string band = Segment(1100, 2050, 1250, 2150);
    const std::string side = Segment(1100, 2050, 1300, 2080);
    std::set<std::string> shown = After([&] {
        Click(1100, 2050);
        MoveTo(1200, 2200);
        MoveTo(1250, 2150);
    });
    EXPECT_EQ(shown.count(firstBand), 0u);
    EXPECT_EQ(shown.count(band), 1u);
    shown = After([&] { Click(1300, 2080); });
    EXPECT_EQ(shown.count(band), 0u);
    EXPECT_EQ(shown.count(side), 1u);
    const std::string secondBand = Segment(1300, 2080, 1200, 2200);
    shown = After([&] { MoveTo(1200, 2200); });
    EXPECT_EQ(shown.count(secondBand), 1u);
    // A right click takes the band away and starts again.
    shown = After([&] { RightClick(1200, 2200); });
    EXPECT_EQ(shown.count(secondBand), 0u);
    EXPECT_EQ(shown.count(side), 1u);
    EXPECT_EQ(Prompt(), "Snap on first plane point");
    // A suspension takes the band away too, the resume draws it again.
    Click(1100, 2050);
    shown = After([&] {
        MoveTo(1200, 2200);
        Suspend();
    });
    EXPECT_EQ(shown.count(firstBand), 0u);
    m_cad->gsSetCurrCoord(1250, 2150);
    shown = After([&] { Resume(); });
    EXPECT_EQ(shown.count(band), 1u);
}

// Joins between successive picks: the figures in a box, the chain in the
// report.

#include <cstring>

#include "coordinate_calc_command_fixture.h"
#include "coordinate_calc_geometry.h"
#include "coordinate_calc_report.h"

namespace {}  // namespace

class CoordinateCalcJoin : public CoordinateCalcTest {
protected:
    void SetUp() override {
        CoordinateCalcTest::SetUp();
        // B is 20 from A south-west and 2 higher; C 50 from B just west of
        // north; D stands on C.
        Place(
            {{"A", 2200, 1300, 10}, {"B", 2184, 1288, 12}, {"C", 2234, 1287.5, 11}, {"D", 2234, 1287.5, 15}});
        Start(terrainGraphicalJoin);
        // Drops whatever was recorded up to here, so that Infos sees only the boxes the picks
        // bring up.
        uiClearAnswers();
    }

    static std::vector<std::string> Infos() {
        std::vector<std::string> texts;
        for (const ModalRecord& box : Boxes("Information"))
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(CoordinateCalcJoin, EachPickIsJoinedFromTheOneBeforeInOneChain) {
    PickAll({0, 1, 2});
    // A to B is -16 in x and -12 in y: distance 20, direction 180 + 36.87 degrees, or 216 52 12.
    // Rising 2 over 20 gives a grade of 10 % and a slope distance of sqrt(404) = 20.100.
    EXPECT_EQ(Infos(),
              (std::vector<std::string>{
                  "Join: A to B\nDirection: 216.52.12\nDistance: 20.000\nHeight Diff.: 2.000\nGrade: "
                  "10.000%\nSlope Dist: 20.100",
                  "Join: B to C\nDirection: 359.25.37\nDistance: 50.002\nHeight Diff.: -1.000\nGrade: "
                  "-2.000%\nSlope Dist: 50.012",
              }));
    // Coordinates across first; the program's separator is a blank.
    EXPECT_EQ(ReportBody(),
              (std::vector<std::string>{
                  "  Join(s) from A",
                  "     A                     1300.000      2200.000",
                  "     B                     1288.000      2184.000          216 52 12  20.000",
                  "     C                     1287.500      2234.000          359 25 37  50.002",
              }));
}

TEST_F(CoordinateCalcJoin, NorthingsFirstWhenTheWindowListsThemSo) {
    // The command is already running here, so the order of coordinates must be looked up when a
    // row is written, not at the start.
    NorthEast(true);
    PickAll({0, 1});
    // Row 0 is the chain's heading and row 1 its start point, so row 2 is the first join.
    EXPECT_EQ(ReportBody()[2],
              "     B                     2184.000      1288.000          216 52 12  20.000");
}

TEST_F(CoordinateCalcJoin, ARightClickStartsANewChain) {
    PickAll({0, 1});
    RightClick(1200, 2100);
    EXPECT_EQ(Prompt(), "Join: Snap on start point");
    PickAll({1, 2});
    const std::vector<std::string> body = ReportBody();
    // Three rows for each chain: heading, start point, one join. The second chain therefore begins
    // at index 3.
    ASSERT_EQ(body.size(), 6u);
    EXPECT_EQ(body[3], "  Join(s) from B");
    EXPECT_EQ(body[4], "     B                     1288.000      2184.000");
}

TEST_F(CoordinateCalcJoin, TheSamePointTwiceIsUndefinedAndTheChainGoesOnFromIt) {
    PickAll({0, 0});
    EXPECT_EQ(Infos(), std::vector<std::string>{"Join calculated back to itself is undefined"});
    // Not even the chain's heading is written until a join can be worked out.
    EXPECT_TRUE(ReportBody().empty());
    // Without this the box about the undefined join would still be counted below.
    uiClearAnswers();
    Pick(1);
    ASSERT_EQ(Infos().size(), 1u);
    EXPECT_EQ(Infos()[0].substr(0, 13), "Join: A to B\n");
    EXPECT_EQ(ReportBody().size(), 3u);
}

TEST(CoordinateCalcJoinBox, TwoPointsInOnePlanPositionHaveNoGrade) {
    SURVCOORD c{}, d{};
    std::strcpy(c.name, "C");
    std::strcpy(d.name, "D");
    c.x = d.x = -2234;
    c.y = d.y = 1287.5;
    c.z = 11;
    d.z = 15;
    // The plan distance is 0 while the heights differ by 4, so a grade would divide by zero. The
    // text ends at "Undefined", with no slope distance after it.
    const std::string text = terrainJoinBoxText(c, d, terrainJoinFigures(c, d));
    EXPECT_EQ(text.substr(0, 22), "Join: C to D\nDirection");
    const std::string tail = "\nDistance: 0.000\nHeight Diff.: 4.000\nGrade: Undefined";
    // Guards the subtraction below, which is unsigned and would wrap on a text shorter than the
    // tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

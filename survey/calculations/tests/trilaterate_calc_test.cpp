// Trilaterations through the real dialog on the project's point database:
// both solutions listed, the one adopted in "Point Adoption" stored against
// the chord of the two circles worked here, a cancelled adoption, and
// circles that touch.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/proj/projection.h"
#include "survey/calculations/intersection_commands.h"

namespace {

// Runs the trilateration command against a real point database by scripting its dialogs, then
// checks the report, the stored points and the shared calculation state. Trilaterate queues the
// answers and runs the command; the string helpers rebuild the listing expected from it. The
// fixture puts two stations 100 apart along y, so most expected values follow from simple
// triangles. The answers must be queued before the command starts, in the order its dialogs open.
// Helper arguments go y before x, while the stored points are read by field name.
class TrilaterateCalc : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        // x = 0 and y = 0, and x = 0 and y = 100.
        AddPoint("S1", 0, 0);
        AddPoint("S2", 100, 0);
    }
    // One Process from S1 and S2 with the distances, the adoption answered
    // with OK on solution 1 or 2, with Cancel for 0, not at all for -1.
    void Trilaterate(double r1, double r2, int adopt, const char* first = "S1", const char* second = "S2",
                     const char* target = "C1") {
        QueueCommandStart();
        char script[200];
        // The distances are typed with three decimals, so a test value needing more would be
        // rounded before the command sees it; 275.125 and 198.5 pass exactly.
        std::snprintf(script, sizeof script,
                      "type 1000 %s; type 1101 %.3f; type 1001 %s; type 1003 %.3f; type 1004 %s; press 1",
                      first, r1, second, r2, target);
        // The main dialog's answer goes in ahead of the adoption's because it opens first. The
        // script presses Process while the dialog is up, and IDCANCEL then closes it.
        uiQueueAnswer(IDCANCEL, script);
        if (adopt == 0)
            uiQueueAnswer(IDCANCEL);
        else if (adopt > 0)
            uiQueueAnswer(IDOK, adopt == 1 ? "check 1224" : "check 1225");
        surveyTrilateration();
    }
    // Prints the pair in the order given, so a caller expecting an x-first listing passes x as the
    // first number.
    static std::string Coordinates(const char* head, double y, double x) {
        char line[120];
        std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf", head, y, x);
        return line;
    }
    static std::string StationLine(const char* name, double y, double x, double towardsY, double towardsX) {
        const double dy = towardsY - y, dx = towardsX - x;
        // The direction is measured from +x towards +y. atan2 gives -180 to 180, so negative
        // results are turned into 0 to 360: from S2 (y 100, x 0) to y 36, x -48 it gives -126.87,
        // listed as 233.13.
        double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
        if (degrees < 0)
            degrees += 360;
        char line[160];
        std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf   %s  %10.3lf", name, y, x,
                      CalcListed(degrees).c_str(), std::hypot(dy, dx));
        return line;
    }
    // The station rows are fixed to S1 and S2 at their SetUp positions, so this suits only runs
    // from those two. The axis letters are read from the shared state at the time of the call.
    std::vector<std::string> Solutions(double y1, double x1, double y2, double x2) const {
        char head[120];
        std::snprintf(head, sizeof head,
                      "                          %c            %c        Obser Dir    Distance",
                      surveyCalcState().axis.horizontal, surveyCalcState().axis.vertical);
        char point1[80], point2[80];
        std::snprintf(point1, sizeof point1, "  Point 1:          %12.3lf %12.3lf", y1, x1);
        std::snprintf(point2, sizeof point2, "  Point 2:          %12.3lf %12.3lf", y2, x2);
        return {"",
                "  Trilateration",
                "",
                head,
                point1,
                StationLine("S1", 0, 0, y1, x1),
                StationLine("S2", 100, 0, y1, x1),
                "",
                point2,
                StationLine("S1", 0, 0, y2, x2),
                StationLine("S2", 100, 0, y2, x2)};
    }
};

const std::vector<std::string> kTitle = {"  Trilateration Calculations", "  =========================="};

// Joins blocks of lines in order, so a report of several runs can be compared whole, blank lines
// included.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

TEST_F(TrilaterateCalc, SixtyAndEightyGiveMinus48And48AndTheFirstAdoptedIsStored) {
    Trilaterate(60, 80, 1);
    EXPECT_TRUE(Messages().empty());
    // With a base of 100, the foot of the chord lies (100² + 60² - 80²) / 200 = 36 from S1, and
    // the offset is sqrt(60² - 36²) = 48 to either side.
    EXPECT_EQ(ReportLines(), Joined({kTitle,
                                     Solutions(36, -48, 36, 48),
                                     {"", "  Adopted :-", Coordinates("C1", 36, -48),
                                      "  ================  ============ ============", ""}}));
    const auto stored = StoredPoints();
    // Stops the test here if C1 is absent, since at() below would throw.
    ASSERT_EQ(stored.count("C1"), 1u);
    EXPECT_NEAR(stored.at("C1").x, -48, 1e-9);
    EXPECT_NEAR(stored.at("C1").y, 36, 1e-9);
    EXPECT_EQ(stored.at("C1").z, 0);
    // The two texts the adoption dialog offered, y before x.
    EXPECT_EQ(surveyCalcState().solution.firstSolution, "1       36.000       -48.000");
    EXPECT_EQ(surveyCalcState().solution.secondSolution, "2       36.000        48.000");
    EXPECT_EQ(surveyCalcState().solution.solution, 1);
    EXPECT_EQ(surveyCalcState().targetPoint, "C1");
}

TEST_F(TrilaterateCalc, TheSecondAdoptedIsStoredAndACancelledAdoptionStoresNothing) {
    Trilaterate(60, 80, 2);
    Trilaterate(60, 80, 0);
    EXPECT_EQ(ReportLines(), Joined({kTitle,
                                     Solutions(36, -48, 36, 48),
                                     {"", "  Adopted :-", Coordinates("C1", 36, 48),
                                      "  ================  ============ ============", ""},
                                     kTitle,
                                     Solutions(36, -48, 36, 48),
                                     {""}}));
    const auto stored = StoredPoints();
    // S1, S2 and C1. Both runs name C1, so the x of 48 below also shows that the cancelled run
    // left the first result alone.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_NEAR(stored.at("C1").x, 48, 1e-9);
    EXPECT_NEAR(stored.at("C1").y, 36, 1e-9);
}

TEST_F(TrilaterateCalc, InANorthEastDrawingTheCandidatesAndListingGiveXFirst) {
    NorthEast(true);
    Trilaterate(60, 80, 2);
    EXPECT_EQ(surveyCalcState().solution.firstSolution, "1      -48.000        36.000");
    // The report ends with the coordinates, the ruled line and a blank, so the adopted point is
    // third from the end.
    EXPECT_EQ(ReportLines()[ReportLines().size() - 3], Coordinates("C1", 48, 36));
}

TEST_F(TrilaterateCalc, AsymmetricStationsCutWhereTheChordOfTheCirclesSays) {
    AddPoint("T1", -812.25, 1530.5);
    AddPoint("T2", -640.0, 1210.75);
    const double r1 = 275.125, r2 = 198.5;
    // Each solution is stored under its own name, so the second pass does not meet the point left
    // by the first.
    for (int adopt : {1, 2}) {
        SCOPED_TRACE(adopt);
        const char* target = adopt == 1 ? "K1" : "K2";
        Trilaterate(r1, r2, adopt, "T1", "T2", target);
        // Along the base from T1, then off it to the side the base turns
        // towards +y from +x for solution 1.
        const double bx = 1210.75 - 1530.5, by = -640.0 + 812.25;
        const double d = std::hypot(bx, by);
        // The distance along the base comes from subtracting the two circle equations, here about
        // 231.56 of a base of about 363.19; Pythagoras then gives the offset.
        const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d), off = std::sqrt(r1 * r1 - along * along);
        const double sign = adopt == 1 ? 1 : -1;
        // (-by, bx) is the base turned a quarter from +x towards +y. Dividing by d scales both
        // vectors to unit length, and sign picks the side.
        const double x = 1530.5 + (along * bx - sign * off * by) / d;
        const double y = -812.25 + (along * by + sign * off * bx) / d;
        const auto stored = StoredPoints();
        ASSERT_EQ(stored.count(target), 1u);
        EXPECT_NEAR(stored.at(target).x, x, 1e-6);
        EXPECT_NEAR(stored.at(target).y, y, 1e-6);
    }
}

TEST_F(TrilaterateCalc, DistancesAddingUpToTheBaseDoNotIntersectAndNothingIsListed) {
    // 40 + 60 equals the base exactly, and this outer touch is refused. No adoption answer is
    // queued because that dialog must not open.
    Trilaterate(40, 60, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Distances will not intersect"});
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.caption, "Point Adoption");
    EXPECT_EQ(StoredPoints().size(), 2u);
    // The title is listed even when nothing can be computed, followed by one blank line.
    EXPECT_EQ(ReportLines(), Joined({kTitle, {""}}));
}

TEST_F(TrilaterateCalc, AnAdoptedPointTheDatabaseRefusesIsNotListedAsAdoptedNorStored) {
    OpenProjectedDatabase();
    AddPoint("N1", 0, 19950000);
    AddPoint("N2", 100, 19950000);
    // Solution 2 lies 60 km on along +x, past the far pole.
    Trilaterate(60000, 60000, 2, "N1", "N2");
    projInitGlobalConstants();
    ASSERT_EQ(Messages().size(), 1u);
    // rfind from position 0 matches only at the start, so the rest of the message is left
    // unchecked.
    EXPECT_EQ(Messages()[0].rfind("Large coordinate impossible", 0), 0u);
    EXPECT_EQ(StoredPoints().count("C1"), 0u);
    const std::vector<std::string> lines = ReportLines();
    // Both solutions stay listed, nothing as adopted.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("  Point 2:", 0) == 0; }),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  Adopted :-"), 0);
}

TEST_F(TrilaterateCalc, CirclesTouchingFromInsideGiveTwoEqualSolutions) {
    // 150 - 50 equals the base, so the foot lies at (100² + 150² - 50²) / 200 = 150 with offset 0.
    // Unlike the outer touch, this one is accepted, and either choice stores the same point.
    Trilaterate(150, 50, 2);
    EXPECT_EQ(ReportLines(), Joined({kTitle,
                                     Solutions(150, 0, 150, 0),
                                     {"", "  Adopted :-", Coordinates("C1", 150, 0),
                                      "  ================  ============ ============", ""}}));
}

}  // namespace

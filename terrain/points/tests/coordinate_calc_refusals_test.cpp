// Picks and answers no point can be worked out from are refused with a
// message, and a cancelled dialog abandons the point: nothing is stored or
// reported either way.

#include "coordinate_calc_command_fixture.h"

struct CalcRefusal {
    const char* what;
    void (*command)();
    std::vector<CoordinateCalcTest::Placed> points;
    std::vector<int> picks;
    std::vector<std::pair<int, std::string>> answers;  // queued in turn
    const char* caption;                               // of the box shown; null for none
    const char* message;
    const char* dialogNotShown;  // null when every dialog may show
};

// Named by what it shows when it fails.
void PrintTo(const CalcRefusal& c, std::ostream* out) {
    *out << c.what;
}

namespace {

const std::vector<CoordinateCalcTest::Placed> kCalcCircle = {
    // On the circle of radius 100 about (2150, 1200); from (2050, 1200), on
    // it too, the three are seen at 315, 0 and 45 degrees.
    {"A", 2150, 1100, 0},
    {"B", 2250, 1200, 0},
    {"C", 2150, 1300, 0},
};
// On a circle of radius 95.3 about (2160.37, 1195.21) at 5, 75 and 160
// degrees; from (2128.872, 1105.2658), on it at 250.7 degrees, they are seen
// at 37 51 00, 72 51 00 and 115 21 00 to the second.
const std::vector<CoordinateCalcTest::Placed> kCalcObliqueCircle = {
    {"A", 2255.3074, 1203.5159, 0},
    {"B", 2185.0355, 1287.2627, 0},
    {"C", 2070.8173, 1227.8045, 0},
};
const std::vector<CoordinateCalcTest::Placed> kCalcLines = {
    {"P1", 2120, 1140, 10}, {"P2", 2200, 1300, 30}, {"P3", 2250, 1100, 0}, {"P4", 2100, 1250, 20}};

const CalcRefusal kCalcRefusals[] = {
    {"resection with a point picked twice",
     terrainGraphicalResection,
     kCalcCircle,
     {0, 1, 0},
     {},
     "Information",
     "Resection: two of the points picked are in the same place",
     "Resection Calculation"},
    {"resection on the danger circle",
     terrainGraphicalResection,
     kCalcCircle,
     {0, 1, 2},
     {{IDOK, "type 1637 315; type 1638 0; type 1639 45"}},
     "Information",
     "Resection: the new point lies on the danger circle through the three points and cannot be fixed",
     "Enter Coordinate"},
    // Rounded to whole seconds the directions no longer fit the circle
    // exactly, but they still fix no point on it.
    {"resection on the danger circle, directions to whole seconds",
     terrainGraphicalResection,
     kCalcObliqueCircle,
     {0, 1, 2},
     {{IDOK, "type 1637 37.51; type 1638 72.51; type 1639 115.21"}},
     "Information",
     "Resection: the new point lies on the danger circle through the three points and cannot be fixed",
     "Enter Coordinate"},
    // OK pressed on the dialog's first zeros.
    {"resection with every direction left at 0",
     terrainGraphicalResection,
     kCalcLines,
     {0, 1, 2},
     {{IDOK, ""}},
     "Information",
     "Resection: the three points are seen in one line and fix no point",
     "Enter Coordinate"},
    {"resection with the second point seen opposite the first and the third",
     terrainGraphicalResection,
     kCalcLines,
     {0, 1, 2},
     {{IDOK, "type 1637 10; type 1638 190; type 1639 10"}},
     "Information",
     "Resection: the three points are seen in one line and fix no point",
     "Enter Coordinate"},
    {"intersection of parallel lines",
     terrainGraphicalIntersection,
     {{"P1", 2100, 1100, 0}, {"P2", 2200, 1200, 10}, {"P3", 2100, 1200, 0}, {"P4", 2200, 1300, 10}},
     {0, 1, 2, 3},
     {},
     "Information",
     "Line Intersection: the two lines are parallel and do not cross",
     "Height Interpolation"},
    {"intersection with a line from a point to itself",
     terrainGraphicalIntersection,
     kCalcLines,
     {0, 0, 2, 3},
     {},
     "Information",
     "Line Intersection: a line's start and end points are in the same place",
     "Height Interpolation"},
    {"parallel offset with a line from a point to itself",
     terrainGraphicalParallelLine,
     kCalcLines,
     {0, 1, 1},
     {},
     "Information",
     "Parallel Intersection: a line's start and end points are in the same place",
     "Parallel Intersection"},
    // East, then a hair off east: the offset lines cross some 10 km away.
    {"parallel offset of nearly parallel lines",
     terrainGraphicalParallelLine,
     {{"A", 2100, 1100, 0}, {"B", 2100, 1200, 0}, {"C", 2100.1, 1300, 0}},
     {0, 1, 2},
     {{IDOK, "type 1643 10; type 1644 0"}},
     "Error",
     "Data looks a little suspect",
     "Enter Coordinate"},
    {"midpoint of a point with itself",
     terrainGraphicalMidPoint,
     kCalcLines,
     {0, 0},
     {},
     "Information",
     "Midpoint calculated back to itself is undefined",
     "Enter Coordinate"},
    {"polar details cancelled",
     terrainGraphicalPolar,
     kCalcLines,
     {0},
     {{IDCANCEL, "type 1632 10"}},
     nullptr,
     nullptr,
     "Enter Coordinate"},
    {"resection details cancelled",
     terrainGraphicalResection,
     kCalcLines,
     {0, 1, 2},
     {{IDCANCEL, ""}},
     nullptr,
     nullptr,
     "Enter Coordinate"},
    {"parallel details cancelled",
     terrainGraphicalParallelLine,
     kCalcLines,
     {0, 1, 2},
     {{IDCANCEL, ""}},
     nullptr,
     nullptr,
     "Enter Coordinate"},
    {"new point cancelled",
     terrainGraphicalMidPoint,
     kCalcLines,
     {0, 1},
     {{IDCANCEL, ""}},
     nullptr,
     nullptr,
     nullptr},
    {"new crossing cancelled",
     terrainGraphicalIntersection,
     kCalcLines,
     {0, 1, 2, 3},
     {{IDOK, ""}, {IDCANCEL, ""}},
     nullptr,
     nullptr,
     nullptr},
};

}  // namespace

class CoordinateCalcRefusal : public CoordinateCalcTest, public ::testing::WithParamInterface<CalcRefusal> {};

TEST_P(CoordinateCalcRefusal, StoresAndReportsNothing) {
    const CalcRefusal& c = GetParam();
    Place(c.points);
    const std::vector<std::string> before = Names();
    Start(c.command);
    uiClearAnswers();
    for (const auto& [result, script] : c.answers)
        uiQueueAnswer(result, script);
    PickAll(c.picks);
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(ReportBody().empty());
    if (c.caption != nullptr) {
        const std::vector<ModalRecord> boxes = Boxes(c.caption);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
    } else {
        EXPECT_TRUE(Boxes("Information").empty());
        EXPECT_TRUE(Boxes("Error").empty());
    }
    if (c.dialogNotShown != nullptr) {
        EXPECT_EQ(DialogsShown(c.dialogNotShown), 0);
    }
    // The next calculation starts at the first pick.
    EXPECT_TRUE(Prompt().find("start point") != std::string::npos ||
                Prompt().find("base point") != std::string::npos)
        << Prompt();
}

INSTANTIATE_TEST_SUITE_P(Table, CoordinateCalcRefusal, ::testing::ValuesIn(kCalcRefusals),
                         CalcCaseName<CalcRefusal>);

TEST_F(CoordinateCalcTest, AParallelOffsetAlongOneLineNearTheOriginIsRefused) {
    // Lines in one line offset into parallel lines; their "crossing" at the
    // origin is within reach of the middle point here.
    View(-200, -150, 200, 150);
    Place({{"A", -60, -100, 0}, {"B", -12, -20, 0}, {"C", 36, 60, 0}});
    const std::vector<std::string> before = Names();
    Start(terrainGraphicalParallelLine);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1643 5; type 1644 5");
    AcceptNewPoint();
    PickAll({0, 1, 2});
    EXPECT_EQ(Names(), before);
    EXPECT_TRUE(ReportBody().empty());
    const std::vector<ModalRecord> boxes = Boxes("Information");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Parallel Intersection: the two lines run in one line and their offsets do not cross");
    EXPECT_EQ(DialogsShown("Parallel Intersection"), 0);
}

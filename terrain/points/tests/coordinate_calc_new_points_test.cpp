// Each calculation that makes a point, run from picks on a small database,
// stores the point worked out by hand, named from C1 on.

#include <string>

#include "coordinate_calc_command_fixture.h"

struct CalcNewPointCase {
    const char* what;
    void (*command)();
    std::vector<CoordinateCalcTest::Placed> points;
    std::vector<int> picks;
    const char* details;  // the answer script of the details dialog; null for none
    double x, y, z;       // the new point
    double tolerance;
};

// Named by what it shows when it fails.
void PrintTo(const CalcNewPointCase& c, std::ostream* out) {
    *out << c.what;
}

namespace {

// Survey x runs up the view (2000 to 2300), y across it (1000 to 1400).
const CalcNewPointCase kCalcNewPointCases[] = {
    {"polar east",
     terrainGraphicalPolar,
     {{"P1", 2150, 1200, 5}},
     {0},
     "type 1631 90; type 1632 10",
     2150,
     1210,
     0,
     1e-9},
    {"polar north",
     terrainGraphicalPolar,
     {{"P1", 2150, 1200, 5}},
     {0},
     "type 1631 0; type 1632 10",
     2160,
     1200,
     0,
     1e-9},
    {"polar south-west",
     terrainGraphicalPolar,
     {{"P1", 2150, 1200, 5}},
     {0},
     "type 1631 210; type 1632 20",
     2132.6794919,
     1190,
     0,
     1e-6},
    {"polar just west of north",
     terrainGraphicalPolar,
     {{"P1", 2150, 1200, 5}},
     {0},
     "type 1631 350.3; type 1632 50",
     2199.3142801,
     1191.7476197,
     0,
     1e-6},
    // Seen from (2150, 1200) at 350, 10 and 120 degrees.
    {"resection across north",
     terrainGraphicalResection,
     {{"A", 2248.4808, 1182.6352, 1}, {"B", 2268.1769, 1220.8378, 2}, {"C", 2110, 1269.282, 3}},
     {0, 1, 2},
     "type 1637 350; type 1638 10; type 1639 120",
     2150,
     1200,
     0,
     2e-3},
    // East, then north: right of them is south, then east; left, north and west.
    // 5 % outside the circle through the three (see the refusals), its
    // directions to whole seconds; the point they fix, worked by an
    // independent iteration on the three directions.
    {"resection just off the danger circle",
     terrainGraphicalResection,
     {{"A", 2255.3074, 1203.5159, 0}, {"B", 2185.0355, 1287.2627, 0}, {"C", 2070.8173, 1227.8045, 0}},
     {0, 1, 2},
     "type 1637 38.4508; type 1638 72.4751; type 1639 113.5811",
     2127.295348,
     1100.76907,
     0,
     1e-5},
    {"parallel both right",
     terrainGraphicalParallelLine,
     {{"A", 2100, 1100, 0}, {"B", 2100, 1200, 0}, {"C", 2200, 1200, 0}},
     {0, 1, 2},
     "type 1643 10; type 1644 5",
     2090,
     1205,
     0,
     1e-9},
    {"parallel both left",
     terrainGraphicalParallelLine,
     {{"A", 2100, 1100, 0}, {"B", 2100, 1200, 0}, {"C", 2200, 1200, 0}},
     {0, 1, 2},
     "type 1643 -10; type 1644 -5",
     2110,
     1195,
     0,
     1e-9},
    {"midpoint",
     terrainGraphicalMidPoint,
     {{"A", 2100, 1100, 4}, {"B", 2200, 1300, 9}},
     {0, 1},
     nullptr,
     2150,
     1200,
     6.5,
     1e-9},
    // y - 1140 = 2 (x - 2120) and x + y = 3350 cross at (2150, 1200), 3/8 of
    // the way along the first line and 2/3 of the way along the second.
    {"intersection, height along the first line",
     terrainGraphicalIntersection,
     {{"P1", 2120, 1140, 10}, {"P2", 2200, 1300, 30}, {"P3", 2250, 1100, 0}, {"P4", 2100, 1250, 20}},
     {0, 1, 2, 3},
     "",
     2150,
     1200,
     17.5,
     1e-9},
    // y = x - 930 meets x = 2100 half the first line's length behind P1.
    {"intersection behind the first line's start",
     terrainGraphicalIntersection,
     {{"P1", 2150, 1220, 10}, {"P2", 2250, 1320, 20}, {"P3", 2100, 1100, 0}, {"P4", 2100, 1250, 40}},
     {0, 1, 2, 3},
     "",
     2100,
     1170,
     5,
     1e-9},
    {"intersection, height along the second line",
     terrainGraphicalIntersection,
     {{"P1", 2120, 1140, 10}, {"P2", 2200, 1300, 30}, {"P3", 2250, 1100, 0}, {"P4", 2100, 1250, 20}},
     {0, 1, 2, 3},
     "check 1647",
     2150,
     1200,
     40.0 / 3,
     1e-9},
};

}  // namespace

class CoordinateCalcNewPoint : public CoordinateCalcTest,
                               public ::testing::WithParamInterface<CalcNewPointCase> {};

TEST_P(CoordinateCalcNewPoint, StoresThePointWorkedByHandAsC1) {
    const CalcNewPointCase& c = GetParam();
    Place(c.points);
    Start(c.command);
    ASSERT_TRUE(HookRunning());
    if (c.details != nullptr)
        uiQueueAnswer(IDOK, c.details);
    AcceptNewPoint();
    PickAll(c.picks);
    SURVCOORD rec{};
    ASSERT_TRUE(Named("C1", rec));
    EXPECT_NEAR(rec.x, c.x, c.tolerance);
    EXPECT_NEAR(rec.y, c.y, c.tolerance);
    EXPECT_NEAR(rec.z, c.z, 1e-9);
    EXPECT_EQ(rec.surface, 1);
    EXPECT_EQ(Names().size(), c.points.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CoordinateCalcNewPoint, ::testing::ValuesIn(kCalcNewPointCases),
                         CalcCaseName<CalcNewPointCase>);

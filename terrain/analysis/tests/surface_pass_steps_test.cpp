// The surface pass's kept steps beside the tracer turning at every step: the
// same polygon, or the same failure, from every line of a model with a hub of
// more lines than a point keeps, two lines one way, a spur, a line to a
// point the file does not hold and one whose far end does not hold it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "surface_model_fixture.h"
#include "surface_pass_steps.h"
#include "tin_contour_points.h"

namespace {

class SurfacePassStepsTest : public SurfaceModelTest {};

TEST_F(SurfacePassStepsTest, EveryLineTracesAsTheTurnsTraceIt) {
    SurfaceModel model = Grid(5, 6, 1020, 2020, 20, [](double y, double x) { return 100 + 0.03 * y - 0.02 * x; });
    const std::vector<unsigned> grid = AddModel(model);
    // A hub of sixteen lines, a spoke every 22.5 degrees.
    const unsigned hub = Point("H", 1250, 2100, 105);
    std::vector<unsigned> rim;
    for (int i = 0; i < 16; ++i) {
        const double turn = i * 3.141592653589793 / 8;
        rim.push_back(Point("R" + std::to_string(i), 1250 + 30 * std::cos(turn), 2100 + 30 * std::sin(turn), 101));
        Line(hub, rim.back());
    }
    for (int i = 0; i < 16; ++i)
        Line(rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>((i + 1) % 16)]);
    // Two lines one way from a grid corner, a spur from another, and lines
    // of a point's own record alone.
    const unsigned near = Point("N", 1000, 2000, 100), far = Point("F", 980, 1980, 100);
    Line(grid[0], near);
    Line(grid[0], far);
    Line(near, far);
    const unsigned spur = Point("S", 1200, 2140, 100);
    Line(grid[29], spur);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, grid[23]));
    int free = 0;
    while (free < kOwnLines && rec.lines[free] != 0)
        ++free;
    ASSERT_LT(free, kOwnLines);
    rec.lines[free] = 0x7FFFFF00u;
    // And one its far end does not hold: a step in along it has no line back.
    const unsigned oneWay = Point("W", 1140, 2150, 100);
    Line(grid[29], oneWay);
    Line(grid[17], oneWay);
    ASSERT_LT(free + 1, kOwnLines);
    rec.lines[free + 1] = oneWay;
    dbfStoreCoord(rec, grid[23], 0);

    RRect view;
    dbfGetViewRect(view);
    ContourPoints turning(view), kept(view);
    SurfacePassSteps steps(kept);
    int lines = 0, closed = 0;
    for (std::uint32_t n = 0; n < turning.ViewCount(); ++n) {
        const unsigned a = turning.RefOf(n);
        turning.ForEachLine(turning.Numbered(n), [&](int, unsigned b) {
            std::vector<unsigned> expected, got;
            const unsigned status = dbfFindPoly(a, b, expected, turning, 0, false);
            EXPECT_EQ(dbfFindPoly(a, b, got, steps, 0, false), status) << a << " " << b;
            EXPECT_EQ(got, expected) << a << " " << b;
            ++lines;
            closed += status == kPolyClosed;
            return true;
        });
    }
    EXPECT_GT(lines, 150);
    EXPECT_GT(closed, 100);
    EXPECT_LT(closed, lines);
}

}  // namespace

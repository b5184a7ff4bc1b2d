// The sausage around one segment, and the selection polygon's containment
// against shapely's covers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "gindex_fixture.h"
#include "gindex_random_objects.h"
#include "map/database/map_state.h"
#include "map/project/poly_hold.h"
#include "platform/polyclip/polygon_clip.h"

namespace {

TEST(CalcLineSausage, EndsTurnAboutEachEndFromTheNormalOfTheSegment) {
    struct tCase {
        double x1, y1, x2, y2, r;
        int n;
        std::vector<gpc_vertex> expected;
    };
    const double h = std::sqrt(0.5);
    const tCase cases[] = {
        {0, 0, 10, 0, 1, 2, {{0, 1}, {-1, 0}, {9, 0}, {10, -1}}},
        // Back the other way: the caps swap sides.
        {10, 0, 0, 0, 1, 2, {{10, -1}, {11, 0}, {1, 0}, {0, 1}}},
        // Up a diagonal with radius 2: first cap at 135 and 225 degrees.
        {1,
         1,
         4,
         4,
         2,
         2,
         {{1 - 2 * h, 1 + 2 * h}, {1 - 2 * h, 1 - 2 * h}, {4 - 2 * h, 4 - 2 * h}, {4 + 2 * h, 4 - 2 * h}}},
    };
    for (const tCase& c : cases) {
        gpc_polygon result;
        CTheme::CalcLineSausage(c.x1, c.y1, c.x2, c.y2, c.r, c.n, &result);
        ASSERT_EQ(result.num_contours(), 1);
        EXPECT_EQ(result.hole[0], 0);
        ASSERT_EQ(result.contour[0].num_vertices(), 2 * c.n);
        for (int i = 0; i < 2 * c.n; ++i) {
            EXPECT_NEAR(result.contour[0].vertex[i].x, c.expected[i].x, 1e-12) << c.x1 << " vertex " << i;
            EXPECT_NEAR(result.contour[0].vertex[i].y, c.expected[i].y, 1e-12) << c.x1 << " vertex " << i;
        }
    }
    CTheme::CalcLineSausage(0, 0, 1, 1, 1, 4, nullptr);  // no result, nothing done
}

// shapely's covers of each point by the polygon, "1" or "0" per point.
constexpr const char* kCoversScript = R"(
import sys
from shapely.geometry import Point, Polygon, box
for line in open(sys.argv[1]):
    f = [float(v) for v in line.split()]
    count = int(f[0]); xy = f[1:1 + 2 * count]; x, y = f[1 + 2 * count:]
    ring = list(zip(xy[0::2], xy[1::2]))
    if count == 2:
        area = box(min(xy[0::2]), min(xy[1::2]), max(xy[0::2]), max(xy[1::2]))
    else:
        area = Polygon(ring)
    print(1 if area.covers(Point(x, y)) else 0)
)";

class BufferGeometry : public GindexTest {};

TEST_F(BufferGeometry, ContainmentAgreesWithShapelyCoversOnVerticesEdgesAndRaysThroughVertices) {
    // The far point of the old ray test lies along (2, 1): points level with
    // a vertex along that slope sent the ray through it.
    const std::vector<std::vector<std::pair<double, double>>> polygons = {
        {{0, 0}, {6, 0}, {6, 2}, {4, 1}, {2, 3}, {0, 2}},          // concave, a notch at (4, 1)
        {{0, 0}, {4, 2}, {8, 0}, {8, 6}, {4, 4}, {0, 6}, {0, 0}},  // closed, edges along the ray
        {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 1e-7}},               // nearly closed
        {{-3, -1}, {2, 4}},                                        // two vertices: the rectangle
    };
    std::ostringstream input;
    input.precision(17);
    std::vector<int> answers;
    for (const auto& ring : polygons) {
        PolyHold hold;
        hold.Count = static_cast<int>(ring.size());
        for (std::size_t i = 0; i < ring.size(); ++i) {
            hold.X[i] = ring[i].first;
            hold.Y[i] = ring[i].second;
        }
        hold.CalcExtents();
        std::vector<std::pair<double, double>> points;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto [x, y] = ring[i];
            const auto [nx, ny] = ring[(i + 1) % ring.size()];
            points.insert(points.end(), {{x, y},
                                         {(x + nx) / 2, (y + ny) / 2},
                                         {x - 2, y - 1},  // the ray from here runs through vertex i
                                         {x - 1, y - 0.5},
                                         {x + 1e-9, y + 1e-9},
                                         {x - 1e-9, y - 1e-9}});
        }
        points.insert(points.end(),
                      {{3, 0.5}, {4, 1.5}, {4, 0.999}, {-0.5, 1}, {9, 3}, {2.5, 2.5}, {5, 5.0000001}});
        for (const auto& [x, y] : points) {
            input << ring.size();
            for (const auto& [vx, vy] : ring)
                input << " " << vx << " " << vy;
            input << " " << x << " " << y << "\n";
            answers.push_back(hold.ContainsPoint(x, y));
        }
    }
    const std::vector<std::string> expected = Python(kCoversScript, input.str());
    ASSERT_EQ(expected.size(), answers.size());
    std::istringstream lines(input.str());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(std::to_string(answers[i]), expected[i]) << line;
    }
}

TEST_F(BufferGeometry, HolderWithoutArraysOrVerticesContainsNothing) {
    const int step = mapState().vertexStep;
    mapState().vertexStep = 0;
    PolyHold none;
    mapState().vertexStep = step;
    none.Count = 3;
    none.CalcExtents();
    EXPECT_EQ(none.ContainsPoint(0, 0), 0);
    PolyHold one;
    one.Count = 1;
    one.CalcExtents();
    EXPECT_EQ(one.ContainsPoint(0, 0), 0);
    EXPECT_EQ(one.Extents.left, 0);
}

}  // namespace

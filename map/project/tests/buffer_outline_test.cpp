// Buffer outlines of lines and regions that turn both ways, cross themselves
// or close, against shapely: the union of the same sausages (the outline is
// its outer contour, nothing else) and shapely's own buffer within the chord
// error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "buffer_outline.h"
#include "gindex_fixture.h"

namespace {

// Per line "closed d n x y ... | x y ..." (the object, then our outline):
// the area of our outline, of the outer contour of shapely's union of the
// same sausages, and of the exterior of shapely's buffer; then the area
// between our outline and the union's outer contour, and the perimeter.
constexpr const char* kOutlineScript = R"(
import sys, math
from shapely.geometry import Polygon, LineString
from shapely.ops import unary_union
def sausage(x1, y1, x2, y2, r, n):
    t = math.atan2(y2 - y1, x2 - x1); s = math.pi / n
    v = [(x1 + r * math.cos(t + math.pi / 2 + k * s), y1 + r * math.sin(t + math.pi / 2 + k * s)) for k in range(n)]
    v += [(x2 + r * math.cos(t + 3 * math.pi / 2 - s + k * s), y2 + r * math.sin(t + 3 * math.pi / 2 - s + k * s)) for k in range(n)]
    return Polygon(v).buffer(0)
for line in open(sys.argv[1]):
    head, ours = line.split('|')
    f = head.split(); closed, d, n = int(f[0]), float(f[1]), int(f[2])
    xy = [float(v) for v in f[3:]]; pts = list(zip(xy[0::2], xy[1::2]))
    o = [float(v) for v in ours.split()]; outline = Polygon(list(zip(o[0::2], o[1::2])))
    pairs = list(zip(pts, pts[1:])) + ([(pts[-1], pts[0])] if closed else [])
    union = unary_union([sausage(a[0], a[1], b[0], b[1], d, n) for a, b in pairs])
    outer = max(union.geoms, key=lambda g: g.area) if union.geom_type == 'MultiPolygon' else union
    outer = Polygon(outer.exterior)
    shape = Polygon(pts) if closed else LineString(pts)
    buffer = Polygon(shape.buffer(d, resolution=n // 2).exterior)
    print(repr(outline.area), repr(outer.area), repr(buffer.area), repr(outline.symmetric_difference(outer).area), repr(buffer.length))
)";

class BufferOutline : public GindexTest {};

TEST_F(BufferOutline, OuterContourOfTheUnionAndShapelysBufferOnLinesTurningBothWays) {
    struct tCase {
        const char* what;
        std::vector<_CadPt> vertices;
        bool closed;
        double distance;
    };
    std::vector<tCase> cases = {
        {"two vertices", {{1, 2}, {7, -3}}, false, 1.5},
        {"left turn", {{0, 0}, {10, 0}, {10, 5}}, false, 1},
        {"sharp spike", {{0, 0}, {10, 0}, {0, 1}}, false, 0.75},
        {"zero-length segment", {{0, 0}, {5, 0}, {5, 0}, {5, 5}}, false, 1},
        // The loop is wider than the band: the union has a hole, filled by the outline.
        {"self-crossing", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, -5}}, false, 1},
        {"ring as a line", {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}}, false, 1},
        {"concave region", {{0, 0}, {8, 0}, {8, 2}, {2, 2}, {2, 8}, {0, 8}}, true, 0.5},
        {"region with its first vertex repeated", {{0, 0}, {6, 1}, {3, 7}, {0, 0}}, true, 2},
    };
    // Each the other way round as well.
    for (std::size_t i = 0, n = cases.size(); i < n; ++i) {
        tCase back = cases[i];
        std::reverse(back.vertices.begin(), back.vertices.end());
        back.what = "reversed";
        cases.push_back(back);
    }
    std::ostringstream input;
    input.precision(17);
    std::vector<std::string> names;
    for (const tCase& c : cases) {
        for (const int n : {18, 6}) {
            const std::vector<_CadPt> outline = mapSausageOutline(c.vertices, c.closed, c.distance, n);
            ASSERT_GE(outline.size(), 3u) << c.what;
            input << (c.closed ? 1 : 0) << " " << c.distance << " " << n;
            for (const _CadPt& p : c.vertices)
                input << " " << p.x << " " << p.y;
            input << " |";
            for (const _CadPt& p : outline)
                input << " " << p.x << " " << p.y;
            input << "\n";
            names.push_back(std::string(c.what) + " n " + std::to_string(n) + " from " +
                            std::to_string(c.vertices.front().x) + "," + std::to_string(c.vertices.front().y));
        }
    }
    const std::vector<std::string> answers = Python(kOutlineScript, input.str());
    ASSERT_EQ(answers.size(), names.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        double ours = 0, outer = 0, buffer = 0, apart = 0, perimeter = 0;
        std::istringstream(answers[i]) >> ours >> outer >> buffer >> apart >> perimeter;
        EXPECT_NEAR(ours, outer, 1e-9 * outer) << names[i];
        EXPECT_LT(apart, 1e-9 * outer) << names[i];
        // One long side of each sausage leans by two steps over its segment.
        const double d = cases[i / 2].distance, step = std::numbers::pi / (i % 2 == 0 ? 18 : 6);
        EXPECT_NEAR(ours, buffer, perimeter * d * (1 - std::cos(2 * step))) << names[i];
    }
}

TEST_F(BufferOutline, NoDistanceOrNoSegmentGivesNoOutline) {
    const std::vector<_CadPt> line = {{0, 0}, {4, 0}, {4, 3}};
    EXPECT_TRUE(mapSausageOutline(line, false, 0, 18).empty());
    EXPECT_TRUE(mapSausageOutline({{2, 2}}, false, 1, 18).empty());
    EXPECT_TRUE(mapSausageOutline({}, true, 1, 18).empty());
    EXPECT_TRUE(mapSausageOutline(line, false, 1, 0).empty());
}

}  // namespace

// Area, perimeter and centroid of rings: the cases whose answers are known by
// hand, and irregular pentagons both ways round against shapely.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "map/shell/map_area_perim.h"

namespace {

CArray<_CadPt> Ring(const std::vector<_CadPt>& points) {
    CArray<_CadPt> ring;
    for (const _CadPt& p : points)
        ring.Add(p);
    return ring;
}

// A ring with its expected results; the sign of the area is part of the expectation.
struct tKnownCase {
    const char* what;
    std::vector<_CadPt> points;
    int count;  // -1: all of them
    double area, perimeter, cx, cy;
};

TEST(MapAreaPerim, KnownRings) {
    const double third = 1.0 / 3;
    // The sign depends on the number of points as well as the direction: counterclockwise, the
    // five-point square gives -1 but the four-point triangle 0.5. Rings without area still have a
    // centroid: the five-point lines give their first point, (2, 1), while the flat triangle gives
    // the mean of its corners, (0 + 1 + 5) / 3 = 2. Where the count is 4 of 5 points, (7, 7) must
    // have no effect.
    const tKnownCase cases[] = {
        {"unit square counterclockwise, five points", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, -1, -1, 4, 0.5, 0.5},
        {"unit square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1, 1, 4, 0.5, 0.5},
        {"triangle counterclockwise, four points", {{0, 0}, {1, 0}, {0, 1}, {0, 0}}, -1, 0.5, 2 + std::sqrt(2.0), third, third},
        {"triangle clockwise", {{0, 0}, {0, 1}, {1, 0}, {0, 0}}, -1, -0.5, 2 + std::sqrt(2.0), third, third},
        {"points on a line, five", {{2, 1}, {3, 2}, {5, 4}, {4, 3}, {2, 1}}, -1, 0, 2 * std::sqrt(2.0) * 3, 2, 1},
        {"points on a line with rounding", {{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}, {0.3, 0.9}, {0.1, 0.3}}, -1, 0,
         std::hypot(0.6, 1.8) * 2, 0.1, 0.3},
        {"degenerate triangle", {{0, 0}, {1, 1}, {5, 5}, {0, 0}}, -1, 0, 10 * std::sqrt(2.0), 2, 2},
        {"a count beyond the points is cut to them", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 9, -1, 4, 0.5, 0.5},
        {"a count short of the points takes the first ones", {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {7, 7}}, 4, 0.5,
         2 + std::sqrt(2.0), third, third},
        {"no points", {}, 5, 0, 0, 0, 0},
    };
    for (const tKnownCase& c : cases) {
        SCOPED_TRACE(c.what);
        CArray<_CadPt> ring = Ring(c.points);
        // Starting from -1, which no case expects, shows that the function writes its outputs even
        // when they are 0, as for the ring without points.
        double perimeter = -1, cx = -1, cy = -1;
        const int count = c.count < 0 ? static_cast<int>(c.points.size()) : c.count;
        EXPECT_NEAR(mapAreaPerim(&ring, count, perimeter, cx, cy), c.area, 1e-12);
        EXPECT_NEAR(perimeter, c.perimeter, 1e-12);
        EXPECT_NEAR(cx, c.cx, 1e-12);
        EXPECT_NEAR(cy, c.cy, 1e-12);
    }
    double perimeter = -1, cx = -1, cy = -1;
    // A null ring gives zero area and perimeter, whatever the count.
    EXPECT_EQ(mapAreaPerim(nullptr, 4, perimeter, cx, cy), 0);
    EXPECT_EQ(perimeter, 0);
}

// shapely's area (signed by orientation, positive counterclockwise), length
// and centroid of each ring, one line a ring.
std::vector<std::vector<double>> Shapely(const std::vector<std::vector<_CadPt>>& rings) {
    std::ostringstream script;
    // Seventeen significant digits carry a double through text unchanged, so shapely works on the
    // very same coordinates.
    script.precision(17);
    script << "from shapely.geometry import Polygon, LinearRing, LineString\n"
              "for r in [";
    for (const auto& ring : rings) {
        script << "[";
        for (const _CadPt& p : ring)
            script << "(" << p.x << "," << p.y << "),";
        script << "],";
    }
    // A polygon's area in shapely has no sign, so the script takes it from the ring's direction.
    // The script is passed to the shell in single quotes and must therefore hold none itself.
    script << "]:\n"
              "    p = Polygon(r); s = 1 if LinearRing(r).is_ccw else -1\n"
              "    print(repr(s * p.area), repr(LineString(r).length), repr(p.centroid.x), repr(p.centroid.y))\n";
    std::istringstream out(CommandOutput("/usr/bin/python3 -c '" + script.str() + "'"));
    std::vector<std::vector<double>> answers;
    for (std::string line; std::getline(out, line);) {
        std::istringstream fields(line);
        std::vector<double> values(4);
        for (double& v : values)
            fields >> v;
        // A line without four numbers fails the test here. If Python prints nothing at all, the
        // callers catch it by comparing the number of answers with the number of rings.
        EXPECT_TRUE(fields) << line;
        answers.push_back(values);
    }
    return answers;
}

// The shape moved and scaled, closed, once each way round.
void AddBothWays(std::vector<std::vector<_CadPt>>& rings, const std::vector<_CadPt>& shape, _CadPt offset,
                 double scale = 1) {
    std::vector<_CadPt> ring;
    for (const _CadPt& p : shape)
        ring.push_back({offset.x + p.x * scale, offset.y + p.y * scale});
    // The first point is repeated before the ring is reversed, so both directions are closed. Each
    // call adds two rings, the shape's own direction first.
    ring.push_back(ring.front());
    rings.push_back(ring);
    rings.emplace_back(ring.rbegin(), ring.rend());
}

struct tMeasured {
    double area, perimeter, cx, cy;
};

// Takes the points as given, so a ring must already be closed, as AddBothWays leaves it.
tMeasured Measured(const std::vector<_CadPt>& points) {
    CArray<_CadPt> ring = Ring(points);
    tMeasured m{};
    m.area = mapAreaPerim(&ring, static_cast<int>(points.size()), m.perimeter, m.cx, m.cy);
    return m;
}

TEST(MapAreaPerim, PentagonsAndTrianglesBothWaysRoundAreShapelysWithTheirSigns) {
    const std::vector<_CadPt> pentagon = {{-3.5, 1.25}, {7, -2.5}, {9.75, 4}, {5, 8.5}, {-1, 6}};
    const std::vector<_CadPt> triangle = {{-4, -1.5}, {6.25, 2}, {1, 9.5}};
    std::vector<std::vector<_CadPt>> rings;
    // Two shapes at two places, each both ways round, make eight rings.
    for (const auto* shape : {&pentagon, &triangle})
        for (const _CadPt offset : {_CadPt{0, 0}, _CadPt{-120.5, 37.25}})
            AddBothWays(rings, *shape, offset);
    const std::vector<std::vector<double>> answers = Shapely(rings);
    // Stops the test here on a mismatch, as the loop below indexes both lists together.
    ASSERT_EQ(answers.size(), rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [area, perimeter, cx, cy] = Measured(rings[i]);
        // A triangle is positive when it runs counterclockwise, a longer ring
        // when it runs clockwise.
        const double sign = rings[i].size() == 4 ? 1 : -1;
        EXPECT_NEAR(area, sign * answers[i][0], 1e-9);
        // The pentagon's area is 86.75 and the triangle's 47.625, so both clear this bound.
        EXPECT_GT(std::fabs(area), 40);  // no degenerate shape passing by zeros
        EXPECT_NEAR(perimeter, answers[i][1], 1e-9);
        EXPECT_NEAR(cx, answers[i][2], 1e-9);
        EXPECT_NEAR(cy, answers[i][3], 1e-9);
    }
}

// Rings where coordinates lie: projected metres far from the origin, and a
// few metres of a building in degrees. Their size is lost in the rounding of
// products of whole coordinates, not in shapely's.
TEST(MapAreaPerim, RingsFarFromTheOriginOrSmallInDegreesAreShapelys) {
    const std::vector<_CadPt> pentagon = {{-3.5, 1.25}, {7, -2.5}, {9.75, 4}, {5, 8.5}, {-1, 6}};
    struct tPlace {
        _CadPt offset;
        double scale;
    };
    // The scale gives the size of one shape unit at that place: 1 for metres, 1e-5 and 1e-7 for
    // small rings in degrees.
    const tPlace places[] = {{{500000.25, 4000000.75}, 1}, {{-7e6, 3e6}, 1}, {{18.4, -33.9}, 1e-5},
                             {{-122.25, 37.5}, 1e-7}};
    std::vector<std::vector<_CadPt>> rings;
    std::vector<double> scales;
    for (const tPlace& place : places) {
        AddBothWays(rings, pentagon, place.offset, place.scale);
        // Two entries a place, one for each ring AddBothWays has added, keep scales in step with
        // rings.
        scales.insert(scales.end(), 2, place.scale);
    }
    const std::vector<std::vector<double>> answers = Shapely(rings);
    ASSERT_EQ(answers.size(), rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [area, perimeter, cx, cy] = Measured(rings[i]);
        const double s = scales[i];
        // Results are brought back to the shape's own size before comparing. At scale 1e-7 the
        // area is about 8.7e-13, so even a result of 0 would pass an unscaled tolerance of 1e-9.
        // The minus is there because these rings have six points, for which counterclockwise is
        // negative.
        EXPECT_NEAR(area / (s * s), -answers[i][0] / (s * s), 1e-9);
        EXPECT_NEAR(perimeter / s, answers[i][1] / s, 1e-9);
        // The centroid is a whole coordinate, so its rounding grows when divided by the scale:
        // doubles near 122 lie about 1.4e-14 apart, which at scale 1e-7 is 1.4e-7 of a shape unit.
        // The 1e-9 used above would be too strict.
        EXPECT_NEAR(cx / s, answers[i][2] / s, 1e-6);  // a millionth of a metre, or of the ring's unit
        EXPECT_NEAR(cy / s, answers[i][3] / s, 1e-6);
    }
}

}  // namespace

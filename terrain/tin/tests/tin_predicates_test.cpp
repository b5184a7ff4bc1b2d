// The engine's geometric tests: the in-circle and orientation signs against
// exact rational arithmetic, where the determinant in doubles at survey
// coordinates gets the sign wrong; the snap onto a segment and the choice of
// the nearest of three.

#include <CGAL/Exact_rational.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "tin_predicates.h"

namespace {

using Exact = CGAL::Exact_rational;

Exact ExactTwiceArea(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    return (Exact(b.x) - a.x) * (Exact(c.y) - a.y) - (Exact(b.y) - a.y) * (Exact(c.x) - a.x);
}

// The in-circle determinant as |a|^2 TriArea(b, c, d) - |b|^2 TriArea(a, c, d)
// + |c|^2 TriArea(a, b, d) - |d|^2 TriArea(a, b, c), in T.
template <typename T, typename Area>
T InCircleDeterminant(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c, const TINPOINT& d, Area area) {
    const auto norm = [](const TINPOINT& p) { return T(p.x) * p.x + T(p.y) * p.y; };
    return ((norm(a) * area(b, c, d) - norm(b) * area(a, c, d)) + norm(c) * area(a, b, d)) -
           norm(d) * area(a, b, c);
}

double PlainTwiceArea(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TINPOINT P(double x, double y) {
    return TINPOINT{x, y, 0, 0};
}

TEST(TinPredicates, InCircleAtSurveyCoordinatesHasTheExactSignWhereDoublesFail) {
    // Four points within 1 mm of one circle of 3 m radius about (10^6, 10^6).
    const TINPOINT cases[][4] = {
        {P(1000000.673, 1000002.924), P(999998.288, 1000002.464), P(999997.687, 1000001.911),
         P(1000002.121, 999997.878)},
        {P(999997.053, 1000000.563), P(999999.585, 999997.029), P(1000000.276, 999997.013),
         P(1000000.796, 999997.108)},
    };
    for (const auto& c : cases) {
        const Exact exact = InCircleDeterminant<Exact>(c[0], c[1], c[2], c[3], ExactTwiceArea);
        const double plain = InCircleDeterminant<double>(c[0], c[1], c[2], c[3], PlainTwiceArea);
        ASSERT_NE(exact, 0);
        // The determinant in doubles says the opposite of the truth ...
        EXPECT_NE(plain > 0, exact > 0) << plain;
        // ... the engine does not.
        EXPECT_EQ(tinInCircle(c[0], c[1], c[2], c[3]), exact > 0);
    }
}

TEST(TinPredicates, SignsAreTheDeterminantsOnRandomPointsOfEitherTurn) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    const auto point = [&] { return P(1e6 + coordinate(random) * 0.5, 2e6 + coordinate(random) * 0.25); };
    int inside = 0, outside = 0, clockwise = 0;
    for (int i = 0; i < 20'000; ++i) {
        const TINPOINT a = point(), b = point(), c = point(), d = point();
        const Exact area = ExactTwiceArea(a, b, c);
        ASSERT_EQ(tinTriArea(a, b, c), area > 0 ? 1 : area < 0 ? -1 : 0);
        const Exact determinant = InCircleDeterminant<Exact>(a, b, c, d, ExactTwiceArea);
        ASSERT_EQ(tinInCircle(a, b, c, d), determinant > 0);
        inside += determinant > 0;
        outside += determinant < 0;
        clockwise += area < 0;
    }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
    EXPECT_GT(clockwise, 1000);
}

TEST(TinPredicates, OrientationOnAndOneUnitInTheLastPlaceBesideALineIsExact) {
    // a and b on a grid of 1/1024 m, c on their line exactly or moved by one
    // unit in the last place either way across it.
    std::mt19937_64 random(9);
    std::uniform_int_distribution<int> step(0, 500 * 1024);
    const auto grid = [&] { return 1e6 + step(random) / 1024.0; };
    int zeros = 0;
    for (int i = 0; i < 5'000; ++i) {
        const TINPOINT a = P(grid(), grid() + 1e6), b = P(grid(), grid() + 1e6);
        for (const double t : {-1.0, 0.5, 2.0, 3.0}) {
            const TINPOINT on = P(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            for (const double nudge : {-1.0, 0.0, 1.0}) {
                const TINPOINT c = P(nudge == 0 ? on.x : std::nextafter(on.x, on.x + nudge), on.y);
                const Exact area = ExactTwiceArea(a, b, c);
                ASSERT_EQ(tinTriArea(a, b, c), area > 0   ? 1
                                               : area < 0 ? -1
                                                          : 0)
                    << i << " " << t << " " << nudge;
                zeros += area == 0;
            }
        }
    }
    EXPECT_GT(zeros, 10'000);
}

TEST(TinPredicates, SignsAtEveryMagnitudeOnAndOneUnitBesideACircleOrLineAreExact) {
    // Integer points on one circle (radius 5 scaled) and on one line, about
    // an offset from survey coordinates to where the products overflow, and
    // down to where they underflow; the last point moved one unit in the
    // last place either way.
    std::mt19937 random(17);
    for (const double offset : {0.0, 1e6, 1e7, 3e7, 1e15, 1e100, 1e152, 1e200, 1e300}) {
        for (const double scale : {1e-300, 1e-160, 1e-3, 1.0, 1e5, 1e100, 1e150, 1e154}) {
            const auto at = [&](double x, double y) { return P(offset + scale * x, offset + scale * y); };
            TINPOINT circle[] = {at(5, 0), at(3, 4), at(-4, 3), at(0, -5), at(-3, -4), at(4, -3)};
            const TINPOINT line[] = {at(0, 0), at(1, 2), at(3, 6), at(-2, -4)};
            for (int k = 0; k < 20; ++k) {
                std::shuffle(std::begin(circle), std::end(circle), random);
                for (const double toward : {-HUGE_VAL, 0.0, HUGE_VAL}) {
                    TINPOINT d = circle[3];
                    TINPOINT c = line[2 + k % 2];
                    if (toward != 0) {
                        (k % 2 == 0 ? d.x : d.y) = std::nextafter(k % 2 == 0 ? d.x : d.y, toward);
                        (k % 2 == 0 ? c.y : c.x) = std::nextafter(k % 2 == 0 ? c.y : c.x, toward);
                    }
                    const Exact area = ExactTwiceArea(line[0], line[1], c);
                    ASSERT_EQ(tinTriArea(line[0], line[1], c), area > 0 ? 1 : area < 0 ? -1 : 0)
                        << offset << " " << scale << " " << toward;
                    const Exact determinant =
                        InCircleDeterminant<Exact>(circle[0], circle[1], circle[2], d, ExactTwiceArea);
                    ASSERT_EQ(tinInCircle(circle[0], circle[1], circle[2], d), determinant > 0)
                        << offset << " " << scale << " " << toward;
                }
            }
        }
    }
}

TEST(TinPredicates, SnapProjectsOntoTheLineAndKeepsTheEnds) {
    struct Case {
        TINPOINT x;
        double sx, sy;
        std::int32_t ref;  // 0 for a projected point, else the end's
    };
    TINPOINT a = P(1e6, 2e6), b = P(1e6 + 10, 2e6 + 10);
    a.ref = 5;
    b.ref = 6;
    const Case cases[] = {
        {P(1e6 + 2, 2e6 + 4), 1e6 + 3, 2e6 + 3, 0},      // nearer a
        {P(1e6 + 9, 2e6 + 7), 1e6 + 8, 2e6 + 8, 0},      // nearer b
        {P(1e6 + 14, 2e6 + 10), 1e6 + 12, 2e6 + 12, 0},  // beyond b: still the line
        {P(1e6 + 5e-7, 2e6), 1e6, 2e6, 5},               // within 1e-6 of a
        {P(1e6 + 10, 2e6 + 10 - 9e-7), 1e6 + 10, 2e6 + 10, 6},
    };
    for (const Case& c : cases) {
        const TINPOINT s = tinSnapToSegment(c.x, a, b);
        EXPECT_NEAR(s.x, c.sx, 1e-9) << c.x.x;
        EXPECT_NEAR(s.y, c.sy, 1e-9) << c.x.x;
        EXPECT_EQ(s.ref, c.ref) << c.x.x;
    }
}

TEST(TinPredicates, NearestOfThreeGivesTiesToTheLater) {
    struct Case {
        double p0, p1, p2;
        int nearest;
    };
    const Case cases[] = {
        {1, 2, 3, 0}, {2, 1, 3, 1}, {3, 2, 1, 2}, {1, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 1, 2}, {1, 1, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tinNearestOfThree(c.p0, c.p1, c.p2), c.nearest) << c.p0 << " " << c.p1 << " " << c.p2;
}

TEST(TinPredicates, NearAndSamePointUseTheDistanceWithinTheTolerance) {
    const TINPOINT p = P(1e6, 2e6);
    EXPECT_TRUE(tinSamePoint(p, P(1e6 + 6e-7, 2e6 + 7e-7)));   // 0.92e-6 apart
    EXPECT_FALSE(tinSamePoint(p, P(1e6 + 8e-7, 2e6 + 8e-7)));  // 1.13e-6 apart
    EXPECT_TRUE(tinNear(p, P(1e6 + 0.5, 2e6 - 0.5), 0.71));
    EXPECT_FALSE(tinNear(p, P(1e6 + 0.5, 2e6 - 0.5), 0.7));
    EXPECT_FALSE(tinNear(p, P(1e6 + 0.8, 2e6), 0.7));
}

}  // namespace

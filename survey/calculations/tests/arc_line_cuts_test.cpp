// The arc-line cuts against the figures worked by hand and against the
// cuts of the sight's line with the circle solved as a quadratic here.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "survey/calculations/arc_line_cuts.h"

namespace arc_line_cuts_test {

constexpr double kMillimetre = 0.0005;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Signed distances t along the unit sight u from s with |s + t·u − c| = r:
// t² + 2(u·(s − c))t + |s − c|² − r² = 0, the larger root first.
struct QuadraticCuts {
    bool real;
    CalcPlanPoint far, near;
};

QuadraticCuts SolveSight(CalcPlanPoint s, double degrees, CalcPlanPoint c, double r) {
    const double ux = std::cos(Radians(degrees)), uy = std::sin(Radians(degrees));
    const double b = ux * (s.x - c.x) + uy * (s.y - c.y);
    const double k = (s.x - c.x) * (s.x - c.x) + (s.y - c.y) * (s.y - c.y) - r * r;
    const double discriminant = b * b - k;
    if (discriminant < 0)
        return {false, {}, {}};
    const double t1 = -b + std::sqrt(discriminant), t2 = -b - std::sqrt(discriminant);
    return {true, {s.x + t1 * ux, s.y + t1 * uy}, {s.x + t2 * ux, s.y + t2 * uy}};
}

struct ArcLineCase {
    const char* what;
    CalcPlanPoint station;
    double degrees;
    CalcPlanPoint centre;
    double radius;
    CalcPlanPoint first, second;  // worked by hand
};

TEST(ArcLineCuts, CutsAreTheHandWorkedOnesAndLieOnTheSightAndTheCircle) {
    // At 10 degrees: the centre is 100·sin 10° = 17.365 off the sight, its
    // foot 100·cos 10° = 98.481 along it, the half chord sqrt(30² − 17.365²)
    // = 24.463, so the cuts lie 122.944 and 74.018 along the sight.
    const ArcLineCase cases[] = {
        {"through the centre", {0, 0}, 0, {100, 0}, 30, {130, 0}, {70, 0}},
        {"10 degrees", {0, 0}, 10, {100, 0}, 30, {121.076, 21.349}, {72.893, 12.853}},
        {"350 degrees", {0, 0}, 350, {100, 0}, 30, {121.076, -21.349}, {72.893, -12.853}},
        {"-10 degrees", {0, 0}, -10, {100, 0}, 30, {121.076, -21.349}, {72.893, -12.853}},
        // Inside: 10·cos 45° ± sqrt(30² − (10·sin 45°)²) = 7.071 ± 29.155,
        // times cos 45°.
        {"station inside", {0, 0}, 45, {10, 0}, 30, {25.616, 25.616}, {-15.616, -15.616}},
        // Along −y from (50, 80) through a circle of radius 5 about (50, 0).
        {"westwards", {50, 80}, 270, {50, 0}, 5, {50, -5}, {50, 5}},
        // Tangent to the circle of radius 30 about (100, 30) at (100, 0).
        {"grazing", {0, 0}, 0, {100, 30}, 30, {100, 0}, {100, 0}},
        {"grazing on the other side", {0, 0}, 0, {100, -30}, 30, {100, 0}, {100, 0}},
        // On the circle looking away from it: the station is one cut, the
        // other lies behind it.
        {"station on the circle", {0, 0}, 180, {30, 0}, 30, {0, 0}, {60, 0}},
    };
    for (const ArcLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ArcLineCuts cuts = surveyArcLineCuts(c.station, Radians(c.degrees), c.centre, c.radius);
        ASSERT_TRUE(cuts.intersect);
        EXPECT_NEAR(cuts.first.x, c.first.x, kMillimetre);
        EXPECT_NEAR(cuts.first.y, c.first.y, kMillimetre);
        EXPECT_NEAR(cuts.second.x, c.second.x, kMillimetre);
        EXPECT_NEAR(cuts.second.y, c.second.y, kMillimetre);
    }
}

TEST(ArcLineCuts, AGrazingSightGivesOneCutTwice) {
    // The centre 25 to either side of the sight at 80 along it, from a
    // station off the origin on an oblique sight: the cut is the foot.
    const CalcPlanPoint station{12.5, -40.25};
    const double a = Radians(33.5);
    for (double side : {25.0, -25.0}) {
        SCOPED_TRACE(side);
        const CalcPlanPoint centre{station.x + 80 * std::cos(a) - side * std::sin(a),
                                   station.y + 80 * std::sin(a) + side * std::cos(a)};
        const ArcLineCuts cuts = surveyArcLineCuts(station, a, centre, 25);
        ASSERT_TRUE(cuts.intersect);
        EXPECT_EQ(cuts.first.x, cuts.second.x);
        EXPECT_EQ(cuts.first.y, cuts.second.y);
        EXPECT_NEAR(cuts.first.x, station.x + 80 * std::cos(a), 1e-9);
        EXPECT_NEAR(cuts.first.y, station.y + 80 * std::sin(a), 1e-9);
    }
}

TEST(ArcLineCuts, AgreeWithTheQuadraticOnAsymmetricFigures) {
    const ArcLineCase figures[] = {
        {"north-east", {12.5, -40.25}, 33.1234, {150.75, 60.5}, 80, {}, {}},
        {"south-west", {-220, 310}, 211.5, {-400.5, 190.25}, 120.125, {}, {}},
        {"inside off centre", {5, -3}, 123.75, {-7.5, 11}, 42.5, {}, {}},
        {"negative direction", {1000, 2000}, -75.5, {1030, 1880}, 55, {}, {}},
    };
    for (const ArcLineCase& c : figures) {
        SCOPED_TRACE(c.what);
        const QuadraticCuts expected = SolveSight(c.station, c.degrees, c.centre, c.radius);
        ASSERT_TRUE(expected.real);
        const ArcLineCuts cuts = surveyArcLineCuts(c.station, Radians(c.degrees), c.centre, c.radius);
        ASSERT_TRUE(cuts.intersect);
        EXPECT_NEAR(cuts.first.x, expected.far.x, 1e-9);
        EXPECT_NEAR(cuts.first.y, expected.far.y, 1e-9);
        EXPECT_NEAR(cuts.second.x, expected.near.x, 1e-9);
        EXPECT_NEAR(cuts.second.y, expected.near.y, 1e-9);
    }
}

TEST(ArcLineCuts, ASightPastTheCircleOrAwayFromItDoesNotIntersect) {
    const ArcLineCase cases[] = {
        {"missed on the -y side", {0, 0}, 10, {100, -100}, 30, {}, {}},
        {"missed on the +y side", {0, 0}, 10, {100, 100}, 30, {}, {}},
        // 30.0001 off the sight: outside the tolerance of a grazing sight.
        {"just missed", {0, 0}, 0, {100, 30.0001}, 30, {}, {}},
        {"circle behind the station", {0, 0}, 180, {100, 0}, 30, {}, {}},
        {"circle behind and to the side", {0, 0}, 190, {100, 0}, 30, {}, {}},
        // Points so far apart that their distance overflows.
        {"beyond the numbers", {-1e308, 0}, 0, {1e308, 0}, 30, {}, {}},
    };
    for (const ArcLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(surveyArcLineCuts(c.station, Radians(c.degrees), c.centre, c.radius).intersect);
    }
}

}  // namespace arc_line_cuts_test

/*
 * Checks the signed angle at a vertex and the bulge computed from an arc's start, centre and end.
 * The bulge is tested first against tangents worked out from known sweeps, then around the half
 * circle, where the result is snapped to exactly 1 or -1. A last test turns bulges back into arcs
 * with ArcOf, which does its own geometry, and compares centre and direction with those the arc
 * was built from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/base/angle_between.h"
#include "cad/base/arc_bulge.h"

namespace {

// Results lie above -180 and up to 180 inclusive. From (-1, 0.1) to (-1, -0.1) the directions are
// about 174.29 and -174.29 degrees; the difference of -348.58 plus a full turn gives 11.42, which
// is twice atan(0.1).
TEST(AngleBetween, SignedTurnAtTheVertexBroughtIntoOneHalfTurnEachWay) {
    struct Case {
        double ax, ay, vx, vy, bx, by;
        double degrees;
        const char* what;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1, 90, "a quarter turn counter-clockwise"},
        {0, 1, 0, 0, 1, 0, -90, "a quarter turn clockwise"},
        {11, 5, 10, 5, 9, 5, 180, "a half turn is positive"},
        {9, 5, 10, 5, 11, 5, 180, "a half turn from the other side too"},
        {-1, 0.1, 0, 0, -1, -0.1, 11.421186274999286, "across the backward axis"},
        {-1, -0.1, 0, 0, -1, 0.1, -11.421186274999286, "across it the other way"},
        {100, 0, 0, 0, 3, 4, 53.13010235415598, "distances do not matter"},
        {5, 5, 5, 5, 6, 5, 0, "a point on the vertex"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cadAngleBetween(c.ax, c.ay, c.vx, c.vy, c.bx, c.by), c.degrees, 1e-9) << c.what;
}

double Bulge(CadBulgeVertex start, CadBulgeVertex centre, CadBulgeVertex end) {
    // No case expects 99, so a call that stores nothing shows up as a failure.
    double bulge = 99;
    cadArcToBulge(start, centre, end, &bulge);
    return bulge;
}

// Arcs of radius 10 about (100, 200); kind 1 clockwise, 2 counter-clockwise.
TEST(ArcToBulge, TanOfAQuarterOfTheSweepSignedByTheArcsDirection) {
    // A sweep of 90 degrees gives tan(22.5), about 0.414, and one of 270 gives tan(67.5), about
    // 2.414. Going from 0 to 90 clockwise covers 270 degrees, hence the larger value with a minus
    // sign.
    const double quarter = std::tan(std::numbers::pi / 8);
    const double threeQuarters = std::tan(3 * std::numbers::pi / 8);
    struct Case {
        double startAngle, endAngle;
        std::int16_t kind;
        double bulge;
        const char* what;
    };
    const Case cases[] = {
        {0, 90, 2, quarter, "a quarter circle counter-clockwise"},
        {90, 0, 1, -quarter, "a quarter circle clockwise"},
        {0, 90, 1, -threeQuarters, "clockwise the long way"},
        {90, 0, 2, threeQuarters, "counter-clockwise the long way"},
        {170, -170, 2, std::tan(20.0 / 4 * std::numbers::pi / 180),
         "counter-clockwise across the backward axis"},
        {-170, 170, 2, std::tan(340.0 / 4 * std::numbers::pi / 180), "the long way across it"},
        {90, 0, 0x12, threeQuarters, "flag bits above a counter-clockwise kind"},
        {0, 90, 0x11, -threeQuarters, "flag bits above a clockwise kind"},
    };
    for (const Case& c : cases) {
        const double a = c.startAngle * std::numbers::pi / 180, b = c.endAngle * std::numbers::pi / 180;
        // The direction travels in the centre's third member; start and end leave theirs at the
        // default.
        const double bulge = Bulge({100 + 10 * std::cos(a), 200 + 10 * std::sin(a)}, {100, 200, c.kind},
                                   {100 + 10 * std::cos(b), 200 + 10 * std::sin(b)});
        EXPECT_NEAR(bulge, c.bulge, 1e-9) << c.what;
    }
}

TEST(ArcToBulge, HalfCircleGivesExactlyOneSignedByDirection) {
    struct Case {
        double endAngle;
        std::int16_t kind;
        double bulge;
        const char* what;
    };
    // The plain tangent for 180.05 degrees would be about 1.0004, so the exact comparison below
    // passes only if the result is snapped. The last case, clockwise from 0 to 179.95, also sweeps
    // 180.05 degrees.
    const Case cases[] = {
        {180, 2, 1, "counter-clockwise"},
        {180, 1, -1, "clockwise"},
        {180.05, 2, 1, "nearly a half circle"},
        {179.95, 1, -1, "nearly a half circle, clockwise"},
    };
    for (const Case& c : cases) {
        const double b = c.endAngle * std::numbers::pi / 180;
        EXPECT_EQ(Bulge({10, 0}, {0, 0, c.kind}, {10 * std::cos(b), 10 * std::sin(b)}), c.bulge) << c.what;
    }
    // Together with the cases above this places the edge of the snapping somewhere between 0.05
    // and 0.2 degrees from a half circle.
    const double b = 180.2 * std::numbers::pi / 180;
    const double beyond = Bulge({10, 0}, {0, 0, 2}, {10 * std::cos(b), 10 * std::sin(b)});
    EXPECT_NE(beyond, 1.0) << "a fifth of a degree past the half circle is not snapped";
    EXPECT_NEAR(beyond, std::tan(180.2 / 4 * std::numbers::pi / 180), 1e-12);
}

TEST(ArcToBulge, NoResultAddressStoresNothing) {
    // There is nothing to compare: the test passes when the call returns without writing through
    // the null pointer.
    cadArcToBulge({10, 0}, {0, 0, 2}, {0, 10}, nullptr);
}

// The arc a DXF reader makes of a chord and its bulge: the sweep is four
// times the bulge's arc tangent, the centre lies on the chord's normal.
struct ArcFromBulge {
    double cx, cy;
    bool clockwise;
};
// Needs a bulge other than 0 and two distinct points, as it divides by the sine of half the sweep
// and by the chord. From (10, 0) to (0, 10) with bulge 0.4142 the sweep is 90 degrees, the chord
// 14.14, the radius 10 and the centre 7.07 left of the midpoint (5, 5), at (0, 0).
ArcFromBulge ArcOf(double x1, double y1, double x2, double y2, double bulge) {
    const double sweep = 4 * std::atan(bulge);
    const double chord = std::hypot(x2 - x1, y2 - y1);
    const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
    // Beyond a half circle the cosine is negative, which moves the centre to the other side of the
    // chord without a separate case.
    const double sagittaToCentre = radius * std::cos(sweep / 2);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Unit normal to the left of the chord; the centre lies left for a counter-clockwise arc.
    const double nx = -(y2 - y1) / chord, ny = (x2 - x1) / chord;
    const double side = bulge > 0 ? 1 : -1;
    return {mx + side * nx * sagittaToCentre, my + side * ny * sagittaToCentre, bulge < 0};
}

TEST(ArcToBulge, BulgeGivesBackTheArcItWasMadeOf) {
    const double pi = std::numbers::pi;
    for (int kind : {1, 2}) {
        for (double start = -170; start < 180; start += 37) {
            // Sweeps run from 5 to 350 degrees, so the chord is never zero. The ones nearest a
            // half circle are 166 and 189, too far off to be snapped, which would shift the centre
            // beyond the tolerance.
            for (double sweep = 5; sweep < 360; sweep += 23) {
                const double a = start * pi / 180;
                // A clockwise arc reaches its end by decreasing the angle, so the sweep is
                // subtracted for kind 1.
                const double b = (start + (kind == 2 ? sweep : -sweep)) * pi / 180;
                const CadBulgeVertex s{100 + 10 * std::cos(a), 200 + 10 * std::sin(a)};
                const CadBulgeVertex e{100 + 10 * std::cos(b), 200 + 10 * std::sin(b)};
                const ArcFromBulge arc =
                    ArcOf(s.x, s.y, e.x, e.y, Bulge(s, {100, 200, std::int16_t(kind)}, e));
                EXPECT_NEAR(arc.cx, 100, 1e-7) << kind << " " << start << " " << sweep;
                EXPECT_NEAR(arc.cy, 200, 1e-7) << kind << " " << start << " " << sweep;
                EXPECT_EQ(arc.clockwise, kind == 1) << kind << " " << start << " " << sweep;
            }
        }
    }
}

}  // namespace

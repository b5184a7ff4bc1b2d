// Resolving a line from the snaps recorded at its two clicks.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/input/tangent_snaps.h"

namespace {

tSnapSlot Line(int snap, double a, double b, double c) {
    tSnapSlot s;
    s.snap = snap;
    s.element = 3;
    s.g[0] = a, s.g[1] = b, s.g[2] = c;
    return s;
}

tSnapSlot Circle(int snap, double x, double y, double r) {
    tSnapSlot s;
    s.snap = snap;
    s.element = 4;
    s.g[0] = x, s.g[1] = y, s.g[2] = r;
    return s;
}

struct ResolveCase {
    const char* name;
    tSnapSlot first, second;
    double fx, fy, sx, sy;  // the clicks
    int result;
    double efx, efy, esx, esy;
};

TEST(TangentSnaps, EachPairOfSnapsGivesItsLine) {
    const double h = std::sqrt(1000.0 * 1000 - 500.0 * 500);  // the touching height from 2000 away
    const ResolveCase cases[] = {
        {"perpendicular to a line", {}, Line(1, 0, 1, 100), 0, 0, 30, 90, 0, 0, 0, 0, 100},
        {"tangent to a line", {}, Line(2, 0, 1, 100), 0, 0, 30, 90, -1, 0, 0, 30, 90},
        {"through a centre", {}, Circle(1, 3000, 0, 1000), 0, 0, 2100, 50, 0, 0, 0, 2000, 0},
        {"tangent from a point", {}, Circle(2, 2000, 0, 1000), 0, 0, 1600, 900, 0, 0, 0, 1500, h},
        {"tangent from inside", {}, Circle(2, 0, 0, 1000), 100, 0, 900, 0, -1, 100, 0, 900, 0},
        {"first point perpendicular", Line(1, 1, 0, 50), {}, 40, 7, 0, 7, 0, 50, 7, 0, 7},
        {"two lines", Line(1, 1, 0, 50), Line(1, 0, 1, 5), 0, 0, 1, 1, -1, 0, 0, 1, 1},
        {"concentric perpendiculars", Circle(1, 0, 0, 100), Circle(1, 1000, 0, 300), 90, 10, 710, 10, 0, 100,
         0, 700, 0},
    };
    for (const ResolveCase& c : cases) {
        tSnapState& state = cadSnapState();
        state.Restart();
        state.slots[0] = c.first;
        state.slots[1] = c.second;
        double fx = c.fx, fy = c.fy, sx = c.sx, sy = c.sy;
        EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), c.result) << c.name;
        EXPECT_NEAR(fx, c.efx, 1e-6) << c.name;
        EXPECT_NEAR(fy, c.efy, 1e-6) << c.name;
        EXPECT_NEAR(sx, c.esx, 1e-6) << c.name;
        EXPECT_NEAR(sy, c.esy, 1e-6) << c.name;
    }
    cadSnapState().Reset();
}

TEST(TangentSnaps, TwoTangentClicksTakeTheCommonTangentNearestThem) {
    tSnapState& state = cadSnapState();
    state.Restart();
    state.slots[0] = Circle(2, 0, 0, 100);
    state.slots[1] = Circle(2, 1000, 0, 100);
    double fx = 10, fy = 120, sx = 990, sy = 120;  // both above: the upper outer tangent
    EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), 0);
    EXPECT_NEAR(fx, 0, 1e-6);
    EXPECT_NEAR(fy, 100, 1e-6);
    EXPECT_NEAR(sx, 1000, 1e-6);
    EXPECT_NEAR(sy, 100, 1e-6);
    fx = 10, fy = 120, sx = 990, sy = -120;  // across: an inner tangent, touching above and below
    EXPECT_EQ(cadResolveTangentSnap(fx, fy, sx, sy), 0);
    EXPECT_GT(fy, 0);
    EXPECT_LT(sy, 0);
    EXPECT_NEAR(std::hypot(fx, fy), 100, 1e-6);
    EXPECT_NEAR(std::hypot(sx - 1000, sy), 100, 1e-6);
    state.Reset();
}

}  // namespace

#include "core/plane_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/axis_transform.h"
#include "core/colour_functions.h"

namespace {

TEST(LineIntersection, CrossingsAndSegmentFlags) {
    const struct {
        double c[8];
        double x, y;
        int onFirst, onSecond;
    } cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1, 1},                     // an X
        {{0, 0, 1, 0, 3, -1, 3, 1}, 3, 0, 0, 1},                    // beyond the end of the first
        {{0, 0, 1, 0, 1.00005, -1, 1.00005, 1}, 1.00005, 0, 1, 1},  // inside the 0.0001 margin
        {{0, 0, 1, 0, 0, 1, 1, 1}, 0, 0, 0, 0},                     // parallel: (0, 0), on neither
        {{-1, 0, 1, 0, -2, 0, 2, 0}, 0, 0, 0, 0},                   // overlapping through the origin
        {{-3, -3, 3, 3, 1, 1, 5, 5}, 0, 0, 0, 0},                   // along one line, not at the origin
        {{-1, -1, 1, 1, -1, -0.5, 1, 1.5}, 0, 0, 0, 0},             // apart, both boxes round the origin
    };
    for (const auto& c : cases) {
        const double* v = c.c;
        double x = -1, y = -1;
        coreLineIntersect(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], x, y);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
        EXPECT_EQ(coreIntOnLines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], x, y),
                  c.onFirst && c.onSecond);
        int onFirst = -1, onSecond = -1;
        const PNT_2D_record p =
            coreIntersectionLines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], onFirst, onSecond);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_EQ(onFirst, c.onFirst);
        EXPECT_EQ(onSecond, c.onSecond);
    }
}

TEST(RectangleTests, EitherOrderWithTolerance) {
    EXPECT_EQ(coreCheckInRect(5, 5, 10, 0, 0, 10), 1);
    EXPECT_EQ(coreCheckInRect(10 + 5e-12, 5, 0, 10, 0, 10), 1);
    EXPECT_EQ(coreCheckInRect(10 + 1e-10, 5, 0, 10, 0, 10), 0);
    const RRect rect{20, 10, 100, 200};  // max y, min y, min x, max x
    EXPECT_EQ(coreCheckInRect(PNT_2D_record{150, 15}, rect), 1);
    EXPECT_EQ(coreCheckInRect(PNT_2D_record{15, 150}, rect), 0);
    const PNT_3D_record mid = coreMidAxis(rect);
    EXPECT_EQ(mid.x, 150);
    EXPECT_EQ(mid.y, 15);
    EXPECT_EQ(mid.z, 0);
}

TEST(PointInPoly, TheClosingEdgeIsNotTested) {
    const PNT_2D_record closed[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const PNT_2D_record open[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(corePointInPoly({0.5, 0.5}, closed, 5), 1);
    EXPECT_EQ(corePointInPoly({1.5, 0.5}, closed, 5), 0);
    EXPECT_EQ(corePointInPoly({-0.5, 0.5}, closed, 5), 0);
    EXPECT_EQ(corePointInPoly({-0.5, 0.5}, open, 4), 1);
}

TEST(BezierHandle, NearAndFarBends) {
    const PNT_2D_record p1{0, 0}, p2{10, 0}, p3{10, 10};
    // A limit beyond |P2P3|: the handle points back at P1 by 1/tension.
    const PNT_2D_record near = coreBezHandle(2, p1, p2, p3, 100);
    EXPECT_NEAR(near.x, 5, 1e-12);
    EXPECT_NEAR(near.y, 0, 1e-12);
    // Otherwise it is half the chord from E (10 along P2P3) to P1, over tension.
    const PNT_2D_record far = coreBezHandle(1, p1, p2, p3, 1);
    EXPECT_NEAR(far.x, 10 + (0 - 10) / 2.0, 1e-12);
    EXPECT_NEAR(far.y, (0 - 10) / 2.0, 1e-12);
}

TEST(AxisTransform, MapsBothPointPairsAndBack) {
    double params[10]{};
    coreAxisTransform(1, 1, 4, 5, 100, 200, 100 - 8, 200 + 6, params);  // turned, scaled by 2, shifted
    const struct { double x, y, bx, by; } pairs[] = {{1, 1, 100, 200}, {4, 5, 92, 206}};
    for (const auto& p : pairs) {
        double bx = 0, by = 0;
        coreAxisConvert(p.x, p.y, bx, by, params);
        EXPECT_NEAR(bx, p.bx, 1e-9);
        EXPECT_NEAR(by, p.by, 1e-9);
        double x = 0, y = 0;
        coreAxisConback(p.bx, p.by, x, y, params);
        EXPECT_NEAR(x, p.x, 1e-9);
        EXPECT_NEAR(y, p.y, 1e-9);
    }
    double bx = 0, by = 0, x = 0, y = 0;
    coreAxisConvert(-7.5, 13.25, bx, by, params);
    coreAxisConback(bx, by, x, y, params);
    EXPECT_NEAR(x, -7.5, 1e-9);
    EXPECT_NEAR(y, 13.25, 1e-9);
}

TEST(AxisTransform, CoincidentPointsGiveFiniteParameters) {
    double params[10]{};
    coreAxisTransform(1, 1, 1, 1, 5, 5, 5, 5, params);
    for (double p : params) {
        EXPECT_TRUE(std::isfinite(p));
    }
}

TEST(SectionFrame, OriginOnTheBendAndAxisParallelToTheChord) {
    const struct {
        double p[2], q[2], r[2];
    } bends[] = {
        {{0, 0}, {10, 0}, {20, 0}},   // straight
        {{0, 0}, {10, 0}, {10, 30}},  // right angle, R farther
        {{-5, 40}, {0, 0}, {3, 4}},   // sharp bend, P farther
        {{0, 0}, {0, 0}, {10, 10}},   // P on Q
    };
    for (const auto& b : bends) {
        double rows[4][5]{};
        rows[0][2] = b.p[0], rows[0][3] = b.p[1];
        rows[1][2] = b.q[0], rows[1][3] = b.q[1];
        rows[2][2] = b.r[0], rows[2][3] = b.r[1];
        coreTranParam(rows);
        for (const auto& row : rows) {
            for (double cell : row) {
                EXPECT_TRUE(std::isfinite(cell));
            }
        }
        double x = 0, y = 0;
        coreConback(x, y, 0, 0, rows);
        if (b.p[0] == b.q[0] && b.p[1] == b.q[1]) {
            continue;  // no bend to frame
        }
        EXPECT_NEAR(x, b.q[0], 1e-9);
        EXPECT_NEAR(y, b.q[1], 1e-9);
        // Local Y runs parallel to the chord between P and R brought to the
        // same distance from Q, that is along unit(QR) − unit(QP).
        const double qp = std::hypot(b.p[0] - b.q[0], b.p[1] - b.q[1]);
        const double qr = std::hypot(b.r[0] - b.q[0], b.r[1] - b.q[1]);
        const double chord[2] = {(b.r[0] - b.q[0]) / qr - (b.p[0] - b.q[0]) / qp,
                                 (b.r[1] - b.q[1]) / qr - (b.p[1] - b.q[1]) / qp};
        double yx = 0, yy = 0;
        coreConback(yx, yy, 0, 1, rows);
        EXPECT_NEAR((yx - x) * chord[1] - (yy - y) * chord[0], 0, 1e-9);
        EXPECT_GT((yx - x) * chord[0] + (yy - y) * chord[1], 0);  // from P towards R
        // Local X is at right angles to local Y.
        double xx = 0, xy = 0;
        coreConback(xx, xy, 1, 0, rows);
        EXPECT_NEAR((xx - x) * (yx - x) + (xy - y) * (yy - y), 0, 1e-9);
    }
}

TEST(Colours, HslToRgbAndBack) {
    const struct {
        double h, s, l;
        COLORREF rgb;
    } cases[] = {
        {0, 1, 0.5, RGB(255, 0, 0)},    {120, 1, 0.5, RGB(0, 255, 0)},   {240, 1, 0.5, RGB(0, 0, 255)},
        {0, 0, 1, RGB(255, 255, 255)},  {0, 0, 0, RGB(0, 0, 0)},         {60, 1, 0.5, RGB(255, 255, 0)},
        {-120, 1, 0.5, RGB(0, 0, 255)}, {0, 0, 0.5, RGB(127, 127, 127)},  // truncated, not rounded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coreHSLtoRGB(c.h, c.s, c.l), c.rgb) << c.h << " " << c.s << " " << c.l;
    }
    double h = 0, s = 0, l = 0;
    coreRGBtoHSL(RGB(0, 0, 255), h, s, l);
    EXPECT_DOUBLE_EQ(h, 240);
    EXPECT_DOUBLE_EQ(s, 1);
    EXPECT_DOUBLE_EQ(l, 0.5);
    coreRGBtoHSL(RGB(255, 0, 128), h, s, l);  // red the maximum, hue wraps below 0
    EXPECT_NEAR(h, 360 - 60 * 128 / 255.0, 1e-9);
    coreRGBtoHSL(RGB(90, 90, 90), h, s, l);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
}

TEST(Colours, OutOfRangeLightnessStaysInItsChannel) {
    EXPECT_EQ(coreHSLtoRGB(0, 0, 1.5), RGB(255, 255, 255));
    EXPECT_EQ(coreHSLtoRGB(0, 0, -1), RGB(0, 0, 0));
}

}  // namespace

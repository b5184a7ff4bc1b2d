// The plane geometry kit: intersections at the edges of their tolerances,
// tangents, clamping and the choice of a segment's end to move.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/plane_geometry.h"

namespace {

constexpr double kEps = 1e-6;

bool OnCircle(double x, double y, double cx, double cy, double r) {
    return std::fabs(cadPointDistance(x, y, cx, cy) - r) < 1e-6;
}

// A stored element record: its type at 4 and doubles from 12 on.
std::vector<std::uint8_t> Element(std::int16_t type, std::initializer_list<double> values,
                                  std::int16_t direction = 0) {
    std::vector<std::uint8_t> r(64, 0);
    std::memcpy(r.data() + 4, &type, 2);
    int at = 12;
    for (double v : values) {
        std::memcpy(r.data() + at, &v, 8);
        at += 8;
    }
    std::memcpy(r.data() + 60, &direction, 2);
    return r;
}

TEST(IntersectLineCircle, CountsPointsByTheCentresDistanceWithATangencyBandOfTenEitherSide) {
    // Circle of radius 100 about (1000, 500); the line runs at a distance d
    // from the centre, steep (solved for y) or flat (solved for x).
    struct Case {
        double d;
        int count;
    };
    const Case cases[] = {{0, 2}, {50, 2}, {89.9, 2}, {90.1, 1}, {100, 1}, {109.9, 1}, {110.1, 0}, {500, 0}};
    const double cx = 1000, cy = 500, r = 100;
    for (const double angle : {0.0, 0.1, 1.0, 1.5, 2.5}) {  // directions of the normal, radians
        const double a = std::cos(angle), b = std::sin(angle);
        for (const Case& c : cases) {
            double x1, y1, x2, y2;
            const int n = cadIntersectLineCircle(a, b, a * cx + b * cy + c.d, cx, cy, r, x1, y1, x2, y2);
            ASSERT_EQ(n, c.count) << "d " << c.d << " angle " << angle;
            if (n == 2) {
                EXPECT_TRUE(OnCircle(x1, y1, cx, cy, r)) << c.d << " " << angle;
                EXPECT_TRUE(OnCircle(x2, y2, cx, cy, r)) << c.d << " " << angle;
                EXPECT_NEAR(a * x1 + b * y1, a * cx + b * cy + c.d, kEps);
                EXPECT_NEAR(a * x2 + b * y2, a * cx + b * cy + c.d, kEps);
                EXPECT_GT(cadPointDistance(x1, y1, x2, y2), 1.0);
            } else if (n == 1) {
                // The foot of the perpendicular from the centre.
                EXPECT_NEAR(x1, cx + a * c.d, kEps);
                EXPECT_NEAR(y1, cy + b * c.d, kEps);
                EXPECT_EQ(x2, kNoPoint);
            } else {
                EXPECT_EQ(x1, kNoPoint);
                EXPECT_EQ(y2, kNoPoint);
            }
        }
    }
}

TEST(IntersectCircles, ApartNestedConcentricTouchingAndCrossing) {
    struct Case {
        const char* what;
        double cx2, cy2, r1, r2;
        int count;
        double x, y;  // the touch point when one
    };
    const Case cases[] = {
        {"apart by more than 100", 2101, 0, 1000, 1000, 0, 0, 0},
        {"within 100 of touching outside", 2050, 0, 1000, 1000, 1, 1000, 0},
        {"touching exactly", 0, 2000, 1000, 1000, 1, 0, 1000},
        {"crossing", 1500, 0, 1000, 1000, 2, 0, 0},
        {"small one inside, far from the rim", 200, 0, 1000, 300, 0, 0, 0},
        {"concentric", 50, 0, 1000, 1010, 0, 0, 0},
        // Circle 2 (radius 500) almost touches circle 1 inside: the point of
        // circle 2 on the side away from centre 1.
        {"touching inside", 480, 0, 1000, 500, 1, 980, 0},
        // Circle 1 inside circle 2: the point of circle 1 away from centre 2.
        {"first inside the second", 480, 0, 500, 1000, 1, -500, 0},
    };
    for (const Case& c : cases) {
        double x1, y1, x2, y2;
        const int n = cadIntersectCircles(0, 0, c.r1, c.cx2, c.cy2, c.r2, x1, y1, x2, y2);
        ASSERT_EQ(n, c.count) << c.what;
        if (n == 1) {
            EXPECT_NEAR(x1, c.x, kEps) << c.what;
            EXPECT_NEAR(y1, c.y, kEps) << c.what;
            EXPECT_EQ(x2, x1);
            EXPECT_EQ(y2, y1);
        } else if (n == 2) {
            for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
                EXPECT_TRUE(OnCircle(x, y, 0, 0, c.r1)) << c.what;
                EXPECT_TRUE(OnCircle(x, y, c.cx2, c.cy2, c.r2)) << c.what;
            }
            EXPECT_GT(std::fabs(y1 - y2), 1.0);
        } else {
            EXPECT_EQ(x1, kNoPoint) << c.what;
        }
    }
}

TEST(IntersectSegments, AcceptsCrossingsUpToTenBeyondAnEndOnceTheBoxesOverlap) {
    struct Case {
        const char* what;
        double x3, y3, x4, y4;
        int count;
        double x, y;
    };
    // The first segment is (0, 0)-(100, 0).
    const Case cases[] = {
        {"crossing inside", 50, -50, 50, 50, 1, 50, 0},
        {"crossing 9 beyond the end", 99, -1, 199, 9, 1, 109, 0},
        {"crossing 11 beyond the end", 99, -1, 399, 24, 0, 0, 0},
        {"boxes apart though the lines would meet near", 50, 5, 50, 100, 0, 0, 0},
        {"parallel", 0, 0, 100, 0.0000001, 0, 0, 0},
        {"steep second segment tested along y", 30, -100, 40, 100, 1, 35, 0},
    };
    for (const Case& c : cases) {
        double x = 0, y = 0;
        ASSERT_EQ(cadIntersectSegments(0, 0, 100, 0, c.x3, c.y3, c.x4, c.y4, x, y), c.count) << c.what;
        if (c.count == 1) {
            EXPECT_NEAR(x, c.x, kEps) << c.what;
            EXPECT_NEAR(y, c.y, kEps) << c.what;
        } else {
            EXPECT_EQ(x, kNoPoint) << c.what;
        }
    }
}

TEST(IntersectLineArc, KeepsPointsStrictlyWithinTheSegmentAndInsideTheSweep) {
    // Quarter circle of radius 100 about the origin from 0 to 90 degrees, and
    // the same ends run clockwise (the other three quarters).
    const tGeomArc ccw{100, 0, 0, 0, 0, 100, 0};
    const tGeomArc cw{100, 0, 0, 0, 0, 100, 1};
    const tGeomArc full{100, 0, 0, 0, 100, 5, 0};  // ends closer than 10
    const double h = std::sqrt(100.0 * 100 - 50 * 50);
    struct Case {
        const char* what;
        tGeomArc arc;
        double x1, y1, x2, y2;
        int count;
        double px, py;  // the first kept point
    };
    const Case cases[] = {
        {"line y=50 across, counter-clockwise quarter", ccw, -200, 50, 200, 50, 1, h, 50},
        {"line y=50 across, clockwise three quarters", cw, -200, 50, 200, 50, 1, -h, 50},
        {"line y=50 across, full circle", full, -200, 50, 200, 50, 2, h, 50},
        {"segment ends short of the circle", ccw, -200, 50, 80, 50, 0, 0, 0},
        {"segment from the left half only", full, -200, 50, 0, 50, 1, -h, 50},
        {"steep segment tested along y", ccw, 50, -200, 50, 200, 1, 50, h},
        {"misses the circle", ccw, -200, 150, 200, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double px1, py1, px2, py2;
        const int n = cadIntersectLineArc(c.x1, c.y1, c.x2, c.y2, c.arc, px1, py1, px2, py2);
        ASSERT_EQ(n, c.count) << c.what;
        if (n >= 1) {
            EXPECT_NEAR(std::fabs(px1), std::fabs(c.px), kEps) << c.what;
            if (n == 1) {
                EXPECT_NEAR(px1, c.px, kEps) << c.what;
                EXPECT_NEAR(py1, c.py, kEps) << c.what;
                EXPECT_EQ(px2, kNoPoint) << c.what;
            }
        } else {
            EXPECT_EQ(px1, kNoPoint) << c.what;
        }
    }
}

TEST(IntersectArcs, KeepsPointsInsideBothSweepsAndCountsATouchOnce) {
    const tGeomArc upper{1000, 0, 0, 0, -1000, 0, 0};         // upper half about the origin
    const tGeomArc secondUpper{2500, 0, 1500, 0, 500, 0, 0};  // upper half about (1500, 0)
    const tGeomArc secondLower{2500, 0, 1500, 0, 500, 0, 1};  // the same ends run clockwise: lower half
    const tGeomArc touching{3000, 0, 2000, 0, 1000, 0, 0};    // touches the first at (1000, 0)
    double x1, y1, x2, y2;
    EXPECT_EQ(cadIntersectArcs(upper, secondUpper, x1, y1, x2, y2), 1);
    EXPECT_NEAR(x1, 750, kEps);
    EXPECT_GT(y1, 0);
    EXPECT_EQ(x2, kNoPoint);
    EXPECT_EQ(cadIntersectArcs(upper, secondLower, x1, y1, x2, y2), 0);
    EXPECT_EQ(cadIntersectArcs(upper, touching, x1, y1, x2, y2), 1);
    EXPECT_NEAR(x1, 1000, kEps);
    EXPECT_NEAR(y1, 0, kEps);
}

TEST(ClampToSegment, PointsBeyondAnEndGoToTheNearerEnd) {
    struct Case {
        double x, y, ex, ey;
    };
    const Case cases[] = {{50, 0, 50, 0}, {0, 0, 0, 0}, {100, 0, 100, 0}, {-3, 0, 0, 0}, {140, 0, 100, 0}};
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        cadClampToSegment(0, 0, 100, 0, x, y);
        EXPECT_EQ(x, c.ex) << c.x;
        EXPECT_EQ(y, c.ey) << c.x;
    }
    const auto line = Element(3, {0, 0, 100, 0});
    double x = 140, y = 0;
    cadClampToSegment(line.data(), x, y);
    EXPECT_EQ(x, 100);
    double px = 7, py = 9;
    cadClampToSegment(5, 5, 5, 5, px, py);  // no length: the point stays
    EXPECT_EQ(px, 7);
}

TEST(ClampToArc, PointsOutsideTheSweepGoToTheEndNearerByAngle) {
    const double r = 100;
    auto at = [&](double degrees, double& x, double& y) {
        x = r * std::cos(degrees * M_PI / 180);
        y = r * std::sin(degrees * M_PI / 180);
    };
    struct Case {
        std::int16_t direction;
        double degrees;
        double ex, ey;  // expected
    };
    const double s45x = r * std::cos(M_PI / 4);
    const Case cases[] = {
        {0, 45, s45x, s45x},  // inside: stays
        {0, 91, 0, 100},      // just beyond the end: the end, not the start
        {0, 350, 100, 0},     // before the start
        {0, 200, 0, 100},     // 110 from the end, 160 from the start
        {1, 45, 0, 100},    // clockwise from 0 to 90 covers 90..360: 45 lies outside, as far from either end
        {1, 180, -100, 0},  // inside the clockwise arc: stays
    };
    for (const Case& c : cases) {
        const tGeomArc arc{100, 0, 0, 0, 0, 100, c.direction};
        double x, y;
        at(c.degrees, x, y);
        cadClampToArc(arc, x, y);
        EXPECT_NEAR(x, c.ex, kEps) << c.direction << " " << c.degrees;
        EXPECT_NEAR(y, c.ey, kEps) << c.direction << " " << c.degrees;
    }
    const auto element = Element(4, {100, 0, 0, 0, 0, 100});
    double x = 0, y = -100;  // 270: 90 from the start, 180 from the end
    cadClampToArc(element.data(), x, y);
    EXPECT_NEAR(x, 100, kEps);
    EXPECT_NEAR(y, 0, kEps);
}

TEST(TangentFromPoint, TouchesNearerTheReferenceOnTheCircleAndRefusesInside) {
    double tx, ty, a, b, c;
    // From (200, 0) to the circle of radius 100 about the origin: at +-60 degrees.
    ASSERT_EQ(cadTangentFromPoint(200, 0, 0, 100, 0, 0, 100, tx, ty, a, b, c), 0);
    EXPECT_NEAR(tx, 50, kEps);
    EXPECT_NEAR(ty, std::sqrt(3.0) * 50, kEps);
    ASSERT_EQ(cadTangentFromPoint(200, 0, 0, -100, 0, 0, 100, tx, ty, a, b, c), 0);
    EXPECT_NEAR(ty, -std::sqrt(3.0) * 50, kEps);
    // The line passes through the point and the touching point, square to the radius.
    EXPECT_NEAR(a * 200, c, kEps);
    EXPECT_NEAR(a * tx + b * ty, c, kEps);
    EXPECT_NEAR(a * tx + b * ty - c, 0, kEps);
    EXPECT_NEAR(std::fabs(a * 0 + b * 0 - c), 100, kEps);
    // A point within 10 of the circle: the tangent where it touches.
    ASSERT_EQ(cadTangentFromPoint(0, 105, 0, 0, 0, 0, 100, tx, ty, a, b, c), 0);
    EXPECT_NEAR(tx, 0, kEps);
    EXPECT_NEAR(ty, 100, kEps);
    EXPECT_NEAR(a, 0, kEps);
    EXPECT_NEAR(b, 1, kEps);
    EXPECT_NEAR(c, 100, kEps);
    EXPECT_EQ(cadTangentFromPoint(0, 50, 0, 0, 0, 0, 100, tx, ty, a, b, c), -1);
}

TEST(CommonTangent, PicksTheOuterOrInnerTangentNearestTheReferences) {
    struct Case {
        const char* what;
        double rx1, ry1, rx2, ry2;
        double t1x, t1y, t2x, t2y;
    };
    // Circles of radius 100 about (0, 0) and (1000, 0).
    const double v = std::asin(0.2), ix = 100 * std::sin(v), iy = 100 * std::cos(v);
    const Case cases[] = {
        {"outer above", 0, 150, 1000, 150, 0, 100, 1000, 100},
        {"outer below", 0, -150, 1000, -150, 0, -100, 1000, -100},
        {"inner, up then down", 30, 110, 970, -110, ix, iy, 1000 - ix, -iy},
    };
    for (const Case& c : cases) {
        double t1x, t1y, t2x, t2y;
        ASSERT_EQ(cadCommonTangent(c.rx1, c.ry1, c.rx2, c.ry2, 0, 0, 100, 1000, 0, 100, t1x, t1y, t2x, t2y),
                  0);
        EXPECT_NEAR(t1x, c.t1x, kEps) << c.what;
        EXPECT_NEAR(t1y, c.t1y, kEps) << c.what;
        EXPECT_NEAR(t2x, c.t2x, kEps) << c.what;
        EXPECT_NEAR(t2y, c.t2y, kEps) << c.what;
    }
    // Unequal circles: each radius stands square to the tangent.
    double t1x, t1y, t2x, t2y;
    ASSERT_EQ(cadCommonTangent(0, 200, 1000, 400, 0, 0, 100, 1000, 0, 300, t1x, t1y, t2x, t2y), 0);
    EXPECT_TRUE(OnCircle(t1x, t1y, 0, 0, 100));
    EXPECT_TRUE(OnCircle(t2x, t2y, 1000, 0, 300));
    const double dx = t2x - t1x, dy = t2y - t1y;
    EXPECT_NEAR(dx * t1x + dy * t1y, 0, 1e-6 * std::hypot(dx, dy) * 100);
    EXPECT_NEAR(dx * (t2x - 1000) + dy * t2y, 0, 1e-6 * std::hypot(dx, dy) * 300);
    // Nested and concentric circles have none.
    EXPECT_EQ(cadCommonTangent(0, 0, 0, 0, 0, 0, 1000, 100, 0, 100, t1x, t1y, t2x, t2y), -1);
    EXPECT_EQ(cadCommonTangent(0, 0, 0, 0, 0, 0, 100, 5, 0, 100, t1x, t1y, t2x, t2y), -1);
}

TEST(PerpendicularAndProjection, FootOnTheLineAndPointOntoTheCircle) {
    double x = 30, y = 70;
    EXPECT_EQ(cadPerpendicularFoot(0, 1, 10, x, y), 1);  // y = 10
    EXPECT_NEAR(x, 30, kEps);
    EXPECT_NEAR(y, 10, kEps);
    double a, b, c;
    cadLineEquation(0, 0, 100, 100, a, b, c);
    double fx, fy;
    cadPerpendicularIntersect(a, b, c, 100, 0, 123, fx, fy);
    EXPECT_NEAR(fx, 50, kEps);
    EXPECT_NEAR(fy, 50, kEps);
    double pa, pb;
    cadPerpendicular(1, 0, pa, pb);  // the upright line's direction keeps b >= 0
    EXPECT_EQ(pb, 1);
    cadPerpendicular(0.6, 0.8, pa, pb);
    EXPECT_DOUBLE_EQ(pa, 0.8);
    EXPECT_DOUBLE_EQ(pb, -0.6);
    x = 30, y = 40;
    cadProjectToCircle(0, 0, 100, x, y);
    EXPECT_NEAR(x, 60, kEps);
    EXPECT_NEAR(y, 80, kEps);
    x = 5, y = 5;
    cadProjectToCircle(5, 5, 10, x, y);  // at the centre: still a point of the circle
    EXPECT_TRUE(OnCircle(x, y, 5, 5, 10));
}

TEST(ElementLineEquation, ReadsALineElementAndGivesTheXAxisForOthers) {
    double a, b, c;
    const auto line = Element(3, {0, 0, 0, 10});
    cadElementLineEquation(line.data(), a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    const auto flat = Element(3, {10, 5, 0, 5});
    cadElementLineEquation(flat.data(), a, b, c);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 5);
    const auto arc = Element(4, {10, 5, 0, 5, 0, 15});
    cadElementLineEquation(arc.data(), a, b, c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
}

TEST(SegmentsCollinear, ParallelDirectionsAfterTakingWholeCoordinates) {
    EXPECT_EQ(cadSegmentsCollinear(0, 0, 10, 10, 5, 0, 25, 20), 1);
    EXPECT_EQ(cadSegmentsCollinear(0, 0, 10, 10, 5, 0, 25, 21), 0);
    EXPECT_EQ(cadSegmentsCollinear(0, 0, 10, 0, 0, 3, 10, 3.9), 1);  // 3.9 is taken as 3
    EXPECT_EQ(cadSegmentsCollinear(0, 0, 10, 0, 10, 0, 0, 0), 1);    // reversed
}

TEST(MoveSegmentEnd, ReplacesTheEndAtTheCornerOrTheOneThePickDoesNotLieBeyond) {
    struct Case {
        const char* what;
        double kx, ky, cx, cy, x1, y1, x2, y2;
        bool first;  // P1 replaced
    };
    const Case cases[] = {
        {"first end at the corner", 0, 0, 1000, 0, 1050, 20, 5000, 0, true},
        {"second end at the corner", 0, 0, 5000, 0, 1000, 0, 5050, 0, false},
        {"both ends left of the corner, second nearer", 0, 0, 9000, 0, 1000, 0, 5000, 0, false},
        {"both ends right of the corner, first nearer", 0, 0, -9000, 0, 1000, 0, 5000, 0, true},
        {"corner between, pick towards the second end", 4000, 0, 3000, 0, 1000, 0, 5000, 0, true},
        {"corner between, pick towards the first end", 2000, 0, 3000, 0, 1000, 0, 5000, 0, false},
        {"upright: compared along y", 0, 4000, 0, 3000, 0, 1000, 0, 5000, true},
    };
    for (const Case& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        cadMoveSegmentEnd(c.kx, c.ky, c.cx, c.cy, x1, y1, x2, y2, -1, -2);
        if (c.first) {
            EXPECT_TRUE(x1 == -1 && y1 == -2 && x2 == c.x2 && y2 == c.y2) << c.what;
        } else {
            EXPECT_TRUE(x2 == -1 && y2 == -2 && x1 == c.x1 && y1 == c.y1) << c.what;
        }
    }
}

TEST(MoveSegmentEndByAngle, CutsBackTheEndAcrossTheCornerFromThePick) {
    // A horizontal segment from (-5000, 0) to (5000, 0) crossed at the origin
    // by an upright element running up from the corner. The pick's side
    // relative to the other element decides which end is cut back.
    struct Case {
        const char* what;
        double kx, ky;
        double ox1, oy1, ox2, oy2;
        bool first;
    };
    const Case cases[] = {
        {"pick on the right, other element up", 3000, 100, 0, 0, 0, 5000, true},
        {"pick on the left, other element up", -3000, 100, 0, 0, 0, 5000, false},
        {"pick on the right, other element down, far end given first", 3000, -100, 0, -5000, 0, 0, true},
        {"pick on the left, other element down", -3000, -100, 0, 0, 0, -5000, false},
    };
    for (const Case& c : cases) {
        double x1 = -5000, y1 = 0, x2 = 5000, y2 = 0;
        cadMoveSegmentEndByAngle(c.kx, c.ky, 0, 0, x1, y1, x2, y2, 7, 7, c.ox1, c.oy1, c.ox2, c.oy2);
        if (c.first)
            EXPECT_TRUE(x1 == 7 && x2 == 5000) << c.what;
        else
            EXPECT_TRUE(x2 == 7 && x1 == -5000) << c.what;
    }
    // An end within 1000 of the corner: the nearer end goes.
    double x1 = -500, y1 = 0, x2 = 5000, y2 = 0;
    cadMoveSegmentEndByAngle(3000, 100, 0, 0, x1, y1, x2, y2, 7, 7, 0, 0, 0, 5000);
    EXPECT_EQ(x1, 7);
    EXPECT_EQ(x2, 5000);
}

}  // namespace

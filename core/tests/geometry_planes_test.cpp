/*
 * Checks how planes a*x + b*y + c*z + d = 0 are built, normalised and compared. Refusals are told
 * by return codes: 24 when two of the points coincide, 25 when no usable normal exists. The
 * comparisons get normals of various lengths and signs, since neither may affect the answer.
 */
#include "core/geometry_planes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Planes, ThroughThreePoints) {
    PLANEEQ_record plane{9, 9, 9, 9};
    ASSERT_EQ(tg_planeeq_3p({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, plane), 0);
    EXPECT_EQ(plane.a, 0);
    EXPECT_EQ(plane.b, 0);
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1), which fixes the side the normal points to for this order
    // of points.
    EXPECT_EQ(plane.c, 1);
    EXPECT_EQ(plane.d, 0);

    // An oblique plane with its normal along (-8, -18, -15); only the fit of the three points is
    // asked, within rounding.
    const PNT_3D_record p1{1, 2, 3}, p2{4, -1, 5}, p3{-2, 0, 7};
    ASSERT_EQ(tg_planeeq_3p(p1, p2, p3, plane), 0);
    for (const PNT_3D_record& p : {p1, p2, p3}) {
        EXPECT_NEAR(plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d, 0, 1e-12);
    }

    EXPECT_EQ(tg_planeeq_3p({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, plane), 25);
    // These three calls let each pair coincide in turn: first and third, first and second, second
    // and third.
    EXPECT_EQ(tg_planeeq_3p({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, plane), 24);
    EXPECT_EQ(tg_planeeq_3p({0, 0, 0}, {1e-13, 0, 0}, {0, 1, 0}, plane), 24);
    EXPECT_EQ(tg_planeeq_3p({0, 0, 0}, {1, 0, 0}, {1, 0, 1e-13}, plane), 24);
}

TEST(Planes, Normalising) {
    PLANEEQ_record plane{0, 0, 2, -4};
    EXPECT_EQ(tg_normalizeplane(plane), 0);
    EXPECT_EQ(plane.c, 1);
    // d is divided by the normal's length 2 along with c, so the plane stays z = 2.
    EXPECT_EQ(plane.d, -2);
    PLANEEQ_record flat{0, 0, 0, 5};
    EXPECT_EQ(tg_normalizeplane(flat), 25);
    EXPECT_EQ(flat.d, 5);
}

// Normals are parallel when their components are in proportion, whatever d is: 2/1 and 4/2 match,
// 6.1/3 does not. A zero component gives no ratio, so it must be zero in both planes.
TEST(Planes, Parallelism) {
    const struct {
        PLANEEQ_record a, b;
        int parallel;
    } cases[] = {
        {{0, 0, 1, 0}, {0, 0, -3, 7}, 1},  {{1, 0, 1, 0}, {1, 1, 1, 0}, 0}, {{1, 2, 3, 0}, {2, 4, 6, 9}, 1},
        {{1, 2, 3, 0}, {2, 4, 6.1, 9}, 0}, {{0, 2, 3, 0}, {0, 4, 6, 1}, 1},  // a zero in both
        {{0, 2, 3, 0}, {0, 4, 5, 1}, 0},   {{1, 0, 3, 0}, {2, 0, 6, 1}, 1}, {{1, 2, 0, 0}, {-1, -2, 0, 1}, 1},
        {{1, 2, 0, 0}, {1, 0, 0, 1}, 0},  // zero patterns differ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tg_parallelplanes(c.a, c.b), c.parallel)
            << c.a.a << c.a.b << c.a.c << " " << c.b.a << c.b.b << c.b.c;
    }
}

TEST(Planes, AngleBetweenPlanes) {
    // The first argument of tg_angletwoplanes picks the result: 0 degrees, 1 radians, 2 the
    // cosine. The normals of z0 and tilted have a cosine of -0.707, but 45 degrees and +0.707 are
    // expected, so the sign is dropped.
    const PLANEEQ_record z0{0, 0, 1, 0}, x0{3, 0, 0, 1}, tilted{1, 0, -1, 0}, parallel{0, 0, -2, 5};
    EXPECT_EQ(tg_angletwoplanes(0, z0, x0), 90);
    EXPECT_EQ(tg_angletwoplanes(1, z0, x0), M_PI / 2);
    EXPECT_EQ(tg_angletwoplanes(2, z0, x0), 0);
    EXPECT_NEAR(tg_angletwoplanes(0, z0, tilted), 45, 1e-9);
    EXPECT_NEAR(tg_angletwoplanes(1, z0, tilted), M_PI / 4, 1e-12);
    EXPECT_NEAR(tg_angletwoplanes(2, z0, tilted), std::sqrt(0.5), 1e-12);
    EXPECT_EQ(tg_angletwoplanes(0, z0, parallel), 0);
    EXPECT_EQ(tg_angletwoplanes(2, z0, parallel), 1);
    // The 0 returned here is also the answer for parallel planes, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(tg_angletwoplanes(0, z0, {0, 0, 0, 1}), 0);  // cannot be normalised
    // Nearly parallel normals: the cosine may round above 1, the angle stays a number.
    const PLANEEQ_record almost{1e-9, 0, 1, 0};
    EXPECT_FALSE(std::isnan(tg_angletwoplanes(1, z0, almost)));
}

}  // namespace

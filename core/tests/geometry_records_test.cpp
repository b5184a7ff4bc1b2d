/*
 * Checks the tolerance helpers and the small functions that create, fill and read geometry
 * records. Two kinds of tolerance appear: tg_rmax and tg_rmin use one that grows with the second
 * argument, while snapping to zero and comparing points use a fixed 1e-12. The record tests pin
 * which argument lands in which field, as the order of arguments is not always that of the fields.
 */
#include "core/geometry_records.h"

#include <gtest/gtest.h>

#include "core/geometry_numeric.h"

namespace {

// The two arguments are not interchangeable: within the tolerance of b the result is b, even where
// a is the larger, as with 1e9 + 1e-4 against 1e9. The figures noted in the rows agree with 1e-12
// * (1 + |b|), which is 6e-12 for 5 and about 1e-3 for 1e9.
TEST(GeometryTolerance, RminRmaxLetTheSecondArgumentWinWithinTolerance) {
    struct Case {
        double a, b, max, min;
    };
    const Case cases[] = {
        {5.0, 5.0 + 1e-13, 5.0 + 1e-13, 5.0 + 1e-13},  // within tol(b): b wins both ways
        {5.0 - 1e-13, 5.0, 5.0, 5.0},
        {5.0 + 1e-10, 5.0, 5.0 + 1e-10, 5.0},  // beyond tol(5) = 6e-12
        {-3.0, 2.0, 2.0, -3.0},
        // tol(1e9) is about 1e-3: the tolerance grows with the reference.
        {1e9 + 1e-2, 1e9, 1e9 + 1e-2, 1e9},
        {1e9 + 1e-4, 1e9, 1e9, 1e9},
        {1e9 - 1e-4, 1e9, 1e9, 1e9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tg_rmax(c.a, c.b), c.max) << c.a << " " << c.b;
        EXPECT_EQ(tg_rmin(c.a, c.b), c.min) << c.a << " " << c.b;
    }
}

TEST(GeometryTolerance, SetToZeroSnapsOnlyUpToTheAbsoluteTolerance) {
    // The limit itself still snaps: 1e-12 becomes 0, while 1.1e-12 is kept unchanged.
    const struct {
        double in, out;
    } cases[] = {{1e-12, 0.0},         {-1e-12, 0.0}, {1.1e-12, 1.1e-12},
                 {-1.1e-12, -1.1e-12}, {1e-17, 0.0},  {3.0, 3.0}};
    for (const auto& c : cases) {
        double v = c.in;
        tg_settozero(&v);
        EXPECT_EQ(v, c.out) << c.in;
    }
    PNT_3D_record p{1e-13, 2.0, -5e-13};
    tg_set_zeropnt_3d(&p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 2.0);
    EXPECT_EQ(p.z, 0.0);
}

// Each coordinate is compared by itself: (1e-12, -1e-12) is the same point as the origin although
// it lies 1.4e-12 away. At 1e9 a gap of 1e-6 still separates two points, because the limit does
// not grow with the coordinates.
TEST(GeometryTolerance, SamePointIsAnAbsoluteTest) {
    const struct {
        PNT_2D_record a, b;
        int same;
    } cases[] = {
        {{0, 0}, {1e-12, -1e-12}, 1},
        {{0, 0}, {2e-12, 0}, 0},
        {{1e9, 0}, {1e9 + 1e-6, 0}, 0},
        {{-4, 7}, {-4, 7}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tg_samepnt(&c.a, &c.b), c.same);
        EXPECT_EQ(tg_samepnt(c.a.x, c.a.y, c.b.x, c.b.y), c.same);
    }
}

TEST(GeometryTolerance, InverseAndDegrees) {
    // Values within the tolerance of zero give 0 in place of a huge reciprocal, so a caller has to
    // allow for that result.
    EXPECT_EQ(tg_inverse(1e-13), 0.0);
    EXPECT_EQ(tg_inverse(-1e-12), 0.0);
    EXPECT_EQ(tg_inverse(2.0), 0.5);
    // An exact match on the constant with ten decimals: a factor computed from pi,
    // 57.29577951308..., would fail here.
    EXPECT_EQ(tg_degrees(1.0), 57.2957795131);
    EXPECT_EQ(tg_sumsqrdparms(3.0, -4.0), 25.0);
}

TEST(GeometryRecords, CreatedRecordsAreZeroedAndFreedByCore) {
    POLY_2D_record* vertex = tg_create_poly_2d();
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->number, 0);
    EXPECT_EQ(vertex->x, 0.0);
    EXPECT_EQ(vertex->y, 0.0);
    tg_purge_poly_2d(vertex);
    // Null is accepted by both freeing functions, so callers need no check of their own.
    tg_purge_poly_2d(nullptr);

    TRIAG_3D_record* triangle = tg_create_triag_3d();
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->third.z, 0.0);
    tg_delete_triag_3d(triangle);
    tg_delete_triag_3d(nullptr);
}

TEST(GeometryRecords, ParametricLineAccessorsInterleaveTheFields) {
    PM_LINE_2D_record line{};
    // The setter takes x0, dx, y0, dy, but the fields run x0, y0, dx, dy. The same four numbers in
    // braces would put 3 into dx, where the setter puts 2.
    tg_set_ple(1, 2, 3, 4, &line);
    EXPECT_EQ(line.x0, 1);
    EXPECT_EQ(line.y0, 3);
    EXPECT_EQ(line.dx, 2);
    EXPECT_EQ(line.dy, 4);
    double v[4]{};
    tg_get_ple(&v[0], &v[1], &v[2], &v[3], &line);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], 4);

    PM_LINE_3D_record space{};
    tg_set_ple_3d(1, 2, 3, 4, 5, 6, &space);
    EXPECT_EQ(space.x0, 1);
    EXPECT_EQ(space.y0, 3);
    EXPECT_EQ(space.z0, 5);
    EXPECT_EQ(space.dz, 6);
    double w[6]{};
    tg_get_ple_3d(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &space);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w[i], i + 1);
    }
}

TEST(GeometryRecords, RectangleSetterStoresCornersUnnormalised) {
    RECT_2D_record rect{};
    // The corners stay as given. tg_in_rectangle finds no point inside such a rectangle, so
    // putting them in order is up to the caller.
    tg_set_rect_2d(5, 5, 0, 0, &rect);
    EXPECT_EQ(rect.minCorner.x, 5);
    EXPECT_EQ(rect.maxCorner.y, 0);
    double v[4]{};
    tg_get_rect_2d(&v[0], &v[1], &v[2], &v[3], &rect);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[3], 0);
}

TEST(GeometryRecords, VertexAccessorsKeepTheNumber) {
    POLY_3D_record vertex{};
    tg_set_poly_3d(1.5, -2.5, 7, 42, &vertex);
    double x = 0, y = 0, z = 0;
    int number = 0;
    // Written by one family of names and read by the other, so both must agree on the record; the
    // plan vertex below does the same the other way round.
    tg_get_polypnt_3d(&x, &y, &z, &number, &vertex);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(z, 7);
    POLY_2D_record plan{};
    tg_set_polypnt_2d(3, 4, -1, &plan);
    tg_get_poly_2d(&x, &y, &number, &plan);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(number, -1);
}

TEST(ExtentsRectangle, DefaultIsZeroAndSizesIgnoreTheOrderOfEachPair) {
    const RRect none;
    EXPECT_EQ(none.maxY, 0);
    EXPECT_EQ(none.minY, 0);
    EXPECT_EQ(none.minX, 0);
    EXPECT_EQ(none.maxX, 0);
    const RRect ordered{20, 10, 100, 250};  // max y, min y, min x, max x
    // The pairs are reversed, yet |10 - 20| = 10 and |100 - 250| = 150 are the same sizes as
    // before.
    const RRect swapped{10, 20, 250, 100};
    for (const RRect& r : {ordered, swapped}) {
        EXPECT_EQ(r.SizeY(), 10);
        EXPECT_EQ(r.SizeX(), 150);
    }
}

}  // namespace

// The interpolation plane through three points: heights on tilted planes
// worked out by hand, and CGAL's plane through the same points.

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Gmpq.h>
#include <CGAL/Simple_cartesian.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "terrain/point_edit.h"

namespace {

using PlaneKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using ExactPlaneKernel = CGAL::Simple_cartesian<CGAL::Gmpq>;

double PlaneHeight(double a, double b, double c, double x, double y) {
    return a * x + b * y + c;
}

}  // namespace

// z = -0.02 x + 0.05 y + 100 and z = 0.04 x - 0.03 y - 20: slopes of both
// signs, steeper across than up on one, up than across on the other; the
// points also in the other turning order.
TEST(PointEditPlane, HeightsOnTiltedPlanesAreTheHandWorkedOnes) {
    const struct {
        const char* what;
        PNT_3D_record points[3];
        double x, y, z;  // a point of the plane
    } cases[] = {
        {"anticlockwise", {{2000, 1000, 110}, {2100, 1010, 108.5}, {2050, 1100, 114}}, 2030, 1040, 111.4},
        {"clockwise", {{2050, 1100, 114}, {2100, 1010, 108.5}, {2000, 1000, 110}}, 2030, 1040, 111.4},
        {"negative coordinates",
         {{-500, -300, -31}, {-420, -310, -27.5}, {-480, -200, -33.2}},
         -450,
         -250,
         -30.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double a = 0, b = 0, k = 0;
        ASSERT_EQ(terrainPlaneFromPoints(c.points, a, b, k), 1);
        EXPECT_NEAR(PlaneHeight(a, b, k, c.x, c.y), c.z, 1e-9);
        for (const PNT_3D_record& p : c.points)
            EXPECT_NEAR(PlaneHeight(a, b, k, p.x, p.y), p.z, 1e-9);
    }
}

TEST(PointEditPlane, PointsOnOneLineInPlanGiveNoPlaneAndLeaveTheCoefficients) {
    const PNT_3D_record cases[][3] = {
        {{2000, 1000, 5}, {2010, 1020, 9}, {2030, 1060, 1}},  // one line
        {{2000, 1000, 5}, {2000, 1000, 9}, {2030, 1060, 1}},  // two alike
        {{-10, 7, 1}, {-10, 7, 2}, {-10, 7, 3}},              // one spot
    };
    for (const auto& points : cases) {
        double a = 1.5, b = -2.5, c = 3.5;
        EXPECT_EQ(terrainPlaneFromPoints(points, a, b, c), 0);
        EXPECT_EQ(a, 1.5);
        EXPECT_EQ(b, -2.5);
        EXPECT_EQ(c, 3.5);
    }
}

TEST(PointEditPlane, HeightsMatchCgalsPlaneThroughTheSamePoints) {
    const PNT_3D_record triangles[][3] = {
        {{2871.25, -1204.5, 37.75}, {2901.5, -1188.25, 41.125}, {2880.125, -1150.75, 29.5}},
        {{-3.5, 12.25, -4.75}, {8.125, -6.5, 2.5}, {15.75, 20.5, -9.25}},
        {{100000.5, 50000.25, 1500}, {100030.75, 50011.5, 1490.5}, {100012.25, 50040.125, 1512.25}},
    };
    const double probes[][2] = {{0.2, 0.3}, {-0.4, 1.1}, {1.5, -0.25}};
    for (const auto& t : triangles) {
        double a = 0, b = 0, c = 0;
        ASSERT_EQ(terrainPlaneFromPoints(t, a, b, c), 1);
        const PlaneKernel::Plane_3 plane(PlaneKernel::Point_3(t[0].x, t[0].y, t[0].z), PlaneKernel::Point_3(t[1].x, t[1].y, t[1].z),
                               PlaneKernel::Point_3(t[2].x, t[2].y, t[2].z));
        for (const auto& [s, u] : probes) {
            // Inside and outside the triangle, by its sides' shares.
            const double x = t[0].x + s * (t[1].x - t[0].x) + u * (t[2].x - t[0].x);
            const double y = t[0].y + s * (t[1].y - t[0].y) + u * (t[2].y - t[0].y);
            const double cgal = -(plane.a() * x + plane.b() * y + plane.d()) / plane.c();
            EXPECT_NEAR(PlaneHeight(a, b, c, x, y), cgal, 1e-6 * (1 + std::fabs(cgal)));
        }
    }
}

// At survey coordinates a plane of a small triangle keeps its millimetres:
// the heights against CGAL's plane in exact rationals through the same points.
TEST(PointEditPlane, SmallTrianglesAtSurveyCoordinatesGiveTheExactPlanesHeights) {
    const struct {
        const char* what;
        PNT_3D_record points[3];
    } cases[] = {
        {"20 cm sides", {{3700000, -40000, 100}, {3700000.2, -40000, 101}, {3700000, -39999.8, 102}}},
        {"1 m sides, turned the other way",
         {{-2851234.567, 61234.321, 12.5}, {-2851234.123, 61233.456, 13.75}, {-2851233.789, 61234.987, 11.125}}},
        {"half a metre, steep", {{6499999.5, 499999.75, 1500}, {6500000, 499999.5, 1503.5}, {6499999.75, 500000.25, 1498}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double a = 0, b = 0, k = 0;
        ASSERT_EQ(terrainPlaneFromPoints(c.points, a, b, k), 1);
        const auto& t = c.points;
        const ExactPlaneKernel::Plane_3 plane(ExactPlaneKernel::Point_3(t[0].x, t[0].y, t[0].z),
                                              ExactPlaneKernel::Point_3(t[1].x, t[1].y, t[1].z),
                                              ExactPlaneKernel::Point_3(t[2].x, t[2].y, t[2].z));
        for (const auto& [s, u] : {std::pair{1.0 / 3, 1.0 / 3}, {0.5, 0.0}, {-0.5, 1.5}}) {
            const double x = t[0].x + s * (t[1].x - t[0].x) + u * (t[2].x - t[0].x);
            const double y = t[0].y + s * (t[1].y - t[0].y) + u * (t[2].y - t[0].y);
            const CGAL::Gmpq exact = -(plane.a() * x + plane.b() * y + plane.d()) / plane.c();
            EXPECT_NEAR(PlaneHeight(a, b, k, x, y), CGAL::to_double(exact), 1e-6) << x << " " << y;
        }
    }
}

// Picks on one line in plan, as their three decimals put them, miss the line
// by the last bits of coordinates of millions; they still give no plane.
TEST(PointEditPlane, PicksOnOneLineAtSurveyCoordinatesGiveNoPlane) {
    const PNT_3D_record cases[][3] = {
        {{3700012.345, -40012.345, 1}, {3700013.345, -40010.345, 2}, {3700015.345, -40006.345, 3}},
        {{-2466341.292, -349150.826, 1}, {-2466335.255, -349167.929, 2}, {-2466329.218, -349185.032, 3}},
        {{502348.06, -134311.083, 5}, {502330.38, -134310.786, 4}, {502312.7, -134310.489, 9}},
        {{-6475060.782, -66354.316, 1}, {-6475095.194, -66387.058, 3}, {-6475077.988, -66370.687, 2}},
    };
    for (const auto& points : cases) {
        SCOPED_TRACE(points[0].x);
        double a = 1.5, b = -2.5, c = 3.5;
        EXPECT_EQ(terrainPlaneFromPoints(points, a, b, c), 0);
        EXPECT_EQ(a, 1.5);
    }
    // A millimetre off the line over 10 m is a plane.
    const PNT_3D_record thin[3] = {{3700000, -40000, 1}, {3700010, -40000, 2}, {3700005, -39999.999, 3}};
    double a = 0, b = 0, c = 0;
    ASSERT_EQ(terrainPlaneFromPoints(thin, a, b, c), 1);
    EXPECT_NEAR(PlaneHeight(a, b, c, 3700005, -39999.999), 3, 1e-6);
}

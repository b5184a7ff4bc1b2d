// The interpolation plane through three points: heights on tilted planes
// worked out by hand, and CGAL's plane through the same points.

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <gtest/gtest.h>

#include <cmath>

#include "terrain/point_edit.h"

namespace {

using PlaneKernel = CGAL::Exact_predicates_inexact_constructions_kernel;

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

// A long section over a random model beside CGAL's: the same points
// triangulated by CGAL's Delaunay triangulation, the segments between the
// bend points walked with its line walk, and every edge crossed interpolated
// at the crossing. The long section stored in the road must hold the same
// crossings, in chainage (to the millimetre the road keeps) and elevation.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "long_section_fixture.h"

namespace {

using LongKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using LongDelaunay = CGAL::Delaunay_triangulation_2<LongKernel>;
using LongPoint = LongKernel::Point_2;

struct LongCrossing {
    double chainage, elevation;
};

// Every edge of the faces the walk from a to b passes that the segment
// crosses, once each, chainage from a plus start; the heights come from
// the map of each point's (y, x) to z.
void WalkCrossings(const LongDelaunay& dt, const std::map<std::pair<double, double>, double>& heights,
                   const LongPoint& a, const LongPoint& b, double start, std::vector<LongCrossing>& out) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    std::map<std::pair<const void*, const void*>, LongCrossing> found;
    LongDelaunay::Line_face_circulator face = dt.line_walk(a, b), done = face;
    if (face == nullptr)
        return;
    do {
        if (dt.is_infinite(face))
            continue;
        for (int i = 0; i < 3; ++i) {
            auto u = face->vertex(LongDelaunay::cw(i)), v = face->vertex(LongDelaunay::ccw(i));
            const LongPoint& p = u->point();
            const LongPoint& q = v->point();
            // a + t (b - a) = p + s (q - p)
            const double rx = b.x() - a.x(), ry = b.y() - a.y(), sx = q.x() - p.x(), sy = q.y() - p.y();
            const double denominator = rx * sy - ry * sx;
            if (std::fabs(denominator) < 1e-12)
                continue;
            const double t = ((p.x() - a.x()) * sy - (p.y() - a.y()) * sx) / denominator;
            const double s = ((p.x() - a.x()) * ry - (p.y() - a.y()) * rx) / denominator;
            if (t < 0 || t > 1 || s < 0 || s > 1)
                continue;
            const double zp = heights.at({p.x(), p.y()}), zq = heights.at({q.x(), q.y()});
            const void* key1 = &*u;
            const void* key2 = &*v;
            if (key2 < key1)
                std::swap(key1, key2);
            found[{key1, key2}] = {start + t * length, zp + s * (zq - zp)};
        }
    } while (++face != done);
    for (const auto& [edge, crossing] : found)
        out.push_back(crossing);
}

class LongExtractCgal : public LongSectionTest {};

TEST_F(LongExtractCgal, ARandomModelGivesTheCrossingsOfCgalsLineWalk) {
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> along(kSiteY, kSiteY + kSiteSide), up(kSiteX, kSiteX + kSiteSide);
    std::uniform_real_distribution<double> rise(0, 5);
    std::vector<LongPoint> points;
    std::map<std::pair<double, double>, double> heights;
    for (int i = 0; i < 2000; ++i) {
        const double y = along(random), x = up(random), z = Plane(y, x) + rise(random);
        Point("R" + std::to_string(i), y, x, z, kGroundSurface);
        // Read back as stored, so that both sides work on the same numbers.
        SURVCOORD rec{};
        ASSERT_TRUE(Named("R" + std::to_string(i), rec));
        points.emplace_back(rec.y, rec.x);
        heights[{rec.y, rec.x}] = rec.z;
    }
    Triangulate();
    LongDelaunay dt(points.begin(), points.end());

    // Both directions in y and in x, well inside the hull.
    const std::vector<std::pair<double, double>> route = {
        {1030, 2040}, {1170, 2160}, {1040, 2150}, {1160, 2035}};
    std::vector<std::string> names;
    std::vector<LongCrossing> expected;
    double chainage = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
        names.push_back("BEND" + std::to_string(i + 1));
        Point(names.back(), route[i].first, route[i].second, 0, kBendSurface);
        if (i == 0)
            continue;
        const LongPoint a(route[i - 1].first, route[i - 1].second), b(route[i].first, route[i].second);
        WalkCrossings(dt, heights, a, b, chainage, expected);
        chainage += std::hypot(b.x() - a.x(), b.y() - a.y());
    }
    std::sort(expected.begin(), expected.end(),
              [](const LongCrossing& l, const LongCrossing& r) { return l.chainage < r.chainage; });
    // The road keeps chainages to the millimetre: two crossings there are one
    // record, the later one written over the first.
    std::vector<LongCrossing> kept;
    for (const LongCrossing& c : expected) {
        const LongCrossing rounded{std::floor(c.chainage * 1000 + 0.5) / 1000, c.elevation};
        if (!kept.empty() && kept.back().chainage == rounded.chainage)
            kept.back() = rounded;
        else
            kept.push_back(rounded);
    }
    expected = kept;

    AnswerByName("", names);
    uiQueueAnswer(IDYES);  // "Add section to road 1"
    Start(terrainLongSectionExtract);

    std::vector<LongCrossing> got;
    const std::vector<StoredLongPoint> stored = Stored();
    for (const StoredLongPoint& p : stored)
        if (p.kind == 6)
            got.push_back({p.chainage, p.elevation});
    // Each bend point's height from the lines is the ground of the
    // triangle holding it, whichever way its section runs.
    std::size_t bend = 0;
    for (const StoredLongPoint& p : stored) {
        if (p.kind != 5)
            continue;
        SCOPED_TRACE(p.name);
        ASSERT_LT(bend, route.size());
        const LongPoint at(route[bend].first, route[bend].second);
        ++bend;
        const LongDelaunay::Face_handle face = dt.locate(at);
        ASSERT_FALSE(dt.is_infinite(face));
        double z[3], w[3];
        for (int i = 0; i < 3; ++i) {
            const LongPoint& p0 = face->vertex(i)->point();
            const LongPoint& p1 = face->vertex(LongDelaunay::ccw(i))->point();
            const LongPoint& p2 = face->vertex(LongDelaunay::cw(i))->point();
            z[i] = heights.at({p0.x(), p0.y()});
            w[i] = CGAL::area(at, p1, p2);
        }
        EXPECT_NEAR(p.elevation, (w[0] * z[0] + w[1] * z[1] + w[2] * z[2]) / (w[0] + w[1] + w[2]), 1e-5);
    }
    EXPECT_EQ(bend, route.size());
    ASSERT_GT(expected.size(), 100u);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].chainage);
        EXPECT_NEAR(got[i].chainage, expected[i].chainage, 1e-9);
        EXPECT_NEAR(got[i].elevation, expected[i].elevation, 1e-5);  // the road keeps floats
    }
}

}  // namespace

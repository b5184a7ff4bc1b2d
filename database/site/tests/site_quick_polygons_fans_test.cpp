// Points with many lines round them whose
// directions lie near the tolerance of one another, opposite, along the
// axes, far from the origin or a few units in the last place apart: every
// side of every line gets the database tracer's polygon from the pass's
// polygons, whichever side of it came first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "points_fixture.h"
#include "site_quick_polygons.h"

namespace {

class SiteQuickPolygonsFansTest : public PointsTest {};

std::vector<unsigned> FansPolygonPoints(const CArray<unsigned>& poly) {
    std::vector<unsigned> points;
    for (INT_PTR i = 0; i < poly.GetSize(); ++i)
        points.push_back(poly[i]);
    return points;
}

struct tFansWheel {
    double x, y;                 // the hub
    std::vector<double> angles;  // of its spokes
    std::vector<double> lengths;
};

// A wheel per fan: a line from the hub to each spoke's end (the hub's own
// lines first, then lines from the ends), and a ring through the ends in
// the order of their angles, with a chord across it.
void FansAddWheel(const tFansWheel& fan, std::vector<std::pair<unsigned, unsigned>>& lines,
                  const std::function<unsigned(double, double)>& add) {
    const unsigned hub = add(fan.x, fan.y);
    std::vector<std::pair<double, unsigned>> ends;
    for (std::size_t k = 0; k < fan.angles.size(); ++k) {
        const unsigned end = add(fan.x + fan.lengths[k] * std::cos(fan.angles[k]),
                                 fan.y + fan.lengths[k] * std::sin(fan.angles[k]));
        const bool own = k < static_cast<std::size_t>(kOwnLines);
        if (dbfAddLine(own ? hub : end, own ? end : hub, 0, 0) == 1)
            lines.emplace_back(own ? hub : end, own ? end : hub);
        ends.emplace_back(std::remainder(fan.angles[k], 2 * M_PI), end);
    }
    std::sort(ends.begin(), ends.end());
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const unsigned a = ends[k].second, b = ends[(k + 1) % ends.size()].second;
        if (a != b && dbfAddLine(a, b, 0, 0) == 1)
            lines.emplace_back(a, b);
    }
    if (ends.size() > 3 && dbfAddLine(ends[0].second, ends[ends.size() / 2].second, 0, 0) == 1)
        lines.emplace_back(ends[0].second, ends[ends.size() / 2].second);
}

TEST_F(SiteQuickPolygonsFansTest, SpokesNearOneAnothersWayGetTheTracersPolygons) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> u(0, 1);
    int pointNumber = 0;
    std::vector<std::pair<unsigned, unsigned>> lines;
    const auto add = [&](double x, double y) {
        const std::string name = "F" + std::to_string(pointNumber++);
        return Add(name.c_str(), y, x, 1);
    };
    const int fans = 120;
    for (int f = 0; f < fans; ++f) {
        tFansWheel fan;
        const double far = (f % 3 == 0) ? 0 : std::pow(10.0, 2 + (f % 6));  // up to 1e7 off the origin
        fan.x = far + u(random) * 10;
        fan.y = -far + u(random) * 10;
        const int count = f % 4 == 0 ? 24 : 3 + static_cast<int>(u(random) * 21);
        for (int k = 0; k < count; ++k) {
            double angle;
            const double kind = u(random);
            if (k > 0 && kind < 0.45) {
                // Near an earlier spoke's way or its opposite: from under the
                // tolerance to past twice it.
                const double apart = std::pow(10.0, -9.2 + u(random) * 0.8) * (u(random) < 0.5 ? -1 : 1);
                angle = fan.angles[static_cast<std::size_t>(u(random) * k)] + apart +
                        (u(random) < 0.4 ? M_PI : 0);
            } else if (kind < 0.6) {
                angle = static_cast<int>(u(random) * 8) * M_PI / 4;
            } else {
                angle = u(random) * 2 * M_PI;
            }
            fan.angles.push_back(angle);
            fan.lengths.push_back(std::pow(10.0, -3 + u(random) * 5));
        }
        FansAddWheel(fan, lines, add);
    }
    std::vector<std::pair<unsigned, unsigned>> sides;
    for (auto [a, b] : lines) {
        sides.emplace_back(a, b);
        sides.emplace_back(b, a);
    }
    int closed = 0;
    for (int order = 0; order < 2; ++order) {
        if (order == 1)
            std::reverse(sides.begin(), sides.end());
        tSiteQuickPolygons polygons;
        for (auto [a, b] : sides) {
            CArray<unsigned> traced;
            unsigned status = kPolyDeadEnd;
            dbfOldFindPoly(a, b, traced, status, 0, 0);
            const CArray<unsigned>* answer = polygons.Closed(a, b);
            const bool same = (answer != nullptr) == (status == kPolyClosed) &&
                              (!answer || FansPolygonPoints(*answer) == FansPolygonPoints(traced));
            EXPECT_TRUE(same) << a << " -> " << b;
            closed += answer != nullptr;
        }
    }
    EXPECT_GT(closed, 0);
}

}  // namespace

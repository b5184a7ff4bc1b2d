// The pass's polygons answer every side as the tracer does from the database:
// the same points in the same order, and no polygon where it finds none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "damaged_line_refs.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "points_fixture.h"
#include "site_quick_polygons.h"
#include "site_varied_tin.h"

namespace {

class SiteQuickPolygonsTest : public tSiteVariedTinTest<PointsTest> {
protected:
    // The varied TIN with a line to a point hanging off its edge (a dead end).
    void MakeHangingTin() {
        MakeTin();
        const unsigned corner = m_tin.refs.back();
        const unsigned hanging = Add("HANG", 25, 25, 3);
        ASSERT_EQ(dbfAddLine(corner, hanging, 0, 0), 1);
        m_tin.lines.emplace_back(corner, hanging);
    }
};

std::vector<unsigned> Points(const CArray<unsigned>& poly) {
    std::vector<unsigned> points;
    for (INT_PTR i = 0; i < poly.GetSize(); ++i)
        points.push_back(poly[i]);
    return points;
}

// Every side of lines, forward, backward and shuffled (so that a polygon
// is met first from each of its sides), against the tracer over the
// database; gives the closed and open sides met.
std::pair<int, int> CompareEverySide(const std::vector<std::pair<unsigned, unsigned>>& lines) {
    std::vector<std::pair<unsigned, unsigned>> sides;
    for (auto [a, b] : lines) {
        sides.emplace_back(a, b);
        sides.emplace_back(b, a);
    }
    std::vector<std::vector<std::pair<unsigned, unsigned>>> orders{sides, {sides.rbegin(), sides.rend()}, sides};
    for (std::size_t i = 0; i < orders[2].size(); ++i)
        std::swap(orders[2][i], orders[2][(i * 37 + 11) % orders[2].size()]);
    int closed = 0, open = 0;
    for (const auto& order : orders) {
        tSiteQuickPolygons polygons;
        for (auto [a, b] : order) {
            CArray<unsigned> traced;
            unsigned status = kPolyDeadEnd;
            dbfOldFindPoly(a, b, traced, status, 0, 0);
            const CArray<unsigned>* answer = polygons.Closed(a, b);
            EXPECT_EQ(answer != nullptr, status == kPolyClosed) << a << " -> " << b;
            if (!answer || status != kPolyClosed) {
                ++open;
                continue;
            }
            ++closed;
            EXPECT_EQ(Points(*answer), Points(traced)) << a << " -> " << b;
        }
    }
    return {closed, open};
}

TEST_F(SiteQuickPolygonsTest, EverySideGetsTheTracersPolygonWhicheverSideOfItCameFirst) {
    MakeHangingTin();
    const auto [closed, open] = CompareEverySide(m_tin.lines);
    // The fixture holds both kinds of side.
    EXPECT_GT(closed, 0);
    EXPECT_GT(open, 0);
}

TEST_F(SiteQuickPolygonsTest, LinesOfOneDirectionOrATieApartGetTheTracersPolygonsToo) {
    // Around C: two lines due east (one over the other), two a turn's
    // tolerance apart, one within the axis tolerance of due north, and
    // lines due west and due south, opposite others; closed by an outer ring.
    struct {
        const char* name;
        double x, y;
    } const at[] = {{"C", 0, 0},   {"E1", 1, 0},     {"E2", 2, 0},          {"N", 1e-13, 3}, {"W", -2, 0},
                    {"S", 0, -2},  {"T1", 3, 3},     {"T2", 3, 3 + 1e-11},  {"NE", 4, 4},    {"SW", -3, -3}};
    std::map<std::string, unsigned> ref;
    for (const auto& p : at)
        ref[p.name] = Add(p.name, p.y, p.x, 1);
    std::vector<std::pair<unsigned, unsigned>> lines;
    const auto line = [&](const char* a, const char* b) {
        ASSERT_EQ(dbfAddLine(ref[a], ref[b], 0, 0), 1) << a << " " << b;
        lines.emplace_back(ref[a], ref[b]);
    };
    for (const char* spoke : {"E1", "E2", "N", "W", "S", "T1", "T2"})
        line("C", spoke);
    for (auto [a, b] : {std::pair{"E1", "E2"}, {"E2", "T1"}, {"T1", "T2"}, {"T2", "NE"}, {"NE", "N"}, {"N", "W"},
                        {"W", "SW"}, {"SW", "S"}, {"S", "E2"}})
        line(a, b);
    const auto [closed, open] = CompareEverySide(lines);
    EXPECT_GT(closed, 0);
}

TEST_F(SiteQuickPolygonsTest, PointsOfDamagedPositionsGetTheTracersPolygonsToo) {
    MakeTin();
    // Stored as a damaged record holds them: no number, infinite, too far
    // off for a direction's squares.
    const double damaged[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e200};
    const unsigned at[] = {m_tin.At(2, 2), m_tin.At(4, 5), m_tin.At(6, 3)};
    for (int i = 0; i < 3; ++i) {
        SURVCOORD point{};
        ASSERT_TRUE(dbfGrabCoord(point, at[i]));
        point.x = damaged[i];
        dbfStoreCoord(point, at[i], 1);
    }
    const auto [closed, open] = CompareEverySide(m_tin.lines);
    EXPECT_GT(closed, 0);
}

// The widening as the database walk gives it: each point of surface 1 in
// the window, the longest of its lines to a point outside the view.
double DatabaseReach(RRect window, const RRect& view) {
    double reach = 0;
    SURVCOORD point{};
    for (unsigned ref = dbfStartCoord(point, &window); ref; ref = dbfNextCoord(point, ref))
        if (dbfCheckSurface(point.surface, 1))
            reach = std::max(reach, dbfOutsideLinkReach(view, point));
    return reach;
}

TEST_F(SiteQuickPolygonsTest, AKeptWindowWidensTheViewAsTheDatabaseWalkDoes) {
    MakeHangingTin();
    // Lines to a far point outside every window, to a point of another
    // surface, a line kept at one end only (no shadow at the other), and
    // one to no point of the file.
    const unsigned far = Add("FAR", 60, 9, 1);
    ASSERT_EQ(dbfAddLine(m_tin.At(8, 8), far, 0, 0), 1);
    const unsigned other = Add("OTHER", 9, -30, 2, 2);
    const tDamagedLineRefs bad = dbfTestDamagedLineRefs(40, 40);
    dbfTestPlantLines(m_tin.At(8, 7), {other});
    dbfTestPlantLines(m_tin.At(0, 8), {m_tin.At(6, 6), bad.pastCount});
    dbfTestPlantLines(m_tin.At(8, 0), {m_tin.At(1, 1)});
    // Windows over all or part of the TIN (the FAR and OTHER lines' owners
    // left out of some, so that the one-sided lines give the reach), each
    // with views on it, inside it, beside it and over its lower half.
    const RRect windows[] = {{30, -2, -2, 30},    {13.1, 1.1, -2, 30},  {30, -2, -2, 11.1},
                             {13.1, 5.1, 5.1, 13.1}, {30, 1.1, -2, 13.1}, {13.1, -2, -2, 30}};
    int widened = 0;
    for (const RRect& window : windows) {
        const RRect views[] = {window,
                               {window.maxY - 2, window.minY + 2, window.minX + 2, window.maxX - 2},
                               {window.maxY - 3, window.minY - 1, window.minX + 1.5, window.maxX + 1},
                               {window.maxY, window.minY, window.minX, (window.minX + window.maxX) / 2}};
        for (const RRect& view : views) {
            const double expected = DatabaseReach(window, view);
            tSiteQuickPolygons polygons;
            EXPECT_DOUBLE_EQ(polygons.KeepWindow(window, 1, view), expected)
                << window.minY << " " << window.maxX << " / " << view.minY << " " << view.maxX;
            widened += expected > 0;
            // The kept points answer as the database does.
            for (unsigned ref : m_tin.refs) {
                SURVCOORD stored{};
                ASSERT_TRUE(dbfGrabCoord(stored, ref));
                const SURVCOORD* kept = polygons.Find(ref);
                ASSERT_NE(kept, nullptr);
                EXPECT_EQ(kept->x, stored.x);
                EXPECT_EQ(kept->y, stored.y);
                EXPECT_EQ(kept->z, stored.z);
            }
        }
    }
    EXPECT_GT(widened, 12);
    tSiteQuickPolygons polygons;
    EXPECT_EQ(polygons.KeepWindow({-5, -9, -9, -5}, 1, {-5, -9, -9, -5}), 0.0);  // no point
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

// Points with many lines round them whose ways lie near the tolerance of
// one another, opposite, along the axes, far from the origin or a few units
// in the last place apart.
TEST_F(SiteQuickPolygonsTest, SpokesNearOneAnothersWayGetTheTracersPolygonsToo) {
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
    const auto [closed, open] = CompareEverySide(lines);
    EXPECT_GT(closed, 0);
}

}  // namespace

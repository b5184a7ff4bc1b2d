// A point on the model's outside with more triangle lines than its slots
// hold (a fan of points on an arc round it, as airborne ground points give):
// every other line is CGAL's Delaunay edge, the point keeps all its slots
// filled with edges of its own, and the user is told how many lines were
// not stored at how many points.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "triangulate_fixture.h"

namespace {

using FanKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using FanDelaunay = CGAL::Delaunay_triangulation_2<FanKernel>;

struct FanSite {
    unsigned hub = 0;
    std::set<TriLine> delaunay;  // CGAL's edges, by the points' references
};

constexpr double kFanPi = 3.14159265358979323846;

class TriangulateFanTest : public TriangulateTest {
protected:
    // The hub at (40, 10) from the corner, count points on an arc of about
    // 50 above it (radius and spacing a little uneven), and three points
    // further out that close the hull over the arc.
    FanSite Fan(int count) {
        std::vector<std::pair<double, double>> at{{40, 10}};
        for (int k = 0; k < count; ++k) {
            const double angle = (12 + 156.0 * k / (count - 1) + 0.2 * std::sin(2.3 * k)) * kFanPi / 180;
            const double radius = 50 + 0.03 * std::cos(1.7 * k);
            at.push_back({40 + radius * std::cos(angle), 10 + radius * std::sin(angle)});
        }
        at.insert(at.end(), {{-31, 83}, {44, 121}, {117, 76}});
        FanSite site;
        std::map<std::pair<double, double>, unsigned> refs;
        FanDelaunay delaunay;
        for (const auto& [dy, dx] : at) {
            const unsigned ref = Point(dy, dx);
            if (site.hub == 0)
                site.hub = ref;
            refs[{kY + dy, kX + dx}] = ref;
            delaunay.insert(FanKernel::Point_2(kY + dy, kX + dx));
        }
        for (auto edge = delaunay.finite_edges_begin(); edge != delaunay.finite_edges_end(); ++edge) {
            const auto& from = edge->first->vertex(FanDelaunay::cw(edge->second))->point();
            const auto& to = edge->first->vertex(FanDelaunay::ccw(edge->second))->point();
            site.delaunay.insert(MakeTriLine(refs.at({from.x(), from.y()}), refs.at({to.x(), to.y()})));
        }
        return site;
    }
    using NamedLine = std::pair<std::string, std::string>;
    // Every line by the names of its ends, the smaller first.
    static std::set<NamedLine> NamedLines() {
        std::set<NamedLine> lines;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            for (const std::uint32_t partner : rec.lines) {
                SURVCOORD other{};
                if (partner != 0 && dbfGrabCoord(other, partner))
                    lines.insert(std::min<std::string>(rec.name, other.name) == rec.name
                                     ? NamedLine{rec.name, other.name}
                                     : NamedLine{other.name, rec.name});
            }
        return lines;
    }
    // gtest's check as a value, for a step that needs what it checked.
    static bool ExpectTrue(bool ok, const char* name) {
        EXPECT_TRUE(ok) << name;
        return ok;
    }
    static int LinesAt(const std::set<TriLine>& lines, unsigned ref) {
        int count = 0;
        for (const auto& [a, b] : lines)
            count += a == ref || b == ref ? 1 : 0;
        return count;
    }
};

TEST_F(TriangulateFanTest, LinesBeyondAPointsSlotsAreToldAndEveryOtherDelaunayEdgeIsStored) {
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        const FanSite site = Fan(count);
        const int degree = LinesAt(site.delaunay, site.hub);
        ASSERT_GE(degree, count);

        Triangulate();
        const std::set<TriLine> stored = PlainLines();
        EXPECT_EQ(LinesAt(stored, site.hub), kOwnLines + kShadowLines);
        std::set<TriLine> missing;
        for (const TriLine& line : site.delaunay)
            if (stored.count(line) == 0)
                missing.insert(line);
        for (const TriLine& line : stored)
            EXPECT_EQ(site.delaunay.count(line), 1u) << line.first << "-" << line.second;
        EXPECT_EQ(static_cast<int>(missing.size()), degree - kOwnLines - kShadowLines);
        EXPECT_EQ(LinesAt(missing, site.hub), static_cast<int>(missing.size()))
            << "only the hub's lines are left out";

        const std::vector<ModalRecord> boxes = Boxes("Error");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, std::to_string(missing.size()) +
                                     " triangle lines at 1 point were not stored:\n"
                                     "a point holds at most 24 lines.");
        EXPECT_TRUE(Boxes("Triangulation failed").empty());
    }
}

TEST_F(TriangulateFanTest, AModelWhosePointsHoldEveryLineTellsNothing) {
    Fan(20);
    Triangulate();
    EXPECT_TRUE(Boxes("Error").empty());
}

TEST_F(TriangulateFanTest, DeletingTheFullPointTakesAllItsLinesAndLeavesTheOthers) {
    const FanSite site = Fan(30);
    Triangulate();
    SURVCOORD hub{};
    ASSERT_TRUE(dbfGrabCoord(hub, site.hub));
    const std::string hubName = hub.name;
    std::set<NamedLine> expected;
    for (const NamedLine& line : NamedLines())
        if (line.first != hubName && line.second != hubName)
            expected.insert(line);
    ASSERT_EQ(NamedLines().size(), expected.size() + kOwnLines + kShadowLines);

    dbfRemCoord(site.hub);
    // The hub's slot may now hold another point: the lines are compared by
    // the names of their ends, and each end lists the other back.
    EXPECT_EQ(NamedLines(), expected);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        for (const std::uint32_t partner : rec.lines) {
            SURVCOORD other{};
            if (partner != 0 && ExpectTrue(dbfGrabCoord(other, partner), rec.name)) {
                EXPECT_EQ(std::count(std::begin(other.shadows), std::end(other.shadows), ref), 1) << rec.name;
            }
        }
        for (const std::uint32_t partner : rec.shadows) {
            SURVCOORD other{};
            if (partner != 0 && ExpectTrue(dbfGrabCoord(other, partner), rec.name)) {
                EXPECT_EQ(std::count(std::begin(other.lines), std::end(other.lines), ref), 1) << rec.name;
            }
        }
    }
}

}  // namespace

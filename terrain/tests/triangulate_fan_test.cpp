// A point on the model's outside with more triangle lines than its slots
// hold (a fan of points on an arc round it, as airborne ground points give):
// every other line is CGAL's Delaunay edge, the point keeps all its slots
// filled with edges of its own, and the user is told how many lines were
// not stored at how many points.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "surface_pass.h"
#include "triangulate_fixture.h"

namespace {

using FanKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using FanDelaunay = CGAL::Delaunay_triangulation_2<FanKernel>;

// A face by its corners' plan positions (across, up), sorted.
using FanFace = std::array<std::pair<double, double>, 3>;

struct FanSite {
    unsigned hub = 0;
    std::set<TriLine> delaunay;  // CGAL's edges, by the points' references
    std::set<FanFace> faces;     // and its faces
    double planArea = 0;         // of all its faces
};

FanFace MakeFanFace(std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
    FanFace face{a, b, c};
    std::sort(face.begin(), face.end());
    return face;
}

double FanFaceArea(const FanFace& f) {
    return std::fabs((f[1].first - f[0].first) * (f[2].second - f[0].second) -
                     (f[2].first - f[0].first) * (f[1].second - f[0].second)) /
           2;
}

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
        for (auto face = delaunay.finite_faces_begin(); face != delaunay.finite_faces_end(); ++face) {
            const auto corner = [&](int i) {
                const auto& p = face->vertex(i)->point();
                return std::pair<double, double>{p.x(), p.y()};
            };
            site.faces.insert(MakeFanFace(corner(0), corner(1), corner(2)));
            site.planArea += FanFaceArea(MakeFanFace(corner(0), corner(1), corner(2)));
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

TEST_F(TriangulateFanTest, TheSurfacePassOverTheFullPointCoversCgalsFacesWhole) {
    const FanSite site = Fan(60);
    Triangulate();
    // The pass walks what the view shows: the whole fan.
    m_cad->gsZoomRect(kY - 200, kX - 100, kY + 300, kX + 250);
    std::set<FanFace> found;
    double planArea = 0;
    SurfacePassStyle style;
    style.askOnOpen = false;
    style.errorMarker = false;
    SurfacePassWork work;
    work.triangle = [&](const TRIAG_3D_record& t) {
        const FanFace face =
            MakeFanFace({t.first.y, t.first.x}, {t.second.y, t.second.x}, {t.third.y, t.third.x});
        found.insert(face);
        planArea += FanFaceArea(face);
        return true;
    };
    uiClearAnswers();
    const int passed = terrainSurfacePass(1, style, work);
    for (const ModalRecord& box : uiModalRecords())
        ADD_FAILURE() << box.caption << ": " << box.text;
    ASSERT_EQ(passed, 1);
    // Every face whose sides were all stored is found as it is; the faces
    // round the lines left out are covered by others, none lost or doubled.
    const std::set<TriLine> stored = PlainLines();
    std::map<std::pair<double, double>, unsigned> refs;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        refs[{rec.y, rec.x}] = ref;
    int whole = 0;
    for (const FanFace& face : site.faces) {
        bool sidesStored = true;
        for (int k = 0; k < 3; ++k)
            sidesStored =
                sidesStored && stored.count(MakeTriLine(refs.at(face[k]), refs.at(face[(k + 1) % 3]))) == 1;
        if (!sidesStored)
            continue;
        ++whole;
        EXPECT_EQ(found.count(face), 1u) << face[0].first << "," << face[0].second;
    }
    EXPECT_GT(whole, 60);
    EXPECT_NEAR(planArea, site.planArea, 1e-9 * site.planArea);
}

}  // namespace

// Points with more triangle lines than their slots hold, inside the model
// and on its outside, alone and two joined: every stored line is listed at
// both its ends and is CGAL's Delaunay edge, the count told is the count of
// CGAL's edges left out, and the surface pass covers CGAL's faces once.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_bulk.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "surface_pass.h"
#include "triangulate_fixture.h"

namespace {

using HubKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using HubDelaunay = CGAL::Delaunay_triangulation_2<HubKernel>;
using HubCorner = std::pair<double, double>;
using HubFace = std::array<HubCorner, 3>;

HubFace SortedHubFace(HubCorner a, HubCorner b, HubCorner c) {
    HubFace face{a, b, c};
    std::sort(face.begin(), face.end());
    return face;
}

double HubFaceArea(const HubFace& f) {
    return std::fabs((f[1].first - f[0].first) * (f[2].second - f[0].second) -
                     (f[2].first - f[0].first) * (f[1].second - f[0].second)) /
           2;
}

struct HubSite {
    std::vector<unsigned> refs;  // in the order of the positions given
    std::set<TriLine> delaunay;
    std::set<HubFace> faces;
    double planArea = 0;
};

constexpr double kHubPi = 3.14159265358979323846;

class TriangulateHubTest : public TriangulateTest {
protected:
    // Points at the offsets given, and CGAL's triangulation of them.
    HubSite Site(const std::vector<HubCorner>& at) {
        HubSite site;
        std::map<HubCorner, unsigned> byPlace;
        HubDelaunay delaunay;
        for (const auto& [dy, dx] : at) {
            site.refs.push_back(Point(dy, dx));
            byPlace[{kY + dy, kX + dx}] = site.refs.back();
            delaunay.insert(HubKernel::Point_2(kY + dy, kX + dx));
        }
        for (auto e = delaunay.finite_edges_begin(); e != delaunay.finite_edges_end(); ++e) {
            const auto& p = e->first->vertex(HubDelaunay::cw(e->second))->point();
            const auto& q = e->first->vertex(HubDelaunay::ccw(e->second))->point();
            site.delaunay.insert(MakeTriLine(byPlace.at({p.x(), p.y()}), byPlace.at({q.x(), q.y()})));
        }
        for (auto f = delaunay.finite_faces_begin(); f != delaunay.finite_faces_end(); ++f) {
            const auto corner = [&](int i) { return HubCorner{f->vertex(i)->point().x(), f->vertex(i)->point().y()}; };
            const HubFace face = SortedHubFace(corner(0), corner(1), corner(2));
            site.faces.insert(face);
            site.planArea += HubFaceArea(face);
        }
        return site;
    }
    // count points round (cy, cx) at radius r (a little uneven), from angle
    // from to to (degrees).
    static void Ring(std::vector<HubCorner>& at, double cy, double cx, double r, int count, double from = 0,
                     double to = 360) {
        const bool closed = to - from >= 360;
        for (int k = 0; k < count; ++k) {
            const double t = from + (to - from) * k / (closed ? count : count - 1) + 0.2 * std::sin(2.3 * k);
            const double radius = r + 0.03 * std::cos(1.7 * k);
            at.push_back({cy + radius * std::cos(t * kHubPi / 180), cx + radius * std::sin(t * kHubPi / 180)});
        }
    }

    // Each own line listed back once among the other end's back references,
    // each back reference owned once by its point, no line both ways.
    static void ExpectBothEndsList() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            for (const std::uint32_t partner : rec.lines) {
                SURVCOORD other{};
                if (partner == 0)
                    continue;
                ASSERT_TRUE(dbfGrabCoord(other, partner)) << rec.name;
                EXPECT_EQ(std::count(std::begin(other.shadows), std::end(other.shadows), ref), 1)
                    << rec.name << " owns " << other.name;
                EXPECT_EQ(std::count(std::begin(other.lines), std::end(other.lines), ref), 0)
                    << rec.name << " and " << other.name << " both own";
                EXPECT_EQ(std::count(std::begin(rec.lines), std::end(rec.lines), partner), 1) << rec.name;
            }
            for (const std::uint32_t partner : rec.shadows) {
                SURVCOORD other{};
                if (partner == 0)
                    continue;
                ASSERT_TRUE(dbfGrabCoord(other, partner)) << rec.name;
                EXPECT_EQ(std::count(std::begin(other.lines), std::end(other.lines), ref), 1)
                    << rec.name << " listed back by " << other.name;
            }
        }
    }
    // Every stored line is CGAL's; the count and the message of those left out.
    // The points told are those with more of CGAL's lines than slots.
    static std::set<TriLine> ExpectToldLeftOut(const HubSite& site) {
        std::size_t points = 0;
        for (const unsigned ref : site.refs)
            points += LinesAt(site.delaunay, ref) > kOwnLines + kShadowLines ? 1 : 0;
        const std::set<TriLine> stored = PlainLines();
        std::set<TriLine> missing;
        for (const TriLine& line : site.delaunay)
            if (stored.count(line) == 0)
                missing.insert(line);
        for (const TriLine& line : stored)
            EXPECT_EQ(site.delaunay.count(line), 1u) << line.first << "-" << line.second;
        const std::vector<ModalRecord> boxes = Boxes("Error");
        if (missing.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(boxes.size(), 1u);
            if (!boxes.empty())
                EXPECT_EQ(boxes[0].text, std::to_string(missing.size()) + " triangle lines at " +
                                         std::to_string(points) + (points == 1 ? " point" : " points") +
                                         " were not stored:\na point holds at most 24 lines.");
        }
        return missing;
    }
    // The surface pass's triangles over the whole site: their plan area,
    // and each of CGAL's faces whose sides were stored found once.
    void ExpectPassCovers(const HubSite& site) {
        m_cad->gsZoomRect(kY - 300, kX - 300, kY + 300, kX + 300);
        std::multiset<HubFace> found;
        double planArea = 0;
        SurfacePassStyle style;
        style.askOnOpen = false;
        style.errorMarker = false;
        SurfacePassWork work;
        work.triangle = [&](const TRIAG_3D_record& t) {
            const HubFace face = SortedHubFace({t.first.y, t.first.x}, {t.second.y, t.second.x}, {t.third.y, t.third.x});
            found.insert(face);
            planArea += HubFaceArea(face);
            return true;
        };
        uiClearAnswers();
        ASSERT_EQ(terrainSurfacePass(1, style, work), 1);
        for (const ModalRecord& box : uiModalRecords())
            ADD_FAILURE() << box.caption << ": " << box.text;
        const std::set<TriLine> stored = PlainLines();
        std::map<HubCorner, unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            refs[{rec.y, rec.x}] = ref;
        for (const HubFace& face : site.faces) {
            bool sides = true;
            for (int k = 0; k < 3; ++k)
                sides = sides && stored.count(MakeTriLine(refs.at(face[k]), refs.at(face[(k + 1) % 3]))) == 1;
            if (sides)
                EXPECT_EQ(found.count(face), 1u) << face[0].first << "," << face[0].second;
        }
        EXPECT_NEAR(planArea, site.planArea, 1e-9 * site.planArea);
    }
    static int LinesAt(const std::set<TriLine>& lines, unsigned ref) {
        int count = 0;
        for (const auto& [a, b] : lines)
            count += a == ref || b == ref ? 1 : 0;
        return count;
    }
};

TEST_F(TriangulateHubTest, AHubInsideTheModel) {
    for (const int count : {25, 30, 60, 200}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        std::vector<HubCorner> at{{0, 0}};
        Ring(at, 0, 0, 50, count);
        Ring(at, 0, 0, 90, 12);
        const HubSite site = Site(at);
        Triangulate();
        const std::set<TriLine> missing = ExpectToldLeftOut(site);
        EXPECT_GE(static_cast<int>(missing.size()), LinesAt(site.delaunay, site.refs[0]) - 24);
        ExpectBothEndsList();
        // At 200 the outer points lose lines of the outside too: the model
        // stored is smaller than CGAL's.
        if (count < 200)
            ExpectPassCovers(site);
    }
}

TEST_F(TriangulateHubTest, AHubOnTheOutside) {
    for (const int count : {25, 30, 60, 200}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        std::vector<HubCorner> at{{0, 0}};
        Ring(at, 0, 0, 50, count, 5, 175);
        const HubSite site = Site(at);
        Triangulate();
        const std::set<TriLine> missing = ExpectToldLeftOut(site);
        EXPECT_EQ(static_cast<int>(missing.size()), LinesAt(site.delaunay, site.refs[0]) - 24);
        ExpectBothEndsList();
    }
}

TEST_F(TriangulateHubTest, TwoHubsJoined) {
    for (const int count : {60, 200}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        std::vector<HubCorner> at{{-3, 0}, {3, 0.5}};
        Ring(at, 0, 0, 50, count);
        const HubSite site = Site(at);
        ASSERT_EQ(site.delaunay.count(MakeTriLine(site.refs[0], site.refs[1])), 1u);
        Triangulate();
        ExpectToldLeftOut(site);
        EXPECT_EQ(LinesAt(PlainLines(), site.refs[0]), 24);
        EXPECT_EQ(LinesAt(PlainLines(), site.refs[1]), 24);
        ExpectBothEndsList();
        ExpectPassCovers(site);
    }
}

// Three points near the middle of a ring, none with more lines than its
// slots: the lines walked last between them find their own slots taken at
// both ends, and are stored all the same.
TEST_F(TriangulateHubTest, LinesBetweenPointsWithinTheirSlotsAreAllStored) {
    for (const int trial : {13, 17, 21}) {
        SCOPED_TRACE(trial);
        RemoveAllPoints();
        std::vector<HubCorner> at;
        for (int h = 0; h < 3; ++h)
            at.push_back({8.0 * std::cos(h * 2.1 + trial) + 0.01 * h, 8.0 * std::sin(h * 2.1 + trial)});
        Ring(at, 0, 0, 50, 20 + trial * 2);
        std::reverse(at.begin(), at.end());
        const HubSite site = Site(at);
        for (const unsigned ref : site.refs)
            ASSERT_LE(LinesAt(site.delaunay, ref), 24);
        Triangulate();
        EXPECT_EQ(PlainLines(), site.delaunay);
        EXPECT_TRUE(Boxes("Error").empty());
        ExpectBothEndsList();
        ExpectPassCovers(site);
    }
}

// Break lines at the hub take slots of its own; the lines moved to make
// room keep their kind.
TEST_F(TriangulateHubTest, BreakLinesAtTheHubStayAndTheRestIsTold) {
    std::vector<HubCorner> at{{0, 0}};
    Ring(at, 0, 0, 50, 30);
    Ring(at, 0, 0, 90, 12);
    const HubSite site = Site(at);
    for (const int k : {1, 9, 17, 25})
        Feature(site.refs[0], site.refs[k]);
    std::map<TriLine, bool> features;
    for (const auto& [line, feature] : Lines())
        if (feature)
            features[line] = true;
    Triangulate();
    std::map<TriLine, bool> after;
    for (const auto& [line, feature] : Lines())
        if (feature)
            after[line] = true;
    EXPECT_EQ(after, features);
    const std::set<TriLine> stored = PlainLines();
    std::set<TriLine> missing;
    for (const TriLine& line : site.delaunay)
        if (stored.count(line) == 0 && features.count(line) == 0)
            missing.insert(line);
    EXPECT_EQ(LinesAt(stored, site.refs[0]), 20);
    const std::vector<ModalRecord> boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::to_string(missing.size()) +
                                 " triangle lines at 1 point were not stored:\na point holds at most 24 lines.");
    ExpectBothEndsList();
}

TEST_F(TriangulateHubTest, AgainOnTheSamePointsStoresAndTellsTheSame) {
    std::vector<HubCorner> at{{0, 0}};
    Ring(at, 0, 0, 50, 40);
    Ring(at, 0, 0, 90, 12);
    const HubSite site = Site(at);
    Triangulate();
    const std::set<TriLine> first = PlainLines();
    ExpectToldLeftOut(site);
    Triangulate();
    EXPECT_EQ(PlainLines(), first);
    ExpectToldLeftOut(site);
    ExpectBothEndsList();
}

TEST_F(TriangulateHubTest, AnEscapedRunTellsNothing) {
    std::vector<HubCorner> at{{0, 0}};
    Ring(at, 0, 0, 50, 40);
    Site(at);
    EscapeWhen escape(*this, Cad(), "Generating triangles");
    Triangulate();
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Boxes("Error").empty());
}

}  // namespace

namespace {

// A copy of the surface carries every line of the full point, each listed at
// both its ends.
TEST_F(TriangulateHubTest, ACopyOfTheSurfaceKeepsTheFullPointsLines) {
    std::vector<HubCorner> at{{0, 0}};
    Ring(at, 0, 0, 50, 40);
    Ring(at, 0, 0, 90, 12);
    Site(at);
    Triangulate();
    using Named = std::pair<std::string, std::string>;
    const auto named = [](unsigned short surface) {
        std::set<Named> lines;
        SURVCOORD rec{}, other{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == surface)
                for (const std::uint32_t partner : rec.lines)
                    if (partner != 0 && dbfGrabCoord(other, partner))
                        lines.insert(std::min(std::string(rec.name), std::string(other.name)) == rec.name
                                         ? Named{rec.name, other.name}
                                         : Named{other.name, rec.name});
        return lines;
    };
    dbfSetSurfaceStatus(2, 3, 0);
    uiClearAnswers();
    ASSERT_EQ(dbfDuplicateSurface(1, 2), 1);
    const std::set<Named> copied = named(2);
    EXPECT_EQ(copied, named(1));
    EXPECT_EQ(copied.size(), PlainLines().size() / 2);
    ExpectBothEndsList();
}

}  // namespace

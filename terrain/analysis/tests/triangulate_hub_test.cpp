// Points with more triangle lines than their slots hold, inside the model
// and on its outside, alone and two joined: every stored line is listed at
// both its ends and is CGAL's Delaunay edge, the count told is the count of
// CGAL's edges left out, and the surface pass covers CGAL's faces once.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_bulk.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "triangulate_delaunay.h"

namespace {

class TriangulateHubTest : public TriangulateDelaunayTest {
protected:
    // The hub at the corner inside the model: count points round it at 50
    // and twelve at 90.
    static std::vector<RingPlace> HubInside(int count) {
        std::vector<RingPlace> at{{0, 0}};
        AddRing(at, 0, 0, 50, count);
        AddRing(at, 0, 0, 90, 12);
        return at;
    }
    static std::set<TriLine> FeatureLines() {
        std::set<TriLine> features;
        for (const auto& [line, feature] : Lines())
            if (feature)
                features.insert(line);
        return features;
    }
    // Every stored line is CGAL's; the count and the message of those left out.
    // The points told are those with more of CGAL's lines than slots.
    static std::set<TriLine> ExpectToldLeftOut(const DelaunaySite& site) {
        std::size_t points = 0;
        for (const unsigned ref : site.refs)
            points += LinesAt(site.delaunay, ref) > kOwnLines + kShadowLines ? 1 : 0;
        const std::set<TriLine> missing = ExpectDelaunayLeftOut(site, PlainLines());
        const std::vector<ModalRecord> boxes = Boxes("Error");
        if (missing.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(boxes.size(), 1u);
            if (!boxes.empty()) {
                EXPECT_EQ(boxes[0].text, std::to_string(missing.size()) + " triangle lines at " +
                                             std::to_string(points) + (points == 1 ? " point" : " points") +
                                             " were not stored:\na point holds at most 24 lines.");
            }
        }
        return missing;
    }
};

TEST_F(TriangulateHubTest, AHubInsideTheModel) {
    for (const int count : {25, 30, 60, 200}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        const std::vector<RingPlace> at = HubInside(count);
        const DelaunaySite site = Site(at);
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
        std::vector<RingPlace> at{{0, 0}};
        AddRing(at, 0, 0, 50, count, 5, 175);
        const DelaunaySite site = Site(at);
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
        std::vector<RingPlace> at{{-3, 0}, {3, 0.5}};
        AddRing(at, 0, 0, 50, count);
        const DelaunaySite site = Site(at);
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
        std::vector<RingPlace> at;
        for (int h = 0; h < 3; ++h)
            at.push_back({8.0 * std::cos(h * 2.1 + trial) + 0.01 * h, 8.0 * std::sin(h * 2.1 + trial)});
        AddRing(at, 0, 0, 50, 20 + trial * 2);
        std::reverse(at.begin(), at.end());
        const DelaunaySite site = Site(at);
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
    const std::vector<RingPlace> at = HubInside(30);
    const DelaunaySite site = Site(at);
    for (const int k : {1, 9, 17, 25})
        Feature(site.refs[0], site.refs[k]);
    const std::set<TriLine> features = FeatureLines();
    Triangulate();
    EXPECT_EQ(FeatureLines(), features);
    const std::set<TriLine> stored = PlainLines();
    std::set<TriLine> missing;
    for (const TriLine& line : site.delaunay)
        if (stored.count(line) == 0 && features.count(line) == 0)
            missing.insert(line);
    EXPECT_EQ(LinesAt(stored, site.refs[0]), 20);
    const std::vector<ModalRecord> boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              std::to_string(missing.size()) +
                  " triangle lines at 1 point were not stored:\na point holds at most 24 lines.");
    ExpectBothEndsList();
}

TEST_F(TriangulateHubTest, AgainOnTheSamePointsStoresAndTellsTheSame) {
    const std::vector<RingPlace> at = HubInside(40);
    const DelaunaySite site = Site(at);
    Triangulate();
    const std::set<TriLine> first = PlainLines();
    ExpectToldLeftOut(site);
    Triangulate();
    EXPECT_EQ(PlainLines(), first);
    ExpectToldLeftOut(site);
    ExpectBothEndsList();
}

TEST_F(TriangulateHubTest, AnEscapedRunTellsNothing) {
    std::vector<RingPlace> at{{0, 0}};
    AddRing(at, 0, 0, 50, 40);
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
    const std::vector<RingPlace> at = HubInside(40);
    Site(at);
    Triangulate();
    dbfSetSurfaceStatus(2, 3, 0);
    uiClearAnswers();
    ASSERT_EQ(dbfDuplicateSurface(1, 2), 1);
    const std::set<NamedLine> copied = NamedLines(2);
    EXPECT_EQ(copied, NamedLines(1));
    EXPECT_EQ(copied.size(), PlainLines().size() / 2);
    ExpectBothEndsList();
}

}  // namespace

// A point on the model's outside with more triangle lines than its slots
// hold (a fan of points on an arc round it, as airborne ground points give):
// every other line is CGAL's Delaunay edge, the point keeps all its slots
// filled with edges of its own, and the user is told how many lines were
// not stored at how many points.

#include <set>
#include <string>
#include <vector>

#include "triangulate_delaunay.h"

namespace {

class TriangulateFanTest : public TriangulateDelaunayTest {
protected:
    // The hub at (40, 10) from the corner, count points on an arc of about
    // 50 above it (radius and spacing a little uneven), and three points
    // further out that close the hull over the arc; enclosed, twelve points
    // on a ring of 90 round the hub instead, so that the hub is inside the
    // model and no point of the outside holds more lines than its slots.
    DelaunaySite Fan(int count, bool enclosed = false) {
        std::vector<RingPlace> at{{40, 10}};
        AddRing(at, 40, 10, 50, count, 12, 168);
        if (enclosed)
            AddRing(at, 40, 10, 90, 12);
        else
            at.insert(at.end(), {{-31, 83}, {44, 121}, {117, 76}});
        return Site(at);
    }
};

TEST_F(TriangulateFanTest, LinesBeyondAPointsSlotsAreToldAndEveryOtherDelaunayEdgeIsStored) {
    for (const int count : {30, 60}) {
        SCOPED_TRACE(count);
        RemoveAllPoints();
        const DelaunaySite site = Fan(count);
        const unsigned hub = site.refs[0];
        const int degree = LinesAt(site.delaunay, hub);
        ASSERT_GE(degree, count);

        Triangulate();
        const std::set<TriLine> stored = PlainLines();
        EXPECT_EQ(LinesAt(stored, hub), kOwnLines + kShadowLines);
        const std::set<TriLine> missing = ExpectDelaunayLeftOut(site, stored);
        EXPECT_EQ(static_cast<int>(missing.size()), degree - kOwnLines - kShadowLines);
        EXPECT_EQ(LinesAt(missing, hub), static_cast<int>(missing.size()))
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
    const DelaunaySite site = Fan(30);
    Triangulate();
    SURVCOORD hub{};
    ASSERT_TRUE(dbfGrabCoord(hub, site.refs[0]));
    const std::string hubName = hub.name;
    std::set<NamedLine> expected;
    for (const NamedLine& line : NamedLines())
        if (line.first != hubName && line.second != hubName)
            expected.insert(line);
    ASSERT_EQ(NamedLines().size(), expected.size() + kOwnLines + kShadowLines);

    dbfRemCoord(site.refs[0]);
    // The hub's slot may now hold another point: the lines are compared by
    // the names of their ends, and each end lists the other back.
    EXPECT_EQ(NamedLines(), expected);
    ExpectBothEndsList();
}

TEST_F(TriangulateFanTest, TheSurfacePassOverTheFullPointCoversCgalsFacesWhole) {
    // Which of the hub's lines are left out follows the order the model's
    // edges are made in; one left out on the model's outside would take its
    // face out of the model, so here the hub is inside.
    const DelaunaySite site = Fan(60, true);
    Triangulate();
    // The pass walks what the view shows: the whole fan. Every face whose
    // sides were all stored is found as it is; the faces round the lines
    // left out are covered by others, none lost or doubled.
    int whole = 0;
    ExpectPassCovers(site, &whole);
    EXPECT_GT(whole, 60);
}

}  // namespace

/*
 * Drives the vertex deletion command with queued map picks and dialog answers, then reads the
 * string families back from their files to see what is left. Picks and answers must be queued
 * before the command is called, because it takes them within that one call. Picks are (east,
 * north) while vertices hold north in x and east in y. A deletion leaves the chainages of the
 * remaining vertices unchanged, which is how the tests tell which vertex went.
 * cadMacroState().TextActive is shared state, put back to 0 after a command.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "string_edit_fixture.h"
#include "string_vertex_delete.h"
#include "terrain/strings_commands.h"

namespace {

std::vector<double> DeleteChainages(const std::vector<EditVertex>& vertices) {
    std::vector<double> chainages;
    for (const EditVertex& v : vertices)
        chainages.push_back(v.chainage);
    return chainages;
}

// How far east a bank leaving a point h above the plane meets it: falling
// at 1:fill (the ground falls 0.02 eastwards too) or rising at 1:cut.
double DeleteToeEast(double h) {
    // The gap to the ground closes by the bank's slope less the ground's 0.02 when both fall, and
    // by their sum when the bank rises. A point 1 above the ground with a fill of 2 meets it 1 /
    // (0.5 - 0.02), about 2.08, further east. The fill branch needs a bank steeper than 0.02.
    return h > 0 ? h / (1 / kEditFill - 0.02) : -h / (1 / kEditCut + 0.02);
}

using VertexDeletion = StringVertexEditTest;

// No command runs here, so a failure means the starting geometry is off and not the deletion.
TEST_F(VertexDeletion, TheFixtureStandsWhereTheOffsetsPutIt) {
    const EditFamily lane = Lane();
    ASSERT_EQ(lane.at("LANE_KERB").size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const EditVertex& kerb = lane.at("LANE_KERB")[k];
        EXPECT_NEAR(kerb.y, 1033, 1e-6);
        EXPECT_NEAR(kerb.z, kLaneHeights[k] - 0.5, 1e-6);
        const EditVertex& toe = lane.at("LANE_TOE")[k];
        // The height is taken above the ground under the kerb, not under the toe; DeleteToeEast
        // allows for the ground's fall on the way out.
        const double h = kerb.z - EditGround(kerb.x, 1033);
        EXPECT_NEAR(toe.y, 1033 + DeleteToeEast(h), 1e-3);
        EXPECT_NEAR(toe.z, EditGround(toe.x, toe.y), 1e-3);
    }
    const EditFamily ring = Ring();
    ASSERT_EQ(ring.at("RING_KERB").size(), 6u);
    // Vertices 0 and 5, on either side of the ring's join, are left out; the mitre is checked on
    // the four between them.
    for (int k = 1; k < 5; ++k) {
        // A corner of 60 degrees keeps the square distance: 2 / cos 30 off it.
        const EditVertex& kerb = ring.at("RING_KERB")[k];
        EXPECT_NEAR(std::hypot(kerb.x - kRingNorth, kerb.y - kRingEast), kRingRadius + 2 / std::cos(M_PI / 6),
                    1e-6)
            << k;
    }
    ExpectSettled(m_open, "LANE", {"LANE", "LANE_KERB", "LANE_TOE"});
    ExpectSettled(m_ring, "RING", {"RING", "RING_KERB", "RING_TOE"});
}

// Both families are checked after each case, so a pick that also touched the other one shows up. A
// vertex taken from a master goes from its kerb too, while one taken from a kerb leaves the master
// whole: LANE_KERB index 3 removes chainage 30 there and LANE keeps all five.
TEST_F(VertexDeletion, EachPickDeletesItsChainageDownTheChain) {
    using C = std::vector<double>;
    const C lane5{0, 10, 20, 30, 40}, ring6{0, 15, 30, 45, 60, 75};
    // The toelines are banked again at the bank interval: they are checked
    // for the chainages gone and for those of the kerb above them.
    const struct {
        const char* label;
        std::vector<std::pair<const char*, int>> picks;  // string and vertex index
        C lane, laneKerb, laneGone, ring, ringKerb, ringGone;
    } cases[] = {
        {"open master inside", {{"LANE", 2}}, {0, 10, 30, 40}, {0, 10, 30, 40}, {20}, ring6, ring6, {}},
        {"open master first", {{"LANE", 0}}, {10, 20, 30, 40}, {10, 20, 30, 40}, {0}, ring6, ring6, {}},
        {"open master last", {{"LANE", 4}}, {0, 10, 20, 30}, {0, 10, 20, 30}, {40}, ring6, ring6, {}},
        {"offset child", {{"LANE_KERB", 3}}, lane5, {0, 10, 20, 40}, {30}, ring6, ring6, {}},
        {"ring inside", {{"RING", 3}}, lane5, lane5, {}, {0, 15, 30, 60, 75}, {0, 15, 30, 60, 75}, {45}},
        {"ring first", {{"RING", 0}}, lane5, lane5, {}, {15, 30, 45, 60, 75}, {15, 30, 45, 60, 75}, {0}},
        {"ring offset child", {{"RING_KERB", 5}}, lane5, lane5, {}, ring6, {0, 15, 30, 45, 60}, {75}},
        // The loop ended by Escape keeps every deletion made before it.
        {"two picks, then Escape",
         {{"LANE", 1}, {"RING", 2}},
         {0, 20, 30, 40},
         {0, 20, 30, 40},
         {10},
         {0, 15, 45, 60, 75},
         {0, 15, 45, 60, 75},
         {30}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // The cases count indices on whole strings, so the deletions of the case before have to be
        // undone first.
        Restore();
        Picks(PicksNear(check.picks));
        stringsVertexInactivate();
        cadMacroState().TextActive = 0;
        const EditFamily laneAfter = Lane(), ringAfter = Ring();
        EXPECT_EQ(DeleteChainages(laneAfter.at("LANE")), check.lane);
        EXPECT_EQ(DeleteChainages(laneAfter.at("LANE_KERB")), check.laneKerb);
        EXPECT_EQ(DeleteChainages(ringAfter.at("RING")), check.ring);
        EXPECT_EQ(DeleteChainages(ringAfter.at("RING_KERB")), check.ringKerb);
        for (const auto& [toe, kerb, gone] : {std::tuple{"LANE_TOE", check.laneKerb, check.laneGone},
                                              std::tuple{"RING_TOE", check.ringKerb, check.ringGone}}) {
            const C toeChainages = DeleteChainages((toe[0] == 'L' ? laneAfter : ringAfter).at(toe));
            for (double c : gone)
                EXPECT_EQ(std::count(toeChainages.begin(), toeChainages.end(), c), 0) << toe << " " << c;
            // The count must be exactly 1: at 0 a kerb vertex has lost its toe, at 2 the bank was
            // laid twice there.
            for (double c : kerb)
                EXPECT_EQ(std::count(toeChainages.begin(), toeChainages.end(), c), 1) << toe << " " << c;
        }
        // The lane is straight: what is left of its kerb still hangs 3 east and 0.5 below.
        for (const EditVertex& kerb : laneAfter.at("LANE_KERB")) {
            EXPECT_NEAR(kerb.x, LaneNorth(kerb.chainage), 1e-6);
            EXPECT_NEAR(kerb.y, 1033, 1e-6);
            // Looked up by chainage and not by position: once chainage 20 is gone, the vertex at
            // 30 is third in the string but still takes kLaneHeights[3].
            EXPECT_NEAR(kerb.z, kLaneHeights[static_cast<int>(kerb.chainage) / 10] - 0.5, 1e-6);
        }
        ExpectSettled(m_open, "LANE", {"LANE", "LANE_KERB", "LANE_TOE"});
        ExpectSettled(m_ring, "RING", {"RING", "RING_KERB", "RING_TOE"});
    }
}

TEST_F(VertexDeletion, EscapeAtTheFirstPickLeavesTheFilesAsTheyWere) {
    ExpectEscapeAtFirstPickChangesNothing(stringsDeleteVertices);
}

// The first pick takes chainage 1 and leaves {0, 2}. The second, beside the vertex at 1010 east,
// is refused because two vertices must remain, and the command still answers 1.
TEST_F(VertexDeletion, AStringOfThreeVerticesAllowsOneDeletion) {
    const std::string path = NewTerrainFamily("SHORT");
    AddTerrainString(path, "SHORT", {{2090, 1010}, {2090, 1020}, {2090, 1030}});
    const std::string lane = Bytes(m_open);
    uiQueueAnswer(IDOK);
    // The third pick is never taken: the refusal ends the command.
    Picks({{1020.2, 2090.1}, {1010.2, 2090.1}, {1030.3, 2020}});
    EXPECT_EQ(stringsDeleteVertices(), 1);
    cadMacroState().TextActive = 0;
    const EditFamily left = ReadFamily(path, {"SHORT"});
    EXPECT_EQ(DeleteChainages(left.at("SHORT")), (std::vector<double>{0, 2}));
    const auto refusals = Boxes("Too few vertices");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].text,
              "SHORT contains 2 vertices.\nThis is too few to allow for a vertex deletion.");
    EXPECT_EQ(refusals[0].type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    // The unused pick has the lane's easting, 1030; unchanged bytes show that nothing was deleted
    // there.
    EXPECT_EQ(Bytes(m_open), lane);
}

// Deleting an interior master vertex straightens the chainage string as well as thinning it.
// Chainage 20 comes down from 1064 east on the bend to 1060, and chainage 30, under the deleted
// vertex, goes.
TEST_F(VertexDeletion, AMastersChainageStringRunsOnTheChordAcrossTheDeletedVertex) {
    AddRoad();
    // The master's middle vertex lies under the chainage string's at 30.
    uiQueueAnswer(IDOK, "select 9087 ROAD");
    Picks({{1066.2, 2050.1}});
    stringsVertexInactivate();
    cadMacroState().TextActive = 0;
    const EditFamily road = Road();
    EXPECT_EQ(DeleteChainages(road.at("ROAD")), (std::vector<double>{0, 60}));
    ASSERT_EQ(DeleteChainages(road.at("CHG_ROAD")), (std::vector<double>{0, 10, 20, 40, 50, 60}));
    // Evenly along the chord from (2020, 1060) to (2080, 1060).
    for (const EditVertex& v : road.at("CHG_ROAD")) {
        SCOPED_TRACE(v.chainage);
        EXPECT_NEAR(v.x, 2020 + v.chainage, 1e-6);
        EXPECT_NEAR(v.y, 1060, 1e-6);
    }
    ExpectSettled(m_road, "ROAD", {"ROAD", "CHG_ROAD"});
}

// Past an end vertex there is no neighbour to draw a chord to, so the chainage string is shortened
// to the master's new end: with the first vertex gone, it starts at 30.
TEST_F(VertexDeletion, AMastersEndVertexCutsItsChainageStringBack) {
    const struct {
        const char* label;
        std::pair<double, double> pick;  // east, north
        std::vector<double> road, chg;
    } cases[] = {
        {"first", {1060.2, 2020.1}, {30, 60}, {30, 40, 50, 60}},
        {"last", {1060.2, 2080.1}, {0, 30}, {0, 10, 20, 30}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        AddRoad();
        uiQueueAnswer(IDOK, "select 9087 ROAD");
        Picks({check.pick});
        EXPECT_EQ(stringsDeleteVertices(), 1);
        cadMacroState().TextActive = 0;
        const EditFamily road = Road();
        EXPECT_EQ(DeleteChainages(road.at("ROAD")), check.road);
        EXPECT_EQ(DeleteChainages(road.at("CHG_ROAD")), check.chg);
        // What is left of the chainage string stays on the master's line.
        for (const EditVertex& v : road.at("CHG_ROAD")) {
            SCOPED_TRACE(v.chainage);
            EXPECT_NEAR(v.x, 2020 + v.chainage, 1e-6);
            // The half of the bend that is left keeps its line: up 0.2 per unit to 1066 at 30,
            // then down, so chainage 40 lies at 1064.
            EXPECT_NEAR(v.y, v.chainage <= 30 ? 1060 + 0.2 * v.chainage : 1066 - 0.2 * (v.chainage - 30),
                        1e-6);
        }
        ExpectSettled(m_road, "ROAD", {"ROAD", "CHG_ROAD"});
        // An answer left unused would otherwise be taken by a dialog of the next case.
        uiClearAnswers();
    }
}

// The distance of (x, y) from the line through a and b.
double DeleteLineDistance(const EditVertex& a, const EditVertex& b, double x, double y) {
    // Cross product over length, so a and b must not coincide. The line runs on past both points.
    // For a (0, 0), b (10, 0) and the point (5, 2) it gives 20 / 10 = 2.
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
}

// Indices 0 and 5 are the ring's end vertices, so deleting them moves the join; index 1 opens a
// gap right after the first vertex.
TEST_F(VertexDeletion, ARingsKerbIsMitredRoundTheJoinAfterADeletion) {
    for (const int index : {0, 5, 1}) {
        SCOPED_TRACE(index);
        Restore();
        const EditFamily ring = Ring();
        Picks({Near(ring.at("RING")[index])});
        EXPECT_EQ(stringsDeleteVertices(), 1);
        cadMacroState().TextActive = 0;
        const EditFamily after = Ring();
        const auto& master = after.at("RING");
        const auto& kerb = after.at("RING_KERB");
        ASSERT_EQ(master.size(), 5u);
        ASSERT_EQ(kerb.size(), 5u);
        // Every kerb vertex between the ring's ends, those beside the gap
        // too, is 2 off both master sides that meet at its parent vertex.
        for (std::size_t k = 1; k < 4; ++k) {
            SCOPED_TRACE(kerb[k].chainage);
            // Kerb and master are matched by index, which holds because both now have 5 vertices.
            // (k + 4) % 5 is the vertex before k round the ring.
            const EditVertex &prev = master[(k + 4) % 5], &here = master[k], &next = master[(k + 1) % 5];
            EXPECT_NEAR(DeleteLineDistance(prev, here, kerb[k].x, kerb[k].y), 2, 1e-4);
            EXPECT_NEAR(DeleteLineDistance(here, next, kerb[k].x, kerb[k].y), 2, 1e-4);
        }
        ExpectSettled(m_ring, "RING", {"RING", "RING_KERB", "RING_TOE"});
    }
}

// The vertices stand 1.5 apart, so a pick 0.1 east of vertex 55 is still 1.4 short of vertex 56.
TEST_F(VertexDeletion, APickOnALongStringDeletesThePickedVertex) {
    const std::string path = NewTerrainFamily("LONG");
    Vertices vertices;
    for (int k = 0; k < 60; ++k)
        vertices.push_back({2099, 1000 + 1.5 * k});
    AddTerrainString(path, "LONG", vertices);
    for (const int k : {55, 3}) {
        SCOPED_TRACE(k);
        Picks({{1000 + 1.5 * k + 0.1, 2099.1}});
        EXPECT_EQ(stringsDeleteVertices(), 1);
        cadMacroState().TextActive = 0;
        const std::vector<double> left = DeleteChainages(ReadFamily(path, {"LONG"}).at("LONG"));
        EXPECT_EQ(std::count(left.begin(), left.end(), static_cast<double>(k)), 0);
    }
    // 60 less 2: neither pick removed more than its one vertex.
    EXPECT_EQ(DeleteChainages(ReadFamily(path, {"LONG"}).at("LONG")).size(), 58u);
}

// Distance of (x, y) from the segment a-b.
double DeleteSegmentDistance(const EditVertex& a, const EditVertex& b, double x, double y) {
    // t is the nearest point's place along a-b, held to 0..1 so that a point past an end is
    // measured from that end. For a (0, 0), b (10, 0) and the point (13, 4), t goes from 1.3 to 1
    // and the distance is 5. a and b must differ, or the division has no value.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

// Removes the master's vertex on one side of the join, then on the other, so the ring closes along
// a new side. Without chainage 0 the square closes from 30 straight to 10, and the chainage
// vertices there must move onto that diagonal.
TEST_F(VertexDeletion, ARingMastersJoinVertexDeletedKeepsItsChainageStringOnTheRing) {
    const struct {
        const char *head, *chainage;
        std::pair<double, double> pick;  // east, north
        std::vector<double> left;
    } cases[] = {
        {"SQA", "CHG_SQA", {1005.1, 2005.1}, {10, 20, 30}},
        {"SQB", "CHG_SQB", {1015.1, 2005.1}, {0, 10, 20}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.head);
        // A closed square of side 10; its chainage string every 5 round it,
        // 35 on the closing side.
        const std::string path = AddChainageFamily(
            check.head,
            {{0, 2005, 1005}, {10, 2015, 1005}, {20, 2015, 1015}, {30, 2005, 1015}, {40, 2005, 1005}}, 5,
            [](double) { return 100; }, true);
        uiQueueAnswer(IDOK, std::string("select 9087 ") + check.head);
        Picks({check.pick});
        EXPECT_EQ(stringsDeleteVertices(), 1);
        cadMacroState().TextActive = 0;
        const EditFamily family = ReadFamily(path, {check.head, check.chainage});
        const auto& master = family.at(check.head);
        ASSERT_EQ(DeleteChainages(master), check.left);
        // Each vertex left of the chainage string lies on a side of the ring
        // as it now stands, the closing side among them.
        EXPECT_EQ(family.at(check.chainage).size(), 7u);
        for (const EditVertex& v : family.at(check.chainage)) {
            double nearest = 1e9;
            for (std::size_t k = 0; k < master.size(); ++k)
                nearest = std::min(
                    nearest, DeleteSegmentDistance(master[k], master[(k + 1) % master.size()], v.x, v.y));
            EXPECT_NEAR(nearest, 0, 1e-6) << v.chainage;
        }
        ExpectSettled(path, check.head, {check.head, check.chainage});
        uiClearAnswers();
    }
}

}  // namespace

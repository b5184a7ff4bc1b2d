/*
 * Runs the crossing finder over each kind of service and alignment and checks the offsets, levels,
 * names and sizes it reports. A test first sets up its data (sewer and storm tables, water pipes
 * and route, pipe databases, road files), then calls CollectAlignment for a road or route or
 * CollectLine for a cross section, and reads the filled list through Crossings. The setup must
 * come first, as the finder is told only modes, flags and a road number and gets the rest from
 * that shared state. Rows and water pipes are given y first; CollectLine takes x first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "crossings_fixture.h"
#include "database/network/network_table_fields.h"
#include "database/road/chainage_names.h"

namespace {

// A road due north from the origin, 100 long.
const std::vector<std::string> kNorthRoad = {"s,0.000,0.000,0.000000,0.000000,0.00000000,0",
                                             "s,100.000,0.000,0.000000,100.000000,0.00000000,0"};

class CrossingServices : public CrossingsTest {
protected:
    // Gathers into the member list and hands back pointers to its elements, which outlive the
    // finder. The next Collect destroys them, so a test must be done with one result before asking
    // for another. Without road lines the file name is empty too, as for a network route.
    std::vector<CrossEle*> Collect(INI_LIST* lines, int mode, long flags, int road = 1, int along = 0) {
        m_list.Destroy();
        CPipeCrossing finder(lines, lines != nullptr ? DesignPath(1).c_str() : "", nullptr, mode);
        EXPECT_EQ(finder.CollectAlignment(&m_list, mode, flags, road, along), 1);
        return Crossings(m_list);
    }
    // A sewer (or storm) of one link from (y1, x1) to (y2, x2).
    static std::vector<Row> OneLink(double y1, double x1, double y2, double x2, double in, double out) {
        // A link's end is the next row's start, so a second row with no next node is needed to
        // give S2 its coordinates. That row starts no link of its own.
        return {LinkRow("S1", "S2", 1, y1, x1, in, out), LinkRow("S2", "", 2, y2, x2, out, out)};
    }

    UI_LIST m_list;
};

TEST_F(CrossingServices, ASewerLinkAcrossAStraightRoadGivesItsOffsetLevelAndLink) {
    OpenSewer(OneLink(-10, 30, 30, 30, 100, 99));
    OpenStorm(OneLink(5, 70, -5, 70, 90, 91));
    auto road = RoadFile(kNorthRoad);
    const auto crossings =
        Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kSewer | CPipeCrossing::kStorm);
    ASSERT_EQ(crossings.size(), 2u);
    const CrossEle& sewer = *crossings[0];
    // The road lies on y = 0, so the link along x = 30 meets it at chainage 30.
    EXPECT_DOUBLE_EQ(sewer.offset, 30);
    EXPECT_DOUBLE_EQ(sewer.level, 99.75);  // 10 along a link of 40 falling 1
    EXPECT_STREQ(sewer.service, "Sewer");
    EXPECT_STREQ(sewer.node, "S1");
    EXPECT_STREQ(sewer.nextNode, "S2");
    EXPECT_STREQ(sewer.linkType, "PVC");
    EXPECT_STREQ(sewer.shape, "Pipe");
    EXPECT_EQ(sewer.size1, 160);
    EXPECT_EQ(sewer.insideHeight, 150);
    EXPECT_EQ(sewer.overallWidth, 170);
    EXPECT_EQ(sewer.count, 1);
    // Road elements have no name, so the reference stays empty; on a route it names the node the
    // crossed link starts from.
    EXPECT_STREQ(sewer.reference, "");
    // A pipe across the alignment has one meeting point, and kNoEnd marks the second as absent.
    EXPECT_EQ(sewer.secondOffset, CrossEleValues::kNoEnd);
    const CrossEle& storm = *crossings[1];
    EXPECT_STREQ(storm.service, "Storm");
    EXPECT_DOUBLE_EQ(storm.offset, 70);
    // Halfway along the link, from y = 5 to -5, between 90 and 91.
    EXPECT_DOUBLE_EQ(storm.level, 90.5);
}

TEST_F(CrossingServices, ErfConnectionsOfARouteNodeTakeTheirLevelFromTheBoundary) {
    OpenSewer(OneLink(0, 0, 0, 40, 100, 99));
    std::vector<FIELD4INFO> fields = FieldsOf(dbfErfConFieldList());
    WriteTable((m_jobs / "Site.ecn").string(), fields,
               {{{"NODE", "S1"},
                 {"ERF_NO", "E7"},
                 {"IL_CON", "101"},
                 {"CON_DIST", "8"},
                 {"BOUND_DIST", "2"},
                 {"CON_SLOPE", "2.5"},
                 {"BOUND_TYPE", "Outside Erf"},
                 {"DIST_NODE", "12"},
                 {"CON_DIA", "110"},
                 {"CON_TYPE", "uPVC"}},
                {{"NODE", "S2"}, {"ERF_NO", "E9"}},
                {{"ERF_NO", "E0"}},  // of no node
                {{"NODE", "S1"},
                 {"ERF_NO", "E8"},
                 {"IL_CON", "101"},
                 {"CON_DIST", "8"},
                 {"BOUND_DIST", "2"},
                 {"CON_SLOPE", "2.5"},
                 {"BOUND_TYPE", "Inside Erf"},
                 {"DIST_NODE", "30"}}});
    // The table was written as Site.ecn but is opened by the sewer's own file name.
    std::string sewer = (m_jobs / "Site.sew").string();
    ASSERT_NE(dbfErfConOpenFile(sewer.data()), nullptr);
    const auto crossings = Collect(nullptr, CPipeCrossing::kSewerRoute, CPipeCrossing::kErfConnections);
    // E7 and E8 belong to S1. E9 is on S2, which starts no link, and E0 names no node, so neither
    // is reported.
    ASSERT_EQ(crossings.size(), 2u);
    // Outside the erf both distances count: (8 + 2) at 2.5 percent is a fall of 0.25 from 101.
    EXPECT_DOUBLE_EQ(crossings[0]->level, 100.75);
    // The offset is DIST_NODE as stored, with no geometry worked out.
    EXPECT_DOUBLE_EQ(crossings[0]->offset, 12);
    EXPECT_STREQ(crossings[0]->node, "E7");
    EXPECT_STREQ(crossings[0]->reference, "S1");
    EXPECT_STREQ(crossings[0]->linkType, "uPVC");
    EXPECT_STREQ(crossings[0]->sizeText, "110");
    EXPECT_EQ(crossings[0]->overallWidth, 110);
    EXPECT_STREQ(crossings[0]->service, "ErfCon");
    EXPECT_DOUBLE_EQ(crossings[0]->boundaryDistance, 2);
    EXPECT_DOUBLE_EQ(crossings[0]->connectionSlope, 2.5);
    // Inside the erf the boundary distance is left out: 8 at 2.5 percent is 0.2 below 101.
    EXPECT_DOUBLE_EQ(crossings[1]->level, 100.8);
    EXPECT_STREQ(crossings[1]->node, "E8");
    // A road's elements have no name: no connection is theirs.
    auto road = RoadFile(kNorthRoad);
    // The connection table is still open here, so the empty result comes from the alignment and
    // not from a lack of data.
    EXPECT_TRUE(Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kErfConnections).empty());
}

// A cross section from west to east, its left end at offset -50; the pipe
// database's offsets go through the road's chainage equations.
TEST_F(CrossingServices, PipeDatabasePipesAreRoundOrBoxesAndThoseAlongTheSectionGiveBothEnds) {
    // Database 1 lies across the section too, but only the second's bit is set.
    PipeDatabase(1, "Other", {{{"NAME", "F1"}, {"Y1", "-10"}, {"X1", "-5"}, {"Y2", "-10"}, {"X2", "5"}}});
    // P1 and P2 cross the section, P3 lies along it and P4 starts on it but runs out beyond its
    // end.
    PipeDatabase(2, "Existing",
                 {{{"NAME", "P1"},
                   {"Y1", "-10"},
                   {"X1", "-5"},
                   {"Y2", "-10"},
                   {"X2", "5"},
                   {"INVERT1", "50"},
                   {"INVERT2", "52"},
                   {"OUTSIZE1", "300"},
                   {"TYPE", "AC"}},
                  {{"NAME", "P2"},
                   {"Y1", "20"},
                   {"X1", "-5"},
                   {"Y2", "20"},
                   {"X2", "5"},
                   {"INVERT1", "50"},
                   {"INVERT2", "50"},
                   {"OUTSIZE1", "300"},
                   {"OUTSIZE2", "450"},
                   {"NO", "2"}},
                  {{"NAME", "P3"},
                   {"Y1", "30"},
                   {"X1", "0.1"},
                   {"Y2", "45"},
                   {"X2", "0.1"},
                   {"INVERT1", "40"},
                   {"INVERT2", "41"},
                   {"OUTSIZE1", "300"}},
                  {{"NAME", "P4"},
                   {"Y1", "47"},
                   {"X1", "0.1"},
                   {"Y2", "55"},
                   {"X2", "0.1"},
                   {"OUTSIZE1", "300"}}});  // along the line, out past the section's end
    // The equation adds 5 to chainages from -100 to 0. It has to be in the file before the two
    // calls below drop the old state and load it, or the section's offsets would not be shifted.
    WriteText(DesignPath(1), "[LongShort]\n-100,0,5\n");
    dbfResetDesFile();
    dbfLoadChgEquations();
    CPipeCrossing finder(nullptr, "", nullptr, CPipeCrossing::kRoad);
    // The line runs along x = 0 from y = -50 to 50 with its first end at -50, so an offset equals
    // y before the equation. The final 1 goes with the cases here that expect both ends of a pipe
    // along the line.
    ASSERT_EQ(finder.CollectLine(&m_list, CPipeCrossing::kFirstPipeDatabase << 1, 1, 0, -50, 0, 50, -50, 1),
              1);
    const auto crossings = Crossings(m_list);
    // Three out of four: P4 runs from y = 47 to 55, past the section's end at 50, and is not
    // reported.
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_STREQ(crossings[0]->shape, "Pipe");
    EXPECT_STREQ(crossings[0]->sizeText, "300");
    // Without an OUTSIZE2 the pipe is round and its one size stands for both.
    EXPECT_EQ(crossings[0]->size2, 300);
    EXPECT_STREQ(crossings[0]->name, "P1");
    EXPECT_STREQ(crossings[0]->service, "Existing");
    EXPECT_STREQ(crossings[0]->linkType, "AC");
    EXPECT_EQ(crossings[0]->count, 1);                // NO below 2
    EXPECT_DOUBLE_EQ(crossings[0]->offset, -10 + 5);  // in the equation's range
    // P1 is met halfway between its inverts of 50 and 52.
    EXPECT_DOUBLE_EQ(crossings[0]->level, 51);
    EXPECT_STREQ(crossings[1]->shape, "Box");
    EXPECT_STREQ(crossings[1]->sizeText, "300 X 450");
    EXPECT_EQ(crossings[1]->size2, 450);
    EXPECT_EQ(crossings[1]->overallHeight, 450);
    EXPECT_EQ(crossings[1]->count, 2);
    // Beyond the equation's range, so y = 20 stays 20.
    EXPECT_DOUBLE_EQ(crossings[1]->offset, 20);
    // P3 lies 0.1 beside the line yet counts as along it, and gives its two ends, with their own
    // inverts below, instead of one meeting point.
    EXPECT_NEAR(crossings[2]->offset, 30, 1e-3);
    EXPECT_NEAR(crossings[2]->secondOffset, 45, 1e-3);
    EXPECT_DOUBLE_EQ(crossings[2]->level, 40);
    EXPECT_DOUBLE_EQ(crossings[2]->secondLevel, 41);
    // The equations are loaded by free functions and not held by the finder, so they are emptied
    // again lest the shift reach a later test.
    WriteText(DesignPath(1), "");
    dbfResetDesFile();
    dbfLoadChgEquations();
}

TEST_F(CrossingServices, AMissingPipeDatabaseAddsNothingAndIsNotMade) {
    // The setting holds the service's name and the table's path, separated by a comma.
    coreSetJobDefault("PipeDatabase", "Line1", ("Gone," + (m_jobs / "Gone.dbf").string()).c_str());
    CPipeCrossing finder(nullptr, "", nullptr, CPipeCrossing::kRoad);
    // A missing table is no failure of the collection: the call still returns 1, with an empty
    // list.
    ASSERT_EQ(finder.CollectLine(&m_list, CPipeCrossing::kFirstPipeDatabase, 1, 0, -50, 0, 50, 0, 0), 1);
    EXPECT_EQ(m_list.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Gone.dbf"));
}

// Thousands of water pipes with names of the longest across one line: each
// crossing keeps its own pipe's names and sizes, in the pipes' order.
TEST_F(CrossingServices, ManyWaterPipesWithLongNamesEachKeepTheirOwn) {
    constexpr int kManyWaterPipes = 5000;
    // Fills each name out to 64 characters. The tag and number in front keep names apart, and the
    // filler letter changes with i: N27 is followed by 61 letters b.
    const auto longName = [](char tag, int i) {
        char text[65];
        std::snprintf(text, sizeof text, "%c%d", tag, i);
        std::string name = text;
        name.resize(64, static_cast<char>('a' + i % 26));
        return name;
    };
    for (int i = 0; i < kManyWaterPipes; ++i) {
        // Each pipe stands across y = 0 at its own x, half a unit past a whole number, so its
        // index can be read from the offset.
        LinkRecord r =
            WaterPipe(longName('N', i).c_str(), longName('M', i).c_str(), -1, i + 0.5, 1, i + 0.5, 10, 10);
        // The record's arrays must hold 65 bytes, the 64 characters and the closing null.
        std::strcpy(r.linkName, longName('L', i).c_str());
        std::strcpy(r.linkType, longName('T', i).c_str());
        r.size1 = 100 + i;
        WaterPipes().push_back(r);
    }
    CPipeCrossing finder(nullptr, "", nullptr, CPipeCrossing::kRoad);
    ASSERT_EQ(finder.CollectLine(&m_list, CPipeCrossing::kWater, 1, 0, 0, kManyWaterPipes, 0, 0, 0), 1);
    const auto crossings = Crossings(m_list);
    ASSERT_EQ(crossings.size(), static_cast<std::size_t>(kManyWaterPipes));
    // ASSERT and not EXPECT, so the first wrong pipe ends the test instead of thousands of lines
    // being printed.
    for (int i = 0; i < kManyWaterPipes; ++i) {
        ASSERT_DOUBLE_EQ(crossings[i]->offset, i + 0.5) << i;
        ASSERT_STREQ(crossings[i]->name, longName('L', i).c_str()) << i;
        ASSERT_STREQ(crossings[i]->linkType, longName('T', i).c_str()) << i;
        ASSERT_EQ(crossings[i]->size1, 100 + i) << i;
    }
}

// The water route in three pieces, the first link drawn in two; its own
// pipes lie on it.
TEST_F(CrossingServices, WaterPipesCrossTheWaterRouteButItsOwnPipesDoNot) {
    WaterRoute() = {WaterPipe("W1", "W2", 0, 0, 0, 40, 100, 99.6),
                    WaterPipe("W1", "W2", 0, 40, 0, 100, 99.6, 99),
                    WaterPipe("W2", "W3", 0, 100, 0, 200, 99, 98)};
    // The pipe list holds the route's own pipes as well, as copies, so the finder has to leave
    // them out by itself; A-B and C-D are the two that truly cross.
    WaterPipes() = WaterRoute();
    WaterPipes().push_back(WaterPipe("A", "B", -5, 60, 5, 60, 80, 81));
    WaterPipes().push_back(WaterPipe("C", "D", -5, 130, 5, 130, 70, 70));
    auto crossings = Collect(nullptr, CPipeCrossing::kWaterRoute, CPipeCrossing::kWater);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_DOUBLE_EQ(crossings[0]->offset, 60);  // 40 on from the first piece
    EXPECT_DOUBLE_EQ(crossings[0]->level, 80.5);
    EXPECT_STREQ(crossings[0]->reference, "W1");
    EXPECT_STREQ(crossings[0]->service, "Water");
    EXPECT_STREQ(crossings[0]->shape, "Pipe");
    EXPECT_STREQ(crossings[0]->name, "A-B");
    EXPECT_EQ(crossings[0]->overallWidth, 160);
    // Counted from W2 at x = 100, not from the route's start: 130 - 100.
    EXPECT_DOUBLE_EQ(crossings[1]->offset, 30);
    EXPECT_STREQ(crossings[1]->reference, "W2");
    // Against the flow: from each link's other end, the first link's two
    // pieces 100 long together.
    CPipeCrossing::ReverseWaterOffsets(&m_list);
    // The pointers taken before the reversal are read again, so the elements must be changed in
    // place and keep their order. W2 now counts from the far end of its own link: 100 - 60.
    EXPECT_DOUBLE_EQ(crossings[0]->offset, 40);
    EXPECT_STREQ(crossings[0]->reference, "W2");
    // 100 - 30 from W3, the other end of the second link.
    EXPECT_DOUBLE_EQ(crossings[1]->offset, 70);
    EXPECT_STREQ(crossings[1]->reference, "W3");
}

TEST_F(CrossingServices, ReversingASewerCrossingAtTheLinksEndGivesZeroAtTheNextNode) {
    std::vector<Row> rows = OneLink(0, 0, 0, 12.5, 100, 99);
    // Sets the length the reversal subtracts from, equal to the distance between the two nodes.
    rows[0]["LENGTH"] = "12.5";
    OpenSewer(rows);
    // At the end, a rounding error past it, and well inside the link. The second would leave about
    // -1e-13, which the comparison with 0 does not let through, so the result has to be brought to
    // zero.
    for (double offset : {12.5, 12.5 + 1e-13, 2.0}) {
        UI_LIST list;
        auto* c = new CrossEle;
        std::strcpy(c->reference, "S1");
        c->offset = offset;
        list.Add(c);
        // A reference no sewer node has: its offset and name must come through unchanged.
        auto* unknown = new CrossEle;
        std::strcpy(unknown->reference, "Nowhere");
        unknown->offset = 3;
        list.Add(unknown);
        CPipeCrossing::ReverseSewerOffsets(&list);
        EXPECT_DOUBLE_EQ(c->offset, offset == 2.0 ? 10.5 : 0.0) << offset;
        EXPECT_STREQ(c->reference, "S2");
        EXPECT_STREQ(unknown->reference, "Nowhere");
        EXPECT_EQ(unknown->offset, 3);
    }
}

// A pipe design of road 1: manholes A and B 40 apart across the road, a
// point between them at chainage 10.
const char* kPipeDesign =
    "[PipeLong]\nMH1=A,0,100\nMH2=,10,99.5\nMH3=B,40,98\n"
    "[ManHoleCoord]\nA=-20,50\nB=20,50\n"
    "[ManHole]\nA=1,2,0.3\nB=1,2,0.3\n";

TEST_F(CrossingServices, ARoadPipeDesignTakesItsLevelFromThePipeLine) {
    auto road = RoadFile(kNorthRoad, kPipeDesign);
    const auto crossings = Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kRoadPipes);
    ASSERT_EQ(crossings.size(), 1u);
    // The pipe runs from y = -20 to 20 along x = 50, so it meets the road at chainage 50 and 20
    // from A, past the point at 10.
    EXPECT_DOUBLE_EQ(crossings[0]->offset, 50);
    EXPECT_DOUBLE_EQ(crossings[0]->level, 99.0);  // a third of the way from 99.5 to 98
    EXPECT_STREQ(crossings[0]->node, "A");
    EXPECT_STREQ(crossings[0]->nextNode, "B");
    // The 0.3 at the end of the manhole's row comes out as 300 in the size fields.
    EXPECT_EQ(crossings[0]->size1, 300);
    EXPECT_EQ(crossings[0]->insideHeight, 300);
    EXPECT_STREQ(crossings[0]->sizeText, "300");
    EXPECT_STREQ(crossings[0]->service, "Pipe");
    EXPECT_TRUE(Messages().empty());
}

// A name longer than the pipe sheet keeps is the 23 characters the sheet
// saves, under which its coordinates and data are stored.
TEST_F(CrossingServices, ALongManholeNameFindsTheDataOfItsTwentyThreeCharacters) {
    // The [PipeLong] name has 27 characters and the other two sections hold its first 23. Looked
    // up by the long name, neither the coordinates nor the size would be found.
    auto road = RoadFile(kNorthRoad,
                         "[PipeLong]\nMH1=ManholeAtTheFarJunctionEast,0,100\nMH2=B,40,98\n"
                         "[ManHoleCoord]\nManholeAtTheFarJunction=-20,50\nB=20,50\n"
                         "[ManHole]\nManholeAtTheFarJunction=1,2,0.3\nB=1,2,0.3\n");
    const auto crossings = Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kRoadPipes);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_STREQ(crossings[0]->node, "ManholeAtTheFarJunction");
    EXPECT_EQ(crossings[0]->size1, 300);
}

// A cross section along the pipe from A to B, its left end at -30.
TEST_F(CrossingServices, ARoadPipeAlongACrossSectionGivesBothManholesWithTheirLevels) {
    // The list RoadFile returns is dropped and the finder is given no lines, so the design has to
    // be found through the road number passed to CollectLine.
    RoadFile(kNorthRoad, kPipeDesign);
    CPipeCrossing finder(nullptr, "", nullptr, CPipeCrossing::kRoad);
    // The section runs 0.1 beside the pipe from y = -30 to 30 and starts at -30, so offsets equal
    // y and the manholes fall near -20 and 20.
    ASSERT_EQ(finder.CollectLine(&m_list, CPipeCrossing::kRoadPipes, 1, 50.1, -30, 50.1, 30, -30, 1), 1);
    const auto crossings = Crossings(m_list);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_NEAR(crossings[0]->offset, -20, 1e-3);
    EXPECT_NEAR(crossings[0]->secondOffset, 20, 1e-3);
    // Each end has the level of its own manhole, 100 at A and 98 at B; the point at 99.5 between
    // them plays no part.
    EXPECT_DOUBLE_EQ(crossings[0]->level, 100);
    EXPECT_DOUBLE_EQ(crossings[0]->secondLevel, 98);
}

// The pipe line itself as the alignment: a sewer link across it.
TEST_F(CrossingServices, ARoadPipeLineIsWalkedManholeToManhole) {
    // The link runs aslant from x = 40 to 60 and meets the pipe line's x = 50 at y = 0. That is 20
    // from A and halfway between the levels 100 and 99.
    OpenSewer(OneLink(-5, 40, 5, 60, 100, 99));
    auto design = RoadFile(kNorthRoad, kPipeDesign);
    // In this mode the design's manholes give the elements to walk, so the reference is a
    // manhole's name.
    const auto crossings = Collect(design.get(), CPipeCrossing::kRoadPipeLine, CPipeCrossing::kSewer);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_STREQ(crossings[0]->reference, "A");
    EXPECT_NEAR(crossings[0]->offset, 20, 1e-9);
    EXPECT_NEAR(crossings[0]->level, 99.5, 1e-9);
}

TEST_F(CrossingServices, AMissingPipeDesignStopsARoadWalkButNotANetworkRoute) {
    // Two elements to walk. The pipes asked for are those of road 2, for which this test writes no
    // design.
    auto road = RoadFile({kNorthRoad[0], kNorthRoad[1], "s,200.000,0.000,0.000000,200.000000,0.00000000,0"});
    const std::string missing = "Pipe Crossing: No pipe design found in Road 2";
    uiClearAnswers();
    Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kRoadPipes, 2);
    // One message for two elements: the walk ended at the first.
    EXPECT_EQ(Messages(), std::vector<std::string>{missing});
    OpenSewer({LinkRow("S1", "S2", 1, 0, 0, 1, 1), LinkRow("S2", "S3", 2, 0, 10, 1, 1),
               LinkRow("S3", "", 3, 0, 20, 1, 1)});
    Collect(nullptr, CPipeCrossing::kSewerRoute, CPipeCrossing::kRoadPipes, 2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{missing, missing}));
}

// Two curves centred on 0,0, searched for three services.
TEST_F(CrossingServices, AnOldRoadFileIsWarnedOfOnce) {
    OpenSewer(OneLink(-10, 30, 30, 30, 100, 99));
    // The first curve starts on its own centre and so cannot lie 50 from it, as its radius says it
    // should.
    auto road = RoadFile({"c,0.000,50.000,0.000000,0.000000,0.00000000,1,0.000000,0.000000",
                          "c,50.000,-50.000,10.000000,50.000000,0.00000000,1,0.000000,0.000000",
                          "s,100.000,0.000,0.000000,100.000000,0.00000000,0"});
    uiClearAnswers();
    Collect(road.get(), CPipeCrossing::kRoad,
            CPipeCrossing::kSewer | CPipeCrossing::kStorm | CPipeCrossing::kWater);
    // Two curves searched for three services could give six warnings; exactly one is wanted.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("crossings may not be accurate"), std::string::npos);
}

TEST_F(CrossingServices, ADamagedElementIsNamedByFileAndLineAndTheWalkGoesOn) {
    // The curve starts at angle 270 as seen from its centre at y = 50, x = 200, and turns right.
    // Angle 300 is therefore 30 degrees on, and the pipe crosses the arc there radially, from 40
    // to 60 out.
    const double c = std::cos(300 * std::numbers::pi / 180), s = std::sin(300 * std::numbers::pi / 180);
    WaterPipes() = {WaterPipe("A", "B", 50 + 40 * s, 200 + 40 * c, 50 + 60 * s, 200 + 60 * c, 80, 80)};
    auto road = RoadFile({"s,0.000,0.000,0.000000,0.000000,0.00000000,0",
                          "t,1e17,0.000,0.000000,100.000000,0.00000000,0",
                          "c,200.000,50.000,0.000000,200.000000,0.00000000,1,50.000000,200.000000",
                          "s,300.000,0.000,0.000000,300.000000,0.00000000,0"});
    uiClearAnswers();
    // The curve after the damaged line is searched.
    auto crossings = Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kWater);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(DesignPath(1)), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("line 2 of [HorizontalElements]"), std::string::npos) << messages[0];
    ASSERT_EQ(crossings.size(), 1u);
    // The arc length is added to the chainage written on the curve's own line, so the bad 1e17
    // before it does not carry over.
    EXPECT_NEAR(crossings[0]->offset, 200 + 50 * std::numbers::pi / 6, 1e-9);  // 30 degrees round
}

// A right-hand and a left-hand curve of 50 joined by straights; water
// pipes cross each arc radially at its middle.
TEST_F(CrossingServices, CurvesOfBothHandsGiveTheArcLengthToTheCrossing) {
    // Length of a quarter circle of radius 50, about 78.54. The later chainages depend on it,
    // which is why the lines are printed and not written out.
    const double quarter = 50 * std::numbers::pi / 2;
    char lines[5][160];
    std::snprintf(lines[0], sizeof lines[0], "s,0.000,0.000,0.000000,0.000000,0.00000000,0");
    std::snprintf(lines[1], sizeof lines[1],
                  "c,100.000,50.000,0.000000,100.000000,0.00000000,1,50.000000,100.000000");
    std::snprintf(lines[2], sizeof lines[2], "s,%.3f,0.000,50.000000,150.000000,90.00000000,0",
                  100 + quarter);
    std::snprintf(lines[3], sizeof lines[3],
                  "c,%.3f,-50.000,150.000000,150.000000,90.00000000,2,150.000000,200.000000", 200 + quarter);
    std::snprintf(lines[4], sizeof lines[4], "s,%.3f,0.000,200.000000,200.000000,0.00000000,0",
                  200 + 2 * quarter);
    auto road = RoadFile({lines[0], lines[1], lines[2], lines[3], lines[4]});
    // Sine and cosine of 45 degrees alike; the signs in the pipes choose the quadrant.
    const double d = std::sqrt(0.5);
    // From 40 to 60 out of the centre, at bearings 315 and 135.
    WaterPipes() = {WaterPipe("R1", "R2", 50 - 40 * d, 100 + 40 * d, 50 - 60 * d, 100 + 60 * d, 10, 12),
                    WaterPipe("L1", "L2", 150 + 40 * d, 200 - 40 * d, 150 + 60 * d, 200 - 60 * d, 10, 12)};
    const auto crossings = Collect(road.get(), CPipeCrossing::kRoad, CPipeCrossing::kWater);
    ASSERT_EQ(crossings.size(), 2u);
    // Half of the quarter arc past the curve's start at 100, about 139.27.
    EXPECT_NEAR(crossings[0]->offset, 100 + quarter / 2, 1e-6);
    // Radius 50 is midway between the pipe's ends at 40 and 60, hence midway between 10 and 12.
    EXPECT_NEAR(crossings[0]->level, 11, 1e-9);
    EXPECT_NEAR(crossings[1]->offset, 200 + quarter + quarter / 2,
                1e-3);  // the file's chainage has 3 decimals
    EXPECT_STREQ(crossings[1]->name, "L1-L2");
}

}  // namespace

namespace {

class CrossingCollections : public CrossingsTest {};

TEST_F(CrossingCollections, ANullListOrARoadFileWithoutElementsCollectsNothing) {
    auto road = RoadFile(kNorthRoad);
    // A valid road file with no element lines in it.
    WriteText(DesignPath(2), "[Global]\nVersion=6\n");
    INI_LIST bare(DesignPath(2).c_str());
    CPipeCrossing finder(road.get(), DesignPath(1).c_str(), nullptr, CPipeCrossing::kRoad);
    UI_LIST list;
    // A 0 says that the collection could not be done, for want of a list or of road elements. A
    // search that merely finds nothing gives 1, as the last calls show.
    EXPECT_EQ(finder.CollectAlignment(nullptr, CPipeCrossing::kRoad, CPipeCrossing::kWater, 1, 0), 0);
    EXPECT_EQ(finder.CollectLine(nullptr, CPipeCrossing::kWater, 1, 0, 0, 1, 1, 0, 0), 0);
    // Puts another file in the place of the one given to the constructor, so the same finder now
    // walks a road with no elements.
    finder.SetAlignmentFile(DesignPath(2).c_str(), &bare);
    EXPECT_EQ(finder.CollectAlignment(&list, CPipeCrossing::kRoad, CPipeCrossing::kWater, 1, 0), 0);
    // A closed sewer, an unknown mode: nothing, and done.
    EXPECT_EQ(finder.CollectAlignment(&list, CPipeCrossing::kSewerRoute, CPipeCrossing::kSewer, 1, 0), 1);
    EXPECT_EQ(finder.CollectAlignment(&list, 9, CPipeCrossing::kSewer, 1, 0), 1);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace

namespace {

// The road due north from the origin; pipes on its line, through the origin.
TEST_F(CrossingCollections, APipeOnTheRoadsLineDoesNotCrossItAtTheOrigin) {
    auto road = RoadFile(kNorthRoad);
    // A-B lies on the road's line and C-D a mere 0.00005 beside it, both running past the origin
    // where the road starts. E-F is a true crossing at 40, which shows that the search did run.
    WaterPipes() = {WaterPipe("A", "B", 0, -10, 0, 20, 1, 1),
                    WaterPipe("C", "D", 0.00005, -10, 0.00005, 20, 1, 1),
                    WaterPipe("E", "F", -5, 40, 5, 40, 1, 1)};
    CPipeCrossing finder(road.get(), DesignPath(1).c_str(), nullptr, CPipeCrossing::kRoad);
    UI_LIST list;
    ASSERT_EQ(finder.CollectAlignment(&list, CPipeCrossing::kRoad, CPipeCrossing::kWater, 1, 0), 1);
    const auto crossings = Crossings(list);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_STREQ(crossings[0]->name, "E-F");
}

}  // namespace

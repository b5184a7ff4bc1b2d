// The edge listing in the report window, line for line, for edges with and
// without their lead-in and lead-out, curved or tapered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intersection_edges_fixture.h"

namespace {

using EdgeListingTest = IntersectionEdgesTest;

TEST_F(EdgeListingTest, AnEdgeWithEveryPartListsEachKeyPointAndEachCentre) {
    PlanPoint main;
    m_intersection.ListEdge("Left", tEveryPartEdge(main));
    // The numbers check by hand: the lead-in starts at chainage 30 and runs 10 along radius 40,
    // turning 0.25 rad, so L-BCC lies 40(1 - cos 0.25) = 1.244 across and 40 sin 0.25 = 9.896 on
    // from L-BCIn. Chainage therefore follows the arcs, not the chords.
    const std::vector<std::string> expected = {
        "  Left Edge Alignment",
        "  ===================",
        "",
        "  Name               Y             X          Z          Chg",
        "  L-Beg          1000.000      2000.000    100.000      0.000",
        "  L-BCIn         1000.000      2030.000    100.666     30.000",
        "  L-BCC          1001.244      2039.896    100.988     40.000",
        "  L-ECC          1011.047      2050.420    101.496     55.000",
        "  L-ECOut        1022.737      2053.044    101.675     67.000",
        "  L-End          1047.619      2055.435    101.500     92.000",
        "",
        "  Left Edge Geometry",
        "  ==================",
        "",
        "  Name               Y             X        Radius",
        "",
        "  L-CCIn         1040.000      2030.000     40.000",
        "  L-CC           1015.777      2036.185     15.000",
        "  L-CCOut        1029.967      1993.481     60.000",
        "",
    };
    EXPECT_EQ(Report(), expected);
}

TEST_F(EdgeListingTest, TapersListTheirKeyPointsWithoutCentresAndAbsentPartsNothing) {
    PlanPoint main;
    EDGEGEOMETRY tapered = tEveryPartEdge(main);
    tapered.leadInType = tapered.leadOutType = kPortionTaper;
    // For a taper the radius field carries the n of 1 in n, negated: -8 is a taper of 1 in 8.
    tapered.leadInRadius = -8.0;
    tapered.leadOutRadius = -12.0;
    tapered.CCIn = tapered.CCOut = {};
    EDGEGEOMETRY without = tEveryPartEdge(main);
    // A part without its PI offset is absent whatever its type says.
    without.leadInPiOffset = 0.0;
    // The lead-out goes by its type instead, so both ways of being absent are covered.
    without.leadOutType = kPortionNone;
    // Both listings gather in one report, so the names expected below run on from the first edge
    // to the second.
    m_intersection.ListEdge("Right", tapered);
    m_intersection.ListEdge("Right", without);
    const std::vector<std::string> lines = Report();
    const std::vector<std::string> keyNames = {"R-Beg", "R-BCIn", "R-BCC", "R-ECC", "R-ECOut", "R-End",
                                               "R-CC",  "R-Beg",  "R-BCC", "R-ECC", "R-End",   "R-CC"};
    std::vector<std::string> listed;
    // Key rows alone start with two blanks and "R-"; titles such as "  Right Edge" do not. The
    // name runs from index 2 to the next blank.
    for (const std::string& line : lines)
        if (line.rfind("  R-", 0) == 0)
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    EXPECT_EQ(listed, keyNames);
    // The listing closes with a blank line, so the last centre row is second from the end.
    EXPECT_EQ(lines[lines.size() - 2], "  R-CC           1015.777      2036.185     15.000");
}

}  // namespace

// Calculate and CAD Dump: the edges of a valid layout calculated, listed
// and drawn in the road window or into the CAD window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/road/road_state.h"
#include "intersection_fixture.h"
#include "roads/intersections.h"

class IntersectionCalculateCommands : public IntersectionTest {
protected:
    // The main road an arc of radius 100 about (1100, 2100) through the
    // intersection point (1100, 2000), the side road square to it, each
    // edge a central arc of radius 15 alone.
    CRoadIntersection& Laid() {
        CRoadIntersection& ri = MadeIntersection();
        const double d = 100.0 / std::sqrt(2.0);
        ri.layout[kMainRoadLeft] = {"ML", 1100 - d, 2100 - d, 50, 3.5, 3.5, -2, -2};
        ri.layout[kMainRoadRight] = {"MR", 1100 + d, 2100 - d, 50, 3.5, 3.5, -2, -2};
        ri.layout[kIntersectionPoint] = {"IP", 1100, 2000, 50, 3.5, 3.5, -2, -2};
        ri.layout[kIntersectingRoad] = {"SR", 1100, 1900, 48, 3.5, 3.5, -2, -2};
        ri.leftCurve = {0, 0, 0, 1, 0, 0, 0, -1, kPortionNone, kPortionNone, 15};
        ri.rightCurve = ri.leftCurve;
        return ri;
    }
};

TEST_F(IntersectionCalculateCommands, CalculateListsBothEdgesAndLeavesTheIntersectionCalculated) {
    Laid();
    roadIntersectionCalculate();
    EXPECT_EQ(Module().calculated, 1);
    EXPECT_TRUE(ReportHolds("  Left Edge Alignment"));
    EXPECT_TRUE(ReportHolds("  Right Edge Alignment"));
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
}

TEST_F(IntersectionCalculateCommands, CadDumpDrawsOnItsLayerAndEndsInTheRoadWindowsMode) {
    CRoadIntersection& ri = Laid();
    ASSERT_LT(m_cad->gsGetLayerIndexFromName("__INTERSECT"), 0);
    roadIntersectionCadDump();
    EXPECT_GE(m_cad->gsGetLayerIndexFromName("__INTERSECT"), 0);
    EXPECT_EQ(ri.cad, m_cad.get());
    EXPECT_EQ(ri.cadDump, 0);
    EXPECT_EQ(Module().calculated, 1);
}

TEST_F(IntersectionCalculateCommands, AnInvalidLayoutIsNeitherCalculatedNorDrawn) {
    Laid();
    Module().layoutValid = 0;
    roadIntersectionCalculate();
    roadIntersectionCadDump();
    EXPECT_EQ(Module().calculated, 0);
    EXPECT_TRUE(tReportWindowLines(*m_report).empty());
    EXPECT_LT(m_cad->gsGetLayerIndexFromName("__INTERSECT"), 0);
}

TEST_F(IntersectionCalculateCommands, WithoutAnIntersectionTheyAreTold) {
    roadIntersectionCalculate();
    roadIntersectionCadDump();
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: No Intersection file Loaded",
                                                            "Error: No Intersection file Loaded"}));
}

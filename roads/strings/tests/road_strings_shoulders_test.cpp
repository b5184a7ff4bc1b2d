// A rebuild of the main string on a road that has shoulders builds them
// again below the new pivot from the edge data.

#include <string>

#include "shoulder_strings_fixture.h"

namespace {

const std::string kRsShoulderRoad =
    "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n[HorizontalElements]\ns,0,0,5000,1000\n"
    "s,100,0,5000,1100\n[LeftVertAlignment]\n0,100,0\n100,102,0\n[SuperElevation_Grade]\n0,-2,-2,0,0\n"
    "100,-2,-2,0,0\n[SuperElevation_Width]\n0,4,3\n";

}  // namespace

TEST_F(ShoulderStringsTest, RebuildingTheMainStringBuildsTheShouldersAgainBelowTheNewPivot) {
    // The control is the edge editor's, open across the rebuild.
    CEdgeControl* const open = Road(kRsShoulderRoad);
    ASSERT_NE(open, nullptr);
    PutString("R_SHOULDER", 100, "", "", {{0, 0, 0, 1}, {5, 0, 0, 1}});
    CRoadStrings builder;
    builder.RebuildMainString(*dbfGetDesFile());
    // The editor keeps its control, still freed when it closes.
    EXPECT_EQ(edgeState().current, open);
    EXPECT_EQ(dbfCurrentClass(), &CEdgeControl::OnEdgeClassKill);
    if (dbfRoadStringsFile() == nullptr) {
        ASSERT_EQ(dbfRoadOpen(), 1);
    }
    const Read pivot = ReadString("M_LPIVOT");
    ASSERT_EQ(pivot.vertices.size(), 11u);
    EXPECT_EQ(std::string(pivot.header.child1), "L_SHOULDER");
    EXPECT_EQ(std::string(pivot.header.child2), "R_SHOULDER");
    const Read left = ReadString("L_SHOULDER");
    const Read right = ReadString("R_SHOULDER");
    ASSERT_EQ(left.vertices.size(), 11u);
    ASSERT_EQ(right.vertices.size(), 11u);
    EXPECT_NEAR(left.vertices[5].m_offset, -4.0, 1e-5);
    EXPECT_NEAR(right.vertices[5].m_offset, 3.0, 1e-5);
    EXPECT_NEAR(pivot.vertices[5].m_z, 101.0, 1e-9);
}

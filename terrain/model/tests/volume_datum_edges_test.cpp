// The datum proposed for the surface volume at the ends of its range: a
// surface of unheighted points only, and one lying deeper than the lowest
// datum the dialog usually offers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_boxes.h"
#include "surface_model_fixture.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

class VolumeDatumEdges : public SurfaceModelTest {
protected:
    // The surface dialog and the datum dialog answered OK; should the datum
    // be refused, its message is answered and the dialog cancelled.
    void RunVolumeAcceptingProposal() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        m_report.Clear();
        terrainLayerVolume();
    }
    static SurfaceModel Square(double z0, double z1, double z2, double z3) {
        SurfaceModel m;
        m.points = {{1100, 2050, z0}, {1160, 2050, z1}, {1160, 2090, z2}, {1100, 2090, z3}};
        m.triangles = {{0, 1, 2}, {0, 2, 3}};
        return m;
    }
};

// No heighted point: the surface lies at 0, so the datum proposed is 1 below
// it, not one below the "no height" mark.
TEST_F(VolumeDatumEdges, AnUnheightedSurfaceProposesADatumBelowZero) {
    const SurfaceModel model = Square(0, 0, 0, 0);
    AddModel(model);
    RunVolumeAcceptingProposal();
    EXPECT_EQ(DatumElevation(), -1);
    const SurfaceSums ref = Reference(model, -1);
    ASSERT_NEAR(ref.volume, 60.0 * 40, 1e-9);
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
    EXPECT_TRUE(Boxes("Error").empty());
    ASSERT_EQ(ReportLines().size(), 5u);
    EXPECT_EQ(ReportLines()[2], "  Datum Elevation = -1.000");
}

// Deeper than -10000: the proposal itself is still a datum the dialog takes.
TEST_F(VolumeDatumEdges, ASurfaceDeeperThanTheLowestDatumTakesItsProposal) {
    const SurfaceModel model = Square(-10500.25, -10498, -10497, -10499.5);
    AddModel(model);
    RunVolumeAcceptingProposal();
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_EQ(DatumElevation(), -10502);
    const SurfaceSums ref = Reference(model, -10502);
    EXPECT_GT(ref.volume, 0);
    EXPECT_NEAR(terrainFamilies().surface.volume, ref.volume, 1e-6);
    EXPECT_EQ(ReportLines().size(), 5u);
}

}  // namespace

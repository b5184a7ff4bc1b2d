// The terrace volume where the rows' ground comes from beyond the limits:
// a coarse ground whose lines inside the limits stop short of the terrace's
// ends, so that each row's ground is carried out to them from the ground
// about the ends.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/points/yes_all_message_box.h"
#include "terrace_volume_fixture.h"

namespace {

constexpr double kGroundCy = 1000, kGroundCx = 2000;

class TerraceVolumeCoarseGround : public TerraceVolumeTest {
protected:
    static int GroundQuestions() {
        int asked = 0;
        for (const ModalRecord& r : uiModalRecords())
            asked += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
        return asked;
    }
    void FillOverFlatGround(double level);
};

// Ground points 40 apart, one of them inside the limits (30 about the
// centre): its lines cross a row at x = cx and on the diagonal only, short of
// the terrace's sides at cx -+ 20, and the points about it give the ground
// there. A flat ground at datum 0 is ground like any other: no question,
// and the same 2 m of fill as over a ground at 5.
void TerraceVolumeCoarseGround::FillOverFlatGround(double level) {
    Ground(
        kGroundCy, kGroundCx, 80, 40, [&](double, double) { return level; }, Rising);
    FlatTerrace(kGroundCy - 20, kGroundCy + 20, kGroundCx - 20, kGroundCx + 20, level + 2);
    Settings(4);
    uiClearAnswers();
    m_report.Clear();
    uiQueueAnswer(IDOK);  // the volume dialog
    uiQueueAnswer(IDOK);  // the report's destination
    const int answer = terrainCalcTerraceVolume(m_limits, m_perimeter);
    EXPECT_EQ(GroundQuestions(), 0);
    ASSERT_EQ(answer, 1);
    EXPECT_NEAR(Volume().fillVolume, 1600 * 2, 1e-6);
    EXPECT_NEAR(Volume().fillArea, 1600, 1e-6);
    EXPECT_EQ(Volume().cutVolume, 0);
    EXPECT_FALSE(ReportLines().empty());
}

TEST_F(TerraceVolumeCoarseGround, GroundAboutTheTerraceEndsCarriesTheRowsOut) {
    FillOverFlatGround(5);
}

TEST_F(TerraceVolumeCoarseGround, GroundAtDatumZeroAboutTheTerraceEndsIsGround) {
    FillOverFlatGround(0);
}

}  // namespace

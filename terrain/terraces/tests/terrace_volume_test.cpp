// The terrace volume on real point databases: plane and faceted grounds
// against their cut and fill worked by hand, a terrace at datum 0, the
// width a row holds, the warning for rows without ground, the exclusion
// fences and the computation of the level optimisation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contour_tracking.h"
#include "database/points/yes_all_message_box.h"
#include "terrace_volume_fixture.h"

namespace {

constexpr double kCy = 1000, kCx = 2000;

class TerraceVolumeSite : public TerraceVolumeTest {};

// The grid intervals (as the dialog keeps them, to 3 decimals) put every
// terrace side halfway between two rows or columns of samples (the limits
// lie 10 beyond the sides), and the lines the cases need on rows of samples.
const double kIntervals[] = {4, 0.8, 0.16};

// Ground falling 0.1 per metre of y under a level terrace 160 long in y and
// 40 across: fill over the 90 m beyond the line where the two meet, cut over
// the 70 m before it. Hand: fill = 40 * 0.1 * 90^2 / 2, cut = 40 * 0.1 * 70^2 / 2.
TEST_F(TerraceVolumeSite, APlaneGroundGivesTheCutAndFillWorkedByHandAtEachInterval) {
    Ground(
        kCy, kCx, 100, 10, [](double a, double) { return 100 - 0.1 * a; }, Rising);
    FlatTerrace(kCy - 70, kCy + 90, kCx - 20, kCx + 20, 100);
    for (double g : kIntervals) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, 16200, 16.2);
        EXPECT_NEAR(Volume().cutVolume, 9800, 9.8);
        EXPECT_NEAR(Volume().gridInterval, g, 1e-12);
    }
}

// All fill, the depth growing across the terrace from 2 to 6: the volume is
// the area times the mean depth, and the area the terrace's.
TEST_F(TerraceVolumeSite, AllFillOverATiltedGroundFillsTheWholeArea) {
    Ground(
        kCy, kCx, 100, 10, [](double, double b) { return 96 - 0.1 * b; }, Rising);
    FlatTerrace(kCy - 70, kCy + 90, kCx - 20, kCx + 20, 100);
    // Ground 96 - 0.1 b: depth 4 + 0.1 b, from 2 at b = -20 to 6 at b = 20.
    for (double g : kIntervals) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, 160 * 40 * 4, 25.6);
        EXPECT_NEAR(Volume().fillArea, 160 * 40, 6.4);
        EXPECT_EQ(Volume().cutVolume, 0);
        EXPECT_EQ(Volume().cutArea, 0);
    }
}

// A pyramid 0.1 per metre from its apex 4 above a level terrace 100 square
// centred on it: cut is the pyramid above the level (base 2r square, r = 20,
// height 2), fill the ring between the level's square
// and the terrace's edge. Hand: cut = (2r)^2 * s r / 3; fill = 8 s
// integral from r to R of (p - r) p dp, the square of half side p having
// perimeter 8p.
TEST_F(TerraceVolumeSite, APyramidGroundGivesTheCutAndFillWorkedByHand) {
    const double s = 0.1, r = 20, R = 50, apex = 102;
    Ground(
        kCy, kCx, 70, 10, [&](double a, double b) { return apex - s * std::max(std::fabs(a), std::fabs(b)); },
        [](double a, double b) { return (a >= 0) == (b >= 0); });
    FlatTerrace(kCy - R, kCy + R, kCx - R, kCx + R, apex - s * r);
    const double cut = 4 * r * r * s * r / 3;
    const double fill = 8 * s * ((R * R * R - r * r * r) / 3 - r * (R * R - r * r) / 2);
    for (double g : {0.8, 0.16}) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().cutVolume, cut, cut * 0.001);
        EXPECT_NEAR(Volume().fillVolume, fill, fill * 0.001);
    }
}

// A terrace whose level is 0 is sampled like any other: 1.5 of fill over
// its whole area.
TEST_F(TerraceVolumeSite, ATerraceAtDatumZeroHasItsVolume) {
    Ground(
        kCy, kCx, 40, 10, [](double, double) { return -1.5; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 0);
    Settings(4);
    ASSERT_EQ(Compute(), 1);
    EXPECT_NEAR(Volume().fillVolume, 1600 * 1.5, 1e-6);
    EXPECT_NEAR(Volume().fillArea, 1600, 1e-6);
    EXPECT_EQ(Volume().cutVolume, 0);
}

// A row holds 1000 samples: a width (the limits' x extent) of 1000
// intervals is refused before anything is computed, 999 are sampled; the
// length in y is not limited.
TEST_F(TerraceVolumeSite, AWidthOfAThousandIntervalsIsRefused) {
    Ground(
        kCy, kCx, 60, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 40, kCx + 40, 10);  // limits 100 wide
    const RRect limits = m_limits;
    struct Case {
        double trimmed;  // off the limits' minimum x
        int answer;
        int refusals;
    } cases[] = {{0, 0, 1}, {0.1, 1, 0}};
    Settings(0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trimmed);
        m_limits = limits;
        m_limits.minX += c.trimmed;
        EXPECT_EQ(Compute(), c.answer);
        EXPECT_EQ(MessagesStartingWith("Grid interval too small"), c.refusals);
        EXPECT_EQ(ReportLines().empty(), c.answer == 0);
    }
}

TEST_F(TerraceVolumeSite, ALongNarrowTerraceOfManyRowsIsAccepted) {
    Ground(
        kCy, kCx, 100, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 80, kCy + 80, kCx - 2, kCx + 2, 10);
    Settings(0.16);  // 24 m wide: 150 intervals; 1125 rows
    ASSERT_EQ(Compute(), 1);
    EXPECT_NEAR(Volume().fillVolume, 160 * 4, 0.01);
}

// Rows that cross the terrace beyond the ground's end: one warning for the
// computation, naming the first such row, and the rows with ground counted;
// the next computation warns again.
TEST_F(TerraceVolumeSite, MissingGroundIsToldOnceAComputationNamingItsFirstRow) {
    // Ground only up to y = cy + 10, the terrace on to cy + 20.
    Ground(
        kCy - 30, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    Settings(4);
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Compute(), 1);
        EXPECT_EQ(MessagesStartingWith("Missing ground - Volumes will be incorrect"), 1);
        // Rows from cy - 30 by 4: cy + 10 is the last with ground, cy + 14 the first without.
        EXPECT_EQ(
            MessagesStartingWith("Missing ground - Volumes will be incorrect\n\nFirst row without ground: "
                                 "1014.000"),
            1);
        EXPECT_GT(Volume().fillVolume, 0);
        EXPECT_LT(Volume().fillVolume, 1600);
    }
}

// The level optimisation's computation: no dialog, no report, an interval
// of whole metres that fits the width, and the warning left for the
// optimisation to clear before its passes.
TEST_F(TerraceVolumeSite, TheOptimisationsComputationAsksNothingAndReportsNothing) {
    Ground(
        kCy - 30, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    terrainFamilies().terraceState.mode = kTerraceOptimiseVolume;
    terrainTerraceVolumeState().missingGroundShown = false;
    for (int pass = 0; pass < 2; ++pass) {
        uiClearAnswers();
        ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
        EXPECT_EQ(DialogsShown("Terrace Volume"), 0);
        EXPECT_EQ(MessagesStartingWith("Missing ground"), pass == 0 ? 1 : 0);
        EXPECT_EQ(Volume().gridInterval, 1);  // ceil(60 / 999)
        EXPECT_TRUE(ReportLines().empty());
    }
}

// An exclusion polyfence over a 10 by 10 square of the terrace takes its
// fill out; the list the optimisation prepares is used as it stands.
TEST_F(TerraceVolumeSite, SamplesInsideAnExclusionFenceAreLeftOut) {
    Ground(
        kCy, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    // Its sides halfway between samples at interval 0.8 from the limits:
    // 10.4 square.
    const tWorldPoints pond = {{kCy - 5.6, kCx - 4.8},
                               {kCy + 4.8, kCx - 4.8},
                               {kCy + 4.8, kCx + 5.6},
                               {kCy - 5.6, kCx + 5.6},
                               {kCy - 5.6, kCx - 4.8}};
    StoredFence("Polygon Names", 1, "Pond", "p*Pond", pond);
    coreSetJobDefault("Polygon Names", "Item2", "NULL");
    Settings(0.8);
    coreSetJobDefaultInt("TerraceVolume", "Exclusions", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "check 1642 Pond");
    uiQueueAnswer(IDOK);  // the report's destination
    ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
    EXPECT_NEAR(Volume().fillVolume, 1600 - 10.4 * 10.4, 1e-6);
    // The dialog computation drops its list at the end.
    EXPECT_TRUE(terrainTerraceVolumeState().fenceNames.empty());
    EXPECT_EQ(terrainTerraceVolumeState().fences, nullptr);

    // The optimisation's own list, kept after its pass; at its interval of
    // 1 m the fence holds 10 by 10 samples of 1 m fill, each the fill of a
    // square metre.
    terrainFamilies().terraceState.mode = kTerraceOptimiseVolume;
    uiClearAnswers();
    ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
    const double whole = Volume().fillVolume;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    v.fenceNames = {"Pond"};
    v.fences = std::make_unique<UI_LIST>();
    auto check = std::make_unique<FenceCheck>();
    check->m_index = 0;
    check->m_rect = RRect{kCy + 4.8, kCy - 5.6, kCx - 4.8, kCx + 5.6};
    v.fences->Add(check.release());
    ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
    EXPECT_NEAR(whole - Volume().fillVolume, 100, 1e-6);
    EXPECT_NE(terrainTerraceVolumeState().fences, nullptr);
}

// Ground that stops short of the terrace along a row, with no ground about
// the terrace's end: the question, and on Yes to All the ground's nearest
// elevation on the row, not datum 0.
TEST_F(TerraceVolumeSite, GroundEndingShortOfTheTerraceIsAskedAboutAndTakesItsNearestElevation) {
    // Ground x from cx - 40 to cx + 10.
    Ground(
        kCy, kCx - 15, 25, 5, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    Settings(4);
    uiClearAnswers();
    uiQueueAnswer(IDOK);             // the volume dialog
    uiQueueAnswer(0, "press 9088");  // Yes to All
    uiQueueAnswer(IDOK);             // the report's destination
    ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
    EXPECT_NEAR(Volume().fillVolume, 1600, 1e-6);
    int asked = 0;
    for (const ModalRecord& r : uiModalRecords())
        asked += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(ReportLines().empty());

    // Refused: nothing reported, the marker at the first sample beyond.
    uiClearAnswers();
    m_report.Clear();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 0);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(Volume().markerY, kCy - 18);  // the first row through the terrace
    EXPECT_EQ(Volume().markerX, kCx + 18);  // its first sample, beyond the ground at cx + 10
}

// Escape pressed: the computation ends at once with 1 and no report.
TEST_F(TerraceVolumeSite, EscapeEndsTheComputationWithoutAReport) {
    Ground(
        kCy, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    Settings(4);
    terrainFamilies().terrace.escape = 1;
    EXPECT_EQ(Compute(), 1);
    terrainFamilies().terrace.escape = 0;
    EXPECT_TRUE(ReportLines().empty());
}

// A perimeter naming a point the database does not hold computes nothing.
TEST_F(TerraceVolumeSite, APerimeterThatCannotBeReadComputesNothing) {
    Ground(kCy, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    Settings(4);
    const unsigned missing = 0x7fffffff;
    m_perimeter.Seek(2 * sizeof missing, CMemFile::begin);
    m_perimeter.Write(&missing, sizeof missing);
    EXPECT_EQ(Compute(), 0);
    EXPECT_TRUE(ReportLines().empty());
}

// A cancelled dialog computes nothing.
TEST_F(TerraceVolumeSite, ACancelledDialogComputesNothing) {
    Ground(
        kCy, kCx, 40, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kCy - 20, kCy + 20, kCx - 20, kCx + 20, 10);
    Settings(4);
    ASSERT_EQ(Compute(), 1);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 0);
    EXPECT_NEAR(Volume().fillVolume, 1600, 1e-6);  // the last computation's
}

// The missing-ground question: Yes to all holds for the computation, a
// refusal leaves the marker where it was refused.
TEST_F(TerraceVolumeSite, YesToAllHoldsAndARefusalLeavesTheMarker) {
    TerraceVolumeState& v = terrainTerraceVolumeState();
    v.continueForAll = 0;
    uiClearAnswers();
    uiQueueAnswer(0, "press 9088");  // Yes to All
    EXPECT_EQ(terrainConfirmMissingGround(1010, 2020), 1);
    EXPECT_EQ(terrainConfirmMissingGround(1010, 2016), 1);
    int asked = 0;
    for (const ModalRecord& r : uiModalRecords())
        asked += r.text == std::to_string(CYessAllMessageBox::kResourceId) ? 1 : 0;
    EXPECT_EQ(asked, 1);
    v.continueForAll = 0;  // as the next computation starts
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainConfirmMissingGround(1012, 2024), 0);
    EXPECT_EQ(v.markerY, 1012);
    EXPECT_EQ(v.markerX, 2024);
    EXPECT_EQ(v.continueForAll, 0);
}

}  // namespace

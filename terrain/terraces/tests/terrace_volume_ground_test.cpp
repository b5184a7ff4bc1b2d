// The terrace volume where the rows' ground comes from beyond the limits:
// a coarse ground whose lines inside the limits stop short of the terrace's
// ends, so that each row's ground is carried out to them from the ground
// about the ends.

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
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

// A terrace rising 0.05 per metre of x and 0.02 of y over ground rising
// 0.01 per metre of x: the depth 1 + 0.04 b + 0.02 a is fill everywhere, so
// the volume is the area times the depth at the centroid. Both sides lie
// halfway between samples (the limits 10 beyond them). Hand: area
// 50.4 * 40 = 2016, centroid a = 5.2, b = 10, depth 1.504: 3032.064. A row
// read the wrong way along x would give the depth 1 - 0.4 + 0.104.
TEST_F(TerraceVolumeCoarseGround, ATiltedTerraceOverTiltedGroundFillsByItsCentroidsDepth) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double b) { return 9 + 0.01 * b; }, Rising);
    auto level = [](double a, double b) { return 10 + 0.05 * b + 0.02 * a; };
    std::vector<std::array<double, 3>> corners;
    for (const auto& [a, b] : {std::pair{-20.0, -10.0}, {-20.0, 30.0}, {30.4, 30.0}, {30.4, -10.0}})
        corners.push_back({kGroundCy + a, kGroundCx + b, level(a, b)});
    Terrace(corners);
    for (const double g : {0.8, 0.16}) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, 3032.064, 3.032);
        EXPECT_NEAR(Volume().fillArea, 2016, 2.016);
        EXPECT_EQ(Volume().cutVolume, 0);
    }
}

// A terrace of four faces: its corners at 10, an apex 3 higher in the middle
// joined to every corner, over flat ground at 9. Hand: the 1 m slab over
// 1600 plus the pyramid's 1600 * 3 / 3.
TEST_F(TerraceVolumeCoarseGround, ATerraceWithAnInnerApexAddsItsPyramid) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kGroundCy - 20, kGroundCy + 20, kGroundCx - 20, kGroundCx + 20, 10);
    const unsigned apex = Point("apex", kGroundCy, kGroundCx, 13, 2);
    SURVCOORD rec{};
    dbfGrabCoord(rec, apex);
    rec.work[0] = 2;
    dbfStoreCoordFlags(rec, apex);
    for (int i = 0; i < 4; ++i) {
        unsigned corner = 0;
        ASSERT_TRUE(Named("t" + std::to_string(i), rec, &corner));
        Line(apex, corner);
    }
    for (const double g : {0.8, 0.16}) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, 3200, 3.2);
        EXPECT_NEAR(Volume().fillArea, 1600, 1.6);
    }
}

// A terrace with a notch off its middle, so that rows through the notch
// cross the perimeter four times, over ground falling 0.02 per metre of x.
// Hand: area 40 * 60 - 16 * 20 = 2080; the depth 1 + 0.02 b, b's moment
// -(320 * -14) = 4480: fill 2080 + 0.02 * 4480 = 2169.6.
TEST_F(TerraceVolumeCoarseGround, ANotchedTerraceLeavesItsNotchOut) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double b) { return 9 - 0.02 * b; }, Rising);
    std::vector<std::array<double, 3>> corners;
    for (const auto& [a, b] : {std::pair{-20.0, -30.0}, {-20.0, 30.0}, {20.0, 30.0}, {20.0, -6.0}, {0.0, -6.0},
                               {0.0, -22.0}, {20.0, -22.0}, {20.0, -30.0}})
        corners.push_back({kGroundCy + a, kGroundCx + b, 10});
    Terrace(corners);
    for (const double g : {0.8, 0.16}) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, 2169.6, 2.17);
        EXPECT_NEAR(Volume().fillArea, 2080, 2.08);
        EXPECT_EQ(Volume().cutVolume, 0);
    }
}

// A platform 40 square at 10 with fill banks of slope 2 down to flat ground
// at 8: bank points (bank flag) 4 out along each corner's diagonal, the toe
// line joining them the perimeter. Rows through a bank cross the toe line
// (both ends bank points) and the corners' bank lines, and take the bank's
// faces between them. Hand: the prismoid 2 / 6 * (40^2 + 4 * 44^2 + 48^2).
TEST_F(TerraceVolumeCoarseGround, FillBanksDownToTheGroundAddTheirPrismoid) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double) { return 8; }, Rising);
    auto marked = [&](const std::string& name, double a, double b, double z, unsigned short surface) {
        const unsigned ref = Point(name, kGroundCy + a, kGroundCx + b, z, surface);
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        rec.work[0] = 2;
        dbfStoreCoordFlags(rec, ref);
        return ref;
    };
    const double signs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::vector<unsigned> top, toe;
    for (int i = 0; i < 4; ++i) {
        top.push_back(marked("c" + std::to_string(i), 20 * signs[i][0], 20 * signs[i][1], 10, 2));
        toe.push_back(marked("bbz" + std::to_string(i), 24 * signs[i][0], 24 * signs[i][1], 8, 2 | 0x8000));
    }
    for (int i = 0; i < 4; ++i) {
        Line(top[static_cast<std::size_t>(i)], top[static_cast<std::size_t>((i + 1) % 4)]);
        Line(toe[static_cast<std::size_t>(i)], toe[static_cast<std::size_t>((i + 1) % 4)], true);
        Line(top[static_cast<std::size_t>(i)], toe[static_cast<std::size_t>(i)], true);
    }
    m_perimeter = CMemFile();
    for (int i = 0; i <= 4; ++i)
        m_perimeter.Write(&toe[static_cast<std::size_t>(i % 4)], sizeof(unsigned));
    terrainFamilies().terraceState.perimeterCount = 5;
    m_limits = RRect{kGroundCy + 34, kGroundCy - 34, kGroundCx - 34, kGroundCx + 34};
    const double prismoid = 2.0 / 6 * (40 * 40 + 4 * 44 * 44 + 48 * 48);
    for (const double g : {0.8, 0.16}) {
        SCOPED_TRACE(g);
        Settings(g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, prismoid, prismoid * 0.001);
        EXPECT_NEAR(Volume().fillArea, 48 * 48, 48 * 48 * 0.002);
        EXPECT_EQ(Volume().cutVolume, 0);
    }
}

// A terrace whose sides lie on rows and columns of samples: the samples on
// its sides and corners are inside, and the prisms beyond them take their
// share. Worked independently (python3, the same sampling and prisms over
// the closed rectangle a -20 to 16, b -12 to 20, depth 1): 1221 at 1 m,
// 1292 at 2 m, against 36 * 32 = 1152 within the sides.
TEST_F(TerraceVolumeCoarseGround, SamplesOnTheSidesAndCornersAreInside) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double) { return 9; }, Rising);
    FlatTerrace(kGroundCy - 20, kGroundCy + 16, kGroundCx - 12, kGroundCx + 20, 10);
    const struct {
        double g, fill;
    } cases[] = {{1, 1221}, {2, 1292}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g);
        Settings(c.g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, c.fill, 1e-6);
        EXPECT_NEAR(Volume().fillArea, c.fill, 1e-6);
    }
}

// A kite whose left and right corners lie on a row and on columns of
// samples, with samples exactly on its two lower sides: each corner's row
// counts each side once, samples on the sides are inside. The row through
// the bottom corner meets the terrace in one point and has no samples.
// Worked independently (python3, exact fractions, the same sampling and
// prisms): 840 at 1 m, 880 at 2 m.
TEST_F(TerraceVolumeCoarseGround, AKiteWithCornersOnARowCountsEachSideOnce) {
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double) { return 9; }, Rising);
    std::vector<std::array<double, 3>> corners;
    for (const auto& [a, b] : {std::pair{-20.0, 0.0}, {0.0, -20.0}, {20.5, 0.0}, {0.0, 20.0}})
        corners.push_back({kGroundCy + a, kGroundCx + b, 10});
    Terrace(corners);
    const struct {
        double g, fill;
    } cases[] = {{1, 840}, {2, 880}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g);
        Settings(c.g);
        ASSERT_EQ(Compute(), 1);
        EXPECT_NEAR(Volume().fillVolume, c.fill, 1e-6);
        EXPECT_NEAR(Volume().fillArea, c.fill, 1e-6);
    }
}

// With CAD output on, every sample is also stored on the chosen layer as a
// zero-length line at the sample, CAD across being the survey y: over
// ground falling 0.1 per metre of x under a level terrace, the five columns
// of samples on either side of the middle in fill and in cut.
TEST_F(TerraceVolumeCoarseGround, CadOutputStoresEverySampleOnItsLayerInItsPen) {
    m_cad->gsAddLayer("Dots");
    const int banks = m_cad->gsAddLayer("Banks");
    Ground(
        kGroundCy, kGroundCx, 60, 10, [](double, double b) { return 10 - 0.1 * b; }, Rising);
    FlatTerrace(kGroundCy - 20, kGroundCy + 20, kGroundCx - 20, kGroundCx + 20, 10);
    Settings(4);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1163; select 1164 BANKS");
    uiQueueAnswer(IDOK);  // the report's destination
    ASSERT_EQ(terrainCalcTerraceVolume(m_limits, m_perimeter), 1);
    const TerraceFamily& pens = terrainFamilies().terrace;
    ASSERT_NE(pens.fillPen, pens.cutPen);
    int fill = 0, cut = 0, misplaced = 0;
    const long handle = m_cad->gsGetListHandle(kRecLine, static_cast<short>(banks), 0, 0, 0, 0, 0, 0, 0);
    for (int type; (type = m_cad->gsGetNextPrim(handle)) > 0;) {
        if (type != kRecLine)
            continue;  // the layer's own record
        short kind = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fillStyle = 0;
        float width = 0;
        m_cad->gsGetPrimHeader(kind, identifier, mark, layer, pen, lineType, width, fillStyle, symbol);
        double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
        m_cad->gsGetLine(h1, v1, h2, v2);
        // h is the survey y, v the x: the fill lies where x > cx.
        const bool inside = std::fabs(h1 - kGroundCy) < 20 && std::fabs(v1 - kGroundCx) < 20;
        const bool alone = h1 == h2 && v1 == v2;
        if (layer != banks || !inside || !alone) {
            ++misplaced;
            continue;
        }
        if (pen == pens.fillPen && v1 > kGroundCx)
            ++fill;
        else if (pen == pens.cutPen && v1 < kGroundCx)
            ++cut;
        else
            ++misplaced;
    }
    m_cad->gsFreeListHandle(handle);
    EXPECT_EQ(fill, 50);
    EXPECT_EQ(cut, 50);
    EXPECT_EQ(misplaced, 0);
}

}  // namespace

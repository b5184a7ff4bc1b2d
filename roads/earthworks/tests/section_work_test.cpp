// The engine's own measurements of its current section pair.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "core/defaults.h"
#include "earthworks/area_volume.h"
#include "earthworks/section_listing.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "shell/module_values.h"
#include "template_sections_fixture.h"
#include "section_areas_geos_reference.h"
#include "vazuv_fixture.h"

namespace {

XSECTION WorkSection(const AreasPoints& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const auto& [x, y] : points)
        s.points[s.count++] = {x, y, 0, 0};
    return s;
}

}  // namespace

class SectionWorkTest : public VazuvTest {
protected:
    void TearDown() override {
        if (dbfRoadIsOpen())
            dbfRoadClose();
        VazuvTest::TearDown();
    }
};

// A batter short of the ground at both ends is joined to it 0.0005 inside the
// ground's ends; its left bank then is fill, its right bank cut, each slope
// kept in that side's field of the record, and the areas are GEOS's.
TEST_F(SectionWorkTest, ConnectingExtremitiesMeasuresTheJoinedPair) {
    CAreaVolume engine;
    engine.baseSection = WorkSection({{-10, 1}, {-9, 1}, {9, 3}, {10, 3}});
    engine.batterSection = WorkSection({{-6, 2}, {5, 2}});
    for (int i = 0; i < 4; ++i)
        layerBatterSlope(engine.layerRecord, i) = -1;
    ASSERT_EQ(engine.ConnectExtremities(), 1);
    ASSERT_EQ(engine.batterSection.count, 4);
    EXPECT_NEAR(engine.batterSection.points[0].offset, -9.9995, 1e-12);
    EXPECT_NEAR(engine.batterSection.points[3].offset, 9.9995, 1e-12);
    EXPECT_EQ(engine.baseSection.count, 4);

    const SectionResult& r = areaVolEngine().result;
    EXPECT_NEAR(r.leftBankLength, std::hypot(3.9995, 1.0), 1e-12);
    EXPECT_NEAR(r.rightBankLength, std::hypot(4.9995, 1.0), 1e-12);
    EXPECT_EQ(r.leftBankKind, kBankFill);
    EXPECT_EQ(r.rightBankKind, kBankCut);
    EXPECT_NEAR(r.leftBankSlope, 3.9995, 1e-12);
    EXPECT_NEAR(r.rightBankSlope, 4.9995, 1e-12);
    EXPECT_FLOAT_EQ(layerBatterSlope(engine.layerRecord, 1), 3.9995f);  // left fill
    EXPECT_FLOAT_EQ(layerBatterSlope(engine.layerRecord, 2), 4.9995f);  // right cut
    EXPECT_EQ(layerBatterSlope(engine.layerRecord, 0), -1);
    EXPECT_EQ(layerBatterSlope(engine.layerRecord, 3), -1);

    tSectionAreasGeos geos;
    const SectionAreas want = geos.Measure(engine.baseSection, engine.batterSection);
    EXPECT_GT(want.cutArea, 1);
    EXPECT_GT(want.fillArea, 1);
    EXPECT_NEAR(r.cutArea, want.cutArea, 1e-9);
    EXPECT_NEAR(r.fillArea, want.fillArea, 1e-9);
    EXPECT_NEAR(r.cutStrip, want.cutStrip, 1e-9);
    EXPECT_NEAR(r.fillStrip, want.fillStrip, 1e-9);
    EXPECT_NEAR(r.cutPlanWidth, want.cutPlanWidth, 1e-9);
    EXPECT_NEAR(r.fillPlanWidth, want.fillPlanWidth, 1e-9);
}

TEST_F(SectionWorkTest, TooFewPointsMeasureNothing) {
    CAreaVolume engine;
    areaVolEngine().result.cutArea = 7;
    XSECTION one = WorkSection({{0, 1}});
    XSECTION two = WorkSection({{-1, 1}, {1, 1}});
    EXPECT_EQ(engine.CalcAreas(&two, &one), 0);
    EXPECT_EQ(areaVolEngine().result.cutArea, 0);
    engine.batterSection = one;
    EXPECT_EQ(engine.CalcBanks(), 0);
    engine.batterSection = WorkSection({});
    EXPECT_EQ(engine.ConnectExtremities(), 0);
}

// A left cut bank and a right fill bank: the block as listed, and each bank
// length in its own side's column of the comma-separated line.
TEST_F(SectionWorkTest, ListingBlockAndCsvLine) {
    SectionResult r;
    r.cutArea = 12.3456;
    r.fillArea = 0.5;
    r.cutStrip = 7.25;
    r.fillStrip = 3;
    r.leftPrick = {-14.5, 102.125};
    r.rightPrick = {9.75, 98.5};
    r.leftBankLength = 4.5;
    r.rightBankLength = 2.236;
    r.leftBankSlope = 1.5;
    r.rightBankSlope = 501;
    r.leftBankKind = kBankCut;
    r.rightBankKind = kBankFill;
    coreSetDefault("Report", "MaxLines", "100000");
    COutputWnd report("Report", 0);
    report.Setup(1);
    int escape = 0;
    ASSERT_TRUE(roadListSection(&report, 120, r, "T1,Drain", escape));
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    const std::vector<std::string> want = {
        "  SECTION  120.000",
        "",
        "  " + std::string(69, '-'),
        "                       Left     Right                     Cut      Fill",
        "  Prick Offsets     -14.500     9.750      Areas        12.346     0.500",
        "  Prick Elevat.     102.125    98.500      Strip len.    7.250     3.000",
        "  Bank Length         4.500     2.236",
        "  Bank Slopes [1:]  Cut   1.5   Fil 501.0    Template(s): T1,Drain",
        "",
        "  " + std::string(69, '='),
        "",
    };
    ASSERT_GE(lines.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - want.size(), lines.end()), want);

    EXPECT_EQ(roadSectionCsvHeader(),
              "Chainage,LCutBnkLen,LFilBnkLen,CutArea,Fillarea,RCutBnkLen,RFilBnkLen,CutStripLen,FilStripLen");
    EXPECT_EQ(roadSectionCsvLine(120, r), "120.000,4.500,0.000,12.346,0.500,0.000,2.236,7.250,3.000");
    r.leftBankKind = kBankFill;
    r.rightBankKind = kBankCut;
    EXPECT_EQ(roadSectionCsvLine(0.5, r), "0.500,0.000,4.500,12.346,0.500,2.236,0.000,7.250,3.000");
}

// A formation across a ground rising to the right, a flat 3 fill bank on the
// left and a 1 cut bank on the right: raised or lowered until cut and fill
// agree within the tolerance, ending with its batters on.
TEST_F(SectionWorkTest, AutomaticOptimisationBalancesCutAndFill) {
    CAreaVolume engine;
    engine.baseSection = WorkSection({{-60, 94}, {60, 106}});
    engine.baseBackup = engine.baseSection;
    engine.batterSection = WorkSection({{-5, 97}, {0, 97}, {5, 97}});
    engine.batterRecord = tplBattersOnly(3, 3, 1, 1);
    roadModules().areaVol.areaTolerance = 1;
    ASSERT_EQ(engine.AutoOptimise(), 1);
    const SectionResult& r = areaVolEngine().result;
    EXPECT_GT(r.cutArea, 0.5);
    EXPECT_GT(r.fillArea, 0.5);
    EXPECT_LE(std::fabs(r.cutArea - r.fillArea), (r.cutArea + r.fillArea) / 100);
    ASSERT_EQ(engine.batterSection.count, 5);
    // The formation moved as one, the banks met the ground.
    EXPECT_NEAR(engine.batterSection.points[1].elevation, engine.batterSection.points[3].elevation, 1e-12);
    for (const int end : {0, 4}) {
        const SECTMEM& p = engine.batterSection.points[end];
        EXPECT_NEAR(p.elevation, 100 + p.offset * 0.1, 1e-9);
    }
    EXPECT_NE(engine.batterSection.points[2].elevation, 100);  // the first shift alone does not balance
}

// Balanced tightly on a crossfall with different batters each side (fill
// 1 in 3 left, cut 1 in 1 right), the formation settles where polygons of
// the design against the ground, worked independently, balance: at
// 99.968626967, with 1.568651670 of each, the daylight points at -7.008401
// and 5.590414.
TEST_F(SectionWorkTest, AutomaticOptimisationSettlesWhereCutAndFillBalance) {
    CAreaVolume engine;
    engine.baseSection = WorkSection({{-60, 94}, {60, 106}});
    engine.baseBackup = engine.baseSection;
    engine.batterSection = WorkSection({{-5, 97}, {0, 97}, {5, 97}});
    engine.batterRecord = tplBattersOnly(3, 2, 1.5, 1);
    roadModules().areaVol.areaTolerance = 1e-7;
    ASSERT_EQ(engine.AutoOptimise(), 1);
    const SectionResult& r = areaVolEngine().result;
    EXPECT_NEAR(r.cutArea, 1.568651670156, 1e-6);
    EXPECT_NEAR(r.fillArea, 1.568651670156, 1e-6);
    ASSERT_EQ(engine.batterSection.count, 5);
    const double expected[][2] = {
        {-7.008401285415, 99.299159871458}, {-5, 99.968626966597}, {0, 99.968626966597},
        {5, 99.968626966597}, {5.590414481559, 100.559041448156}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(engine.batterSection.points[i].offset, expected[i][0], 1e-6) << i;
        EXPECT_NEAR(engine.batterSection.points[i].elevation, expected[i][1], 1e-6) << i;
    }
}

TEST_F(SectionWorkTest, AutomaticOptimisationNeedsTheGroundUnderTheMiddle) {
    CAreaVolume engine;
    engine.baseSection = WorkSection({{2, 100}, {60, 106}});
    engine.batterSection = WorkSection({{-5, 97}, {0, 97}, {5, 97}});
    engine.batterSection.chainage = 140;
    uiClearAnswers();
    EXPECT_EQ(engine.AutoOptimise(), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Chainage 140.000 - Layer data mismatch");
    uiClearAnswers();
}

// Stopped by Escape before it balances, the section stays as its one pass
// computed it, batters on, not with its ends stripped for another pass.
TEST_F(SectionWorkTest, AutomaticOptimisationStoppedKeepsItsLastPass) {
    CAreaVolume engine;
    engine.baseSection = WorkSection({{-60, 94}, {60, 106}});
    engine.baseBackup = engine.baseSection;
    engine.batterSection = WorkSection({{-5, 97}, {0, 97}, {5, 97}});
    engine.batterRecord = tplBattersOnly(3, 3, 1, 1);
    roadModules().areaVol.areaTolerance = 1;
    areaVolEngine().escape = 1;
    ASSERT_EQ(engine.AutoOptimise(), 1);
    ASSERT_EQ(engine.batterSection.count, 5);
    EXPECT_NEAR(engine.batterSection.points[2].elevation, 100, 1e-12);  // the first shift only
    const SectionResult& r = areaVolEngine().result;
    EXPECT_GT(std::fabs(r.cutArea - r.fillArea), (r.cutArea + r.fillArea) / 100);
}

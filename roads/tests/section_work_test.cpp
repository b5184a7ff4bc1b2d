// The engine's own measurements of its current section pair.

#include <gtest/gtest.h>

#include <cmath>

#include "database/road/road_opening.h"
#include "earthworks/area_volume.h"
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

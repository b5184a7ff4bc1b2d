// The outer points a batter starts from: the testing point that takes the
// outer place, and ground too short to give a level under it.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/modal_answers.h"
#include "template_sections_fixture.h"

namespace {

constexpr double kOuterTolerance = 1e-9;

// Both sides' testing points float onto the outer points' own offsets: the
// ground just inside them differs most from the road's level.
XSECTION outerFloatGround() {
    return tplSection({{-20, 100.9}, {-6, 100.8}, {-4, 104}, {4, 104}, {6, 100.8}, {20, 100.9}});
}

XSECTION outerMarkedRoad() {
    XSECTION s = tplSection({{-5, 100, -100}, {0, 100.1}, {5, 100, 100}});
    s.points[0].identifier = 42;
    s.points[2].identifier = 43;
    return s;
}

}  // namespace

// A testing point on the outer point's own offset is the one the cut
// additions replace, on either side: the road's own outer point and its
// marker stay, and no other point of the road is lost.
TEST(TemplateOuterPoints, AFloatingTestOnTheOuterOffsetGivesWayToTheAdditions) {
    for (const int side : {-1, 1}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        auto tpl = tplEmptyTemplate();
        tpl->floatingTest = 1;
        tpl->leftTestOffset = tpl->rightTestOffset = 3;
        // A cut berm of 1 m for any height, marked 9, then a 1:1 batter.
        tplSetAdditions(*tpl, side < 0 ? kLeftCutRange : kRightCutRange, {{1, 0, 1, 0, 50, 0, 9, 0}});
        XAREA area = tplBattersOnly(2, 1, 2, 1);
        area.applyTemplate = 1;
        area.leftBatter = side < 0;
        area.rightBatter = side > 0;
        XSECTION ground = outerFloatGround();
        XSECTION design = outerMarkedRoad();
        PNT_2D_record ends{};
        ASSERT_EQ(roadCalcPricks(&area, tpl.get(), &ground, &design, ends), 1);
        // By hand: the berm to 6.00005 at 100, then 1:1 up to the ground line
        // from (6, 100.8) to (20, 100.9): 0.80575... m up.
        const double rise = 0.8 / (1 - 0.1 / 14) + (0.1 / 14) * 0.00005 / (1 - 0.1 / 14);
        const int berm = side < 0 ? 1 : 4, outer = side < 0 ? 2 : 3, day = side < 0 ? 0 : 5;
        ASSERT_EQ(design.count, 6);
        EXPECT_NEAR(design.points[day].offset, side * (6.00005 + rise), kOuterTolerance);
        EXPECT_NEAR(design.points[day].elevation, 100 + rise, kOuterTolerance);
        EXPECT_NEAR(design.points[berm].offset, side * 6.00005, kOuterTolerance);
        EXPECT_EQ(design.points[berm].identifier, 9);
        EXPECT_DOUBLE_EQ(design.points[outer].offset, side * 5.0);
        EXPECT_EQ(design.points[outer].identifier, side < 0 ? 42 : 43) << "the road's outer point";
        EXPECT_EQ(design.points[outer].code, side * 100);
    }
}

// Ground of one point beyond the outer point has no segment under it: the
// level there is the one point's, whatever the record's unused places hold.
TEST(TemplateOuterPoints, GroundOfOnePointBeyondTheOuterPointGivesItsLevel) {
    for (const int side : {-1, 1}) {
        for (const double leftOver : {50.0, 150.0}) {
            SCOPED_TRACE(std::string(side < 0 ? "left" : "right") + ", left over at " +
                         std::to_string(leftOver));
            XSECTION ground = tplSection({{side * 30.0, 99}});
            ground.points[1] = {side * 40.0, leftOver, 0, 0};  // from the record's earlier use
            XSECTION design = tplSection({{-5, 100, -100}, {0, 100.1}, {5, 100, 100}});
            // A flat fill batter reaches the level of 99 beyond the ground's point.
            XAREA area = tplBattersOnly(50, 1, 50, 1);
            area.leftBatter = side < 0;
            area.rightBatter = side > 0;
            area.removeExtensions = 1;
            PNT_2D_record ends{};
            ASSERT_EQ(roadCalcPricks(&area, static_cast<TEMPLATE*>(nullptr), &ground, &design, ends), 1);
            ASSERT_EQ(design.count, 4);
            const SECTMEM& day = design.points[side < 0 ? 0 : 3];
            EXPECT_NEAR(day.offset, side * 55.0, kOuterTolerance);
            EXPECT_NEAR(day.elevation, 99, kOuterTolerance);
            ASSERT_EQ(ground.count, 1) << "the extension removed";
            EXPECT_DOUBLE_EQ(ground.points[0].offset, side * 30.0);
        }
    }
}

// The testing points go in as any point does: the left one in front of the
// first point, refused once the section holds 199 points; the right one
// appended, up to 200.
TEST(TemplateOuterPoints, TestingPointsTakeTheSectionsLastPlacesAsAddedPointsDo) {
    for (const int count : {kSectionCapacity - 2, kSectionCapacity - 1}) {
        SCOPED_TRACE(count);
        uiClearAnswers();
        XSECTION design{};
        for (int i = 0; i < count; ++i)
            design.points[design.count++] = {-9.9 + 0.1 * i, 100, 0, 0};
        auto tpl = tplEmptyTemplate();
        XAREA area = tplBattersOnly(2, 1, 2, 1);
        area.applyTemplate = 1;
        area.leftBatter = area.rightBatter = 0;
        XSECTION ground = tplSection({{-50, 99}, {50, 99}});
        PNT_2D_record ends{};
        const int full = count == kSectionCapacity - 1;
        EXPECT_EQ(roadCalcPricks(&area, tpl.get(), &ground, &design, ends), full ? 0 : 1);
        EXPECT_EQ(design.count, full ? count : kSectionCapacity);
        EXPECT_EQ(uiModalRecords().size(), full ? 1u : 0u);
    }
}

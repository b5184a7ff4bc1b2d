#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/survey_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/road/alignment_geometry.h"

namespace {

horele Element(char type, double chainage, double y, double x, double radius = 0, double direction = 0) {
    horele e;
    e.type = type;
    e.chainage = chainage;
    e.y = y, e.x = x;
    e.radius = radius;
    e.direction = direction;
    return e;
}

std::vector<CoordPnt> PointsOf(const UI_LIST& list) {
    std::vector<CoordPnt> points;
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        points.push_back(*static_cast<const CoordPnt*>(e));
    return points;
}

TEST(ElementOffsets, AStraightCountsFromItsStartAndBehindItNegative) {
    const horele start = Element('s', 100, 0, 0), next = Element('s', 200, 0, 100);  // due north
    struct Case {
        double x, y, offset;
    };
    for (const Case c :
         {Case{30, 0, 130}, Case{30, 4, 130.26549}, Case{-10, 0, 90}, Case{0, 5, 105}, Case{-3, 4, 95}}) {
        EXPECT_NEAR(CPipeCrossing::OffsetOnElement('s', start, next, c.x, c.y), c.offset, 1e-5)
            << c.x << "," << c.y;
    }
    EXPECT_EQ(CPipeCrossing::OffsetOnElement('t', start, next, 30, 0), 100);
}

// The arc length to the point, whichever way the curve turns.
TEST(ElementOffsets, ACurveGivesTheArcLengthForBothHands) {
    for (double radius : {50.0, -50.0}) {
        horele start = Element('c', 20, 0, 0, radius);
        const double angle = 0.6;  // turned at the centre
        const double chord = 2 * 50 * std::sin(angle / 2);
        EXPECT_NEAR(CPipeCrossing::OffsetOnElement('c', start, start, chord, 0), 20 + 50 * angle, 1e-9)
            << radius;
    }
}

// A 12-unit transition with no chainage equations.
TEST(ElementOffsets, ATransitionEnteringACurveHasPointsEveryFiveUnits) {
    const horele start = Element('t', 90, 0, 0, 0, 0), curve = Element('c', 102, 0.02, 12, 40);
    UI_LIST list;
    ASSERT_EQ(CPipeCrossing::TransitionPoints(start, curve, &list), 1);
    const std::vector<CoordPnt> points = PointsOf(list);
    ASSERT_EQ(points.size(), 4u);
    const double chainages[] = {90, 95, 100, 102};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points[i].chainage, chainages[i]);
    // The spiral point at l = 5 beside the spiral's own series.
    double a = 0, b = 0;
    dbfQubicSpiraldata_half(5, 12 / (2 * 40.0) * 25 / 144, a, b);
    EXPECT_NEAR(points[1].x, a, 1e-9);
    EXPECT_NEAR(points[1].y, b, 1e-9);  // turning east, as the curve does
    EXPECT_EQ(points[3].y, 0.02);
    EXPECT_EQ(points[3].x, 12);
}

TEST(ElementOffsets, ATransitionLeavingACurveStartsTwice) {
    // Leaving a left-hand curve of 40 northwards.
    const horele start = Element('t', 150, 0.3, -12, -40), straight = Element('s', 162, 0, 0, 0, 0);
    UI_LIST list;
    ASSERT_EQ(CPipeCrossing::TransitionPoints(start, straight, &list), 1);
    const std::vector<CoordPnt> points = PointsOf(list);
    ASSERT_EQ(points.size(), 5u);
    const double chainages[] = {150, 150, 155, 160, 162};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(points[i].chainage, chainages[i]);
    // The spiral's start, from the end 12 back along the spiral.
    double a = 0, b = 0;
    dbfQubicSpiraldata_half(12, 12 / 80.0, a, b);
    EXPECT_NEAR(std::hypot(points[1].x, points[1].y), std::hypot(a, b), 1e-9);
    EXPECT_LT(points[1].x, 0);
}

// Chainages too large to grow by a step, or not numbers, are refused and
// the walk ends.
TEST(ElementOffsets, ATransitionOfADamagedSpanIsRefused) {
    const horele curve = Element('c', 102, 0, 12, 40);
    for (double chainage : {1e17, -1e17, std::nan(""), 1e300, 102 - 1.0000001e6}) {
        UI_LIST list;
        EXPECT_EQ(CPipeCrossing::TransitionPoints(Element('t', chainage, 0, 0), curve, &list), 0) << chainage;
        EXPECT_EQ(list.Count(), 0);
    }
    UI_LIST list;
    EXPECT_EQ(CPipeCrossing::TransitionPoints(Element('t', 102 - 1e6, 0, 0), curve, &list), 1);
    EXPECT_EQ(list.Count(), 200000 + 1);
}

}  // namespace

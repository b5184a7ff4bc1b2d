/*
 * Checks circles laid through points, the bounding boxes of arcs and the division of arcs into
 * points. Arc angles are in degrees from +x towards +y, and an arc whose end is smaller than its
 * start runs on through 0. Equal angles mean a full circle to the box functions but a single
 * repeated point to tg_arcpnts. The box functions take the arc's end points as arguments, so
 * tg_arc_end_pnts has to run before them.
 */
#include "core/geometry_arcs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/linked_list.h"

namespace {

TEST(Circles, ThroughTwoAndThreePoints) {
    const PNT_2D_record a{0, 0}, b{2, 0}, c{0, 2};
    PNT_2D_record centre{};
    double radius = 0;
    tg_circle_2pnts(&a, &b, &centre, &radius);
    EXPECT_EQ(centre.x, 1);
    EXPECT_EQ(radius, 1);
    ASSERT_EQ(tg_circle_3pnts(&a, &b, &c, &centre, &radius), 0);
    EXPECT_NEAR(centre.x, 1, 1e-12);
    EXPECT_NEAR(centre.y, 1, 1e-12);
    EXPECT_NEAR(radius, std::sqrt(2.0), 1e-12);
    // On the x axis with a and b, so no circle exists: the call returns 5 and leaves the centre as
    // it was.
    const PNT_2D_record d{4, 0};
    PNT_2D_record untouched{7, 7};
    EXPECT_EQ(tg_circle_3pnts(&a, &b, &d, &untouched, &radius), 5);
    EXPECT_EQ(untouched.x, 7);
}

TEST(Circles, TangentCircleCases) {
    const struct {
        PNT_2D_record p1, p2, p3;
        int result;
        CIRCLE_2D_record circle;
    } cases[] = {
        {{0, 0}, {0, 4}, {0, 0}, 0, {{0, 2}, 2}},  // two the same: the diameter
        {{0, 0}, {4, 0}, {0, 0}, 1, {}},           // the repeat has direction 0, like the second
        {{1, 1}, {1, 1}, {1, 1}, 1, {}},
        {{0, 0}, {1, 1}, {2, 2}, 1, {}},
        {{0, 0}, {2, 0}, {0, 2}, 0, {{1, 1}, std::sqrt(2.0)}},
    };
    for (const auto& c : cases) {
        CIRCLE_2D_record circle{};
        EXPECT_EQ(tg_circle_tan_3p(&c.p1, &c.p2, &c.p3, &circle), c.result);
        // A refused case has no circle to compare; only its result counts.
        if (c.result == 0) {
            EXPECT_NEAR(circle.centre.x, c.circle.centre.x, 1e-12);
            EXPECT_NEAR(circle.centre.y, c.circle.centre.y, 1e-12);
            EXPECT_NEAR(circle.radius, c.circle.radius, 1e-12);
        }
    }
}

TEST(ArcBoxes, WidenedOnlyWhereTheArcPasses) {
    // The box starts from the two end points and grows to the full radius at each axis direction
    // the arc passes. From 45 to 135 it passes only 90, so the top is 1 while the bottom stays at
    // √0.5, the height of both ends. From 135 to 45 it passes 180, 270 and 0, and only the top
    // keeps the end points' height.
    const struct {
        double start, end;
        RECT_2D_record box;
    } cases[] = {
        {10,
         80,
         {{std::cos(80 * M_PI / 180), std::sin(10 * M_PI / 180)},
          {std::cos(10 * M_PI / 180), std::sin(80 * M_PI / 180)}}},
        {80, 10, {{-1, -1}, {1, 1}}},  // the long way round
        {45, 135, {{-std::sqrt(0.5), std::sqrt(0.5)}, {std::sqrt(0.5), 1}}},
        {135, 45, {{-1, -1}, {1, std::sqrt(0.5)}}},
        {300, 60, {{0.5, -std::sqrt(0.75)}, {1, std::sqrt(0.75)}}},  // through 0
        {200,
         250,
         {{std::cos(200 * M_PI / 180), std::sin(250 * M_PI / 180)},
          {std::cos(250 * M_PI / 180), std::sin(200 * M_PI / 180)}}},
        {30, 30, {{-1, -1}, {1, 1}}},  // full circle
    };
    for (const auto& c : cases) {
        const ARC_2D_record arc{{0, 0}, 1, c.start, c.end};
        PNT_2D_record start{}, end{};
        tg_arc_end_pnts(&arc, &start, &end);
        RECT_2D_record rect{};
        tg_arc_rect(&arc, &start, &end, &rect);
        EXPECT_NEAR(rect.minCorner.x, c.box.minCorner.x, 1e-9) << c.start << "-" << c.end;
        EXPECT_NEAR(rect.minCorner.y, c.box.minCorner.y, 1e-9) << c.start << "-" << c.end;
        EXPECT_NEAR(rect.maxCorner.x, c.box.maxCorner.x, 1e-9) << c.start << "-" << c.end;
        EXPECT_NEAR(rect.maxCorner.y, c.box.maxCorner.y, 1e-9) << c.start << "-" << c.end;
        // The same box as a line from its lowest to its highest corner, expected to match without
        // any tolerance.
        LINE_2D_record box{};
        tg_arcrectangle(&arc, &start, &end, &box);
        EXPECT_EQ(box.start.x, rect.minCorner.x);
        EXPECT_EQ(box.end.y, rect.maxCorner.y);
    }
}

class ArcPoints : public ::testing::Test {
protected:
    ArcPoints() { ll_init_list_hdr(&m_list); }
    ~ArcPoints() override { tg_clear_polygon(&m_list); }
    // Walks i links without a check for the end of the list, so a test must assert the count
    // before it asks for an item.
    const POLY_2D_record& item(int i) {
        const link_list_node* n = m_list.first;
        while (i-- > 0) {
            n = n->next;
        }
        return *static_cast<const POLY_2D_record*>(n->data);
    }
    link_list_hdr m_list{};
};

TEST_F(ArcPoints, QuarterArc) {
    const ARC_2D_record arc{{10, 20}, 2, 0, 90};
    int count = -1;
    // Four steps give five points, both ends included. Each step is 22.5 degrees, so item 2 lies
    // at 45 degrees, √2 from the centre in x.
    tg_arcpnts(&arc, 4, &m_list, &count);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(item(0).x, 12);  // exactly on the axis
    EXPECT_EQ(item(0).y, 20);
    EXPECT_EQ(item(4).number, 4);
    // 90 × 0.01745329252 misses π/2 by more than the tolerance.
    EXPECT_NEAR(item(4).x, 10, 1e-10);
    EXPECT_NEAR(item(4).y, 22, 1e-10);
    EXPECT_NEAR(item(2).x, 10 + std::sqrt(2.0), 1e-9);
}

TEST_F(ArcPoints, WrappingEqualAnglesAndZeroSteps) {
    // The span is 180 degrees, so the middle one of three points lies at direction 0.
    const ARC_2D_record wrapping{{0, 0}, 1, 270, 90};  // through 0
    int count = 0;
    tg_arcpnts(&wrapping, 2, &m_list, &count);
    ASSERT_EQ(count, 3);
    EXPECT_NEAR(item(1).x, 1, 1e-12);
    EXPECT_NEAR(item(1).y, 0, 1e-9);

    // Emptied so that item(3) below can only be a point of the next arc.
    tg_clear_polygon(&m_list);
    const ARC_2D_record equal{{0, 0}, 1, 30, 30};
    tg_arcpnts(&equal, 3, &m_list, &count);
    ASSERT_EQ(count, 4);  // copies of the start point: not a full circle here
    EXPECT_NEAR(item(3).x, std::cos(M_PI / 6), 1e-9);

    tg_clear_polygon(&m_list);
    tg_arcpnts(&equal, 0, &m_list, &count);  // 0 steps count as 1
    EXPECT_EQ(count, 2);
    // Without a list there is nowhere to put points, and the count goes back to 0 from the 2 of
    // the call before.
    tg_arcpnts(&equal, 1, nullptr, &count);
    EXPECT_EQ(count, 0);
}

}  // namespace

/*
 * Runs tables of worked cases through the line clipping, the rectangle overlap and the containment
 * tests. The two table tests preset their output arguments to 9s before each call, so an expected
 * zero also proves that the function wrote its result. The containment test needs no outputs and
 * compares return values against one rectangle whose sides are given in reverse order.
 */
#include "core/geometry_windows.h"

#include <gtest/gtest.h>

#include "line_segment.h"

namespace {

// The tolerance allows for rounding in computed crossing points, and what names the table row in a
// failure, since the loop goes on after one.
void expectLine(const LINE_2D_record& actual, const LINE_2D_record& expected, const char* what) {
    EXPECT_NEAR(actual.start.x, expected.start.x, 1e-12) << what;
    EXPECT_NEAR(actual.start.y, expected.start.y, 1e-12) << what;
    EXPECT_NEAR(actual.end.x, expected.end.x, 1e-12) << what;
    EXPECT_NEAR(actual.end.y, expected.end.y, 1e-12) << what;
}

TEST(ClipWindow, InsideAndOutsideParts) {
    const LINE_2D_record window = segment(0, 0, 10, 10);
    const LINE_2D_record zero{};
    const struct {
        LINE_2D_record line;
        // Mode 0 asks for the part inside the window, expected in first. Mode 1 asks for the parts
        // outside: first holds the piece before the line enters, second the piece after it leaves.
        // A line from (-5,20) to (20,-5) keeps x + y = 15, so it enters at (5,10) and leaves at
        // (10,5). With a sum of 20 it meets only the corner (10,10), which gives a segment of no
        // length rather than zeros.
        int mode;
        LINE_2D_record first, second;
        const char* what;
    } cases[] = {
        {segment(-5, 5, 15, 5), 0, segment(0, 5, 10, 5), zero, "across"},
        {segment(-5, 5, 15, 5), 1, segment(-5, 5, 0, 5), segment(10, 5, 15, 5), "across, outside"},
        {segment(5, 5, 15, 5), 0, segment(5, 5, 10, 5), zero, "from inside"},
        {segment(5, 5, 15, 5), 1, zero, segment(10, 5, 15, 5), "from inside, outside"},
        {segment(15, 5, 5, 5), 1, segment(15, 5, 10, 5), zero, "into the window, outside"},
        {segment(2, 2, 8, 3), 0, segment(2, 2, 8, 3), zero, "wholly inside"},
        {segment(2, 2, 8, 3), 1, zero, zero, "wholly inside, outside"},
        {segment(-5, 20, 20, -5), 0, segment(5, 10, 10, 5), zero, "corner region 1 to 8"},
        {segment(-5, 20, 20, -5), 1, segment(-5, 20, 5, 10), segment(10, 5, 20, -5), "corners, outside"},
        {segment(-5, 12, 12, -5), 0, segment(0, 7, 7, 0), zero, "corner 1 to 8 through xmin and ymin sides"},
        {segment(-5, 25, 25, -5), 0, segment(10, 10, 10, 10), zero, "touching the corner"},
        {segment(-5, 26, 26, -5), 0, zero, zero, "passing outside the corner"},
        {segment(-5, 26, 26, -5), 1, segment(-5, 26, 26, -5), zero, "passing outside, outside"},
        {segment(-5, -1, 15, -1), 0, zero, zero, "both below"},
        {segment(5, -5, 5, 15), 0, segment(5, 0, 5, 10), zero, "region 7 to 2"},
        {segment(-5, 10, 15, 10), 0, segment(0, 10, 10, 10), zero, "along the top side"},
    };
    for (const auto& c : cases) {
        LINE_2D_record first{{9, 9}, {9, 9}}, second{{9, 9}, {9, 9}};
        tg_clipwindow(&window, &c.line, c.mode, &first, &second);
        expectLine(first, c.first, c.what);
        expectLine(second, c.second, c.what);
    }
}

TEST(RectangleOverlap, OverlapTouchAndMiss) {
    const struct {
        RECT_2D_record a, b;
        // Touching edges count as an overlap with result 1, while a miss gives 0 and a rectangle
        // of zeros.
        int result;
        RECT_2D_record overlap;
    } cases[] = {
        {{{0, 0}, {10, 10}}, {{5, -5}, {15, 5}}, 1, {{5, 0}, {10, 5}}},
        {{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, 0, {}},
        {{{0, 0}, {10, 10}}, {{2, -5}, {3, 15}}, 1, {{2, 0}, {3, 10}}},  // a cross
        {{{0, 0}, {10, 10}}, {{2, 2}, {3, 3}}, 1, {{2, 2}, {3, 3}}},     // one inside the other
        {{{2, 2}, {3, 3}}, {{0, 0}, {10, 10}}, 1, {{2, 2}, {3, 3}}},
        {{{0, 0}, {1, 1}}, {{1, 0}, {2, 1}}, 1, {{1, 0}, {1, 1}}},  // touching: zero width
        {{{0, 0}, {1, 1}}, {{0, 5}, {1, 6}}, 0, {}},                // x ranges meet, y apart
    };
    for (const auto& c : cases) {
        RECT_2D_record r{{9, 9}, {9, 9}};
        EXPECT_EQ(tg_rect_intersect_2d(&c.a, &c.b, &r), c.result);
        // Exact comparison is enough here, because every expected corner coordinate is taken
        // unchanged from one of the inputs.
        EXPECT_EQ(r.minCorner.x, c.overlap.minCorner.x);
        EXPECT_EQ(r.minCorner.y, c.overlap.minCorner.y);
        EXPECT_EQ(r.maxCorner.x, c.overlap.maxCorner.x);
        EXPECT_EQ(r.maxCorner.y, c.overlap.maxCorner.y);
    }
}

TEST(RepaintRectangles, EitherOrderOfEachPair) {
    const _bsRECT rect{10, 0, 5, -5};  // left and right swapped, bottom above top
    EXPECT_EQ(point_in_rect(rect, {5, 0}), 1);
    // A point 5e-12 beyond the edge at x = 10 still counts as inside, but 0.1 beyond does not.
    EXPECT_EQ(point_in_rect(rect, {10 + 5e-12, 5}), 1);
    EXPECT_EQ(point_in_rect(rect, {10.1, 0}), 0);
    EXPECT_EQ(point_in_rect(rect, {5, 6}), 0);
    EXPECT_EQ(rect_in_rect(rect, {1, 9, -4, 4}), 1);
    EXPECT_EQ(rect_in_rect(rect, {9, 1, 4, -4}), 1);
    // Shared edges count as contained, so a rectangle lies within itself.
    EXPECT_EQ(rect_in_rect(rect, rect), 1);
    EXPECT_EQ(rect_in_rect(rect, {1, 11, -4, 4}), 0);
    EXPECT_EQ(rect_in_rect({1, 9, -4, 4}, rect), 0);
}

}  // namespace

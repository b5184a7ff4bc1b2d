/*
 * Checks where lines, segments, circles, arcs and polylines meet. The functions return 1 if there
 * is a meeting and 0 if not; for circles, arcs and polylines the number of points comes back
 * separately, so two crossings still return 1. Points on circles and arcs are ordered along the
 * segment from its start, those on a polyline along the polyline. Polyline crossings are appended
 * to a caller's list, which is why most checks there use a new one.
 */
#include "core/geometry_intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/linked_list.h"
#include "line_segment.h"

namespace {

// A list of POLY_2D_record items, emptied and freed with it.
class PointList {
public:
    PointList() { ll_init_list_hdr(&m_hdr); }
    // The default constructor runs first, so the header is initialised before anything is added.
    // Each item is numbered by the count before it joins, which gives 0, 1, 2 and so on.
    explicit PointList(std::initializer_list<PNT_2D_record> points) : PointList() {
        for (const PNT_2D_record& p : points) {
            POLY_2D_record* item = tg_create_poly_2d();
            tg_set_poly_2d(p.x, p.y, ll_get_list_count(&m_hdr), item);
            ll_add_list_item(&m_hdr, LL_LAST, item, LL_TYPE_POLY_2D);
        }
    }
    ~PointList() { tg_clear_polygon(&m_hdr); }
    link_list_hdr* get() { return &m_hdr; }
    // Returns copies, which stay valid when the list is cleared.
    std::vector<POLY_2D_record> items() const {
        std::vector<POLY_2D_record> out;
        for (const link_list_node* n = m_hdr.first; n != nullptr; n = n->next) {
            out.push_back(*static_cast<const POLY_2D_record*>(n->data));
        }
        return out;
    }

private:
    link_list_hdr m_hdr{};
};

TEST(LineIntersections, ImplicitLines) {
    // The three numbers are the factors of x and y and the constant of an equation equal to 0, so
    // shifted is 2y − 4 = 0, the line y = 2. Its factors are twice those of xAxis, so parallel
    // lines must be found by direction and not by equal factors.
    const implineeq_record xAxis{0, 1, 0}, yEqualsX{-1, 1, 0}, shifted{0, 2, -4}, same{0, 1, 1e-13};
    const implineeq_record vertical{1, 0, -3};
    PNT_2D_record p{};
    EXPECT_EQ(tg_intersect_ile(&yEqualsX, &vertical, &p), 1);
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
    EXPECT_EQ(tg_intersect_ile(&xAxis, &shifted, &p), 0);  // parallel
    EXPECT_EQ(tg_intersect_ile(&xAxis, &same, &p), 0);     // the same line

    const LINE_2D_record s = segment(0, -1, 0, 1);
    EXPECT_EQ(tg_intersect_ils(&xAxis, &s, &p), 1);
    EXPECT_EQ(p.x, 0);
    // The whole line would cross at the origin, but this segment begins above it.
    const LINE_2D_record above = segment(0, 1, 0, 2);
    EXPECT_EQ(tg_intersect_ils(&xAxis, &above, &p), 0);
    const LINE_2D_record dot = segment(5, 0, 5, 0);  // no length: on the line exactly
    EXPECT_EQ(tg_intersect_ils(&xAxis, &dot, &p), 1);
    EXPECT_EQ(p.x, 5);
}

TEST(SegmentIntersections, CodesForMeetingParallelAndOutside) {
    // The code tells why there is no point: 1 for parallel segments, 2 when the lines cross
    // outside a segment, and 0 when they meet. Collinear segments count as parallel even if they
    // overlap or share an end, while segments at an angle do meet at a shared end.
    const struct {
        LINE_2D_record a, b;
        int result;
        unsigned char code;
        PNT_2D_record point;
    } cases[] = {
        {segment(0, 0, 2, 2), segment(0, 2, 2, 0), 1, 0, {1, 1}},
        {segment(0, 0, 1, 0), segment(1, 0, 1, 5), 1, 0, {1, 0}},  // end to start
        {segment(0, 0, 1, 1), segment(2, 2, 1, 1), 0, 1, {}},      // collinear end to end: parallel
        {segment(0, 0, 4, 0), segment(1, 0, 6, 0), 0, 1, {}},      // overlapping collinear
        {segment(0, 0, 1, 0), segment(2, -1, 2, 1), 0, 2, {}},     // outside the first
        {segment(0, 0, 4, 0), segment(2, 1, 2, 3), 0, 2, {}},      // outside the second
        {segment(-1, 1e-15, 1, -1e-15), segment(0, -1, 0, 1), 1, 0, {0, 0}},  // snapped
    };
    for (const auto& c : cases) {
        PNT_2D_record p{};
        // Starts at a value no case expects, so a code that was never written is noticed.
        unsigned char code = 99;
        EXPECT_EQ(tg_intersectls(&c.a, &c.b, &p, &code), c.result);
        EXPECT_EQ(code, c.code);
        // Must agree with the call above; it only lacks the code.
        EXPECT_EQ(tg_intersect_ls(&c.a, &c.b, &p), c.result);
        if (c.result) {
            EXPECT_EQ(p.x, c.point.x);
            EXPECT_EQ(p.y, c.point.y);
        }
    }
}

TEST(CircleIntersections, CountsInSegmentOrder) {
    const CIRCLE_2D_record circle{{0, 0}, 5};
    // Only crossings within the segment count. From (3, 4) to (10, 4) the line also cuts the
    // circle at (−3, 4), but that lies behind the start. Reversing a segment swaps its two points.
    const struct {
        LINE_2D_record s;
        int count;
        PNT_2D_record first, second;
    } cases[] = {
        {segment(-10, 0, 10, 0), 2, {-5, 0}, {5, 0}},
        {segment(10, 0, -10, 0), 2, {5, 0}, {-5, 0}},  // nearer the start first
        {segment(-10, 5, 10, 5), 1, {0, 5}, {}},       // tangent
        {segment(0, 0, 10, 0), 1, {5, 0}, {}},         // ends inside
        {segment(-2, 1, 2, 1), 0, {}, {}},             // inside, both ends
        {segment(-10, 6, 10, 6), 0, {}, {}},           // misses
        {segment(3, 4, 10, 4), 1, {3, 4}, {}},         // starts on the circle
        {segment(1, 1, 1, 1), 0, {}, {}},              // no length
    };
    for (const auto& c : cases) {
        PNT_2D_record first{}, second{};
        int count = -1;
        EXPECT_EQ(tg_intcircleln_ls(&circle, &c.s, &first, &second, &count), c.count > 0);
        EXPECT_EQ(count, c.count) << c.s.start.x << "," << c.s.start.y;
        if (count >= 1) {
            EXPECT_NEAR(first.x, c.first.x, 1e-9);
            EXPECT_NEAR(first.y, c.first.y, 1e-9);
        }
        // A second point is compared only where two are expected; for one crossing its contents do
        // not matter.
        if (count == 2) {
            EXPECT_NEAR(second.x, c.second.x, 1e-9);
        }
    }
}

TEST(ArcIntersections, WrappingFullAndPartialArcs) {
    // A crossing with the circle counts only if its direction lies on the arc. The line y = 3 cuts
    // at x = −4 and x = 4, about 143 and 37 degrees, and the arc from 0 to 90 keeps only the
    // latter. That point must come back as the first one even when the dropped crossing lay nearer
    // the segment's start. Direction 0 must also match an arc that ends at 360 or begins at −10.
    const struct {
        ARC_2D_record arc;
        LINE_2D_record s;
        int count;
        PNT_2D_record first;
        const char* what;
    } cases[] = {
        {{{0, 0}, 5, 350, 10}, segment(0, 0, 10, 0), 1, {5, 0}, "wrapping arc at direction 0"},
        {{{0, 0}, 5, 350, 10}, segment(0, 0, -10, 0), 0, {}, "wrapping arc not at 180"},
        {{{0, 0}, 5, 45, 45}, segment(-10, 0, 10, 0), 2, {-5, 0}, "equal angles: full circle"},
        {{{0, 0}, 5, 0, 90}, segment(-10, 3, 10, 3), 1, {4, 3}, "one crossing on, one off"},
        {{{0, 0}, 5, 0, 90}, segment(10, 3, -10, 3), 1, {4, 3}, "the same from the other end"},
        {{{0, 0}, 5, 350, 360}, segment(0, 0, 10, 0), 1, {5, 0}, "arc ending at 360"},
        {{{0, 0}, 5, -10, 10}, segment(0, 0, 10, 0), 1, {5, 0}, "arc from a negative angle"},
        {{{0, 0}, 5, 0, 90}, segment(-10, -3, 10, -3), 0, {}, "only the circle's other half"},
        {{{0, 0}, 5, 0, 90}, segment(20, 20, 30, 30), 0, {}, "far away"},
        {{{0, 0}, 5, 0, 180}, segment(-10, 5, 10, 5), 1, {0, 5}, "tangent at the top"},
        {{{100, 100}, 5, 90, 180}, segment(90, 103, 110, 103), 1, {96, 103}, "away from the origin"},
    };
    for (const auto& c : cases) {
        PNT_2D_record first{}, second{};
        int count = -1;
        EXPECT_EQ(tg_intarcline_ls(&c.arc, &c.s, &first, &second, &count), c.count > 0) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
        if (count >= 1) {
            EXPECT_NEAR(first.x, c.first.x, 1e-9) << c.what;
            EXPECT_NEAR(first.y, c.first.y, 1e-9) << c.what;
        }
    }
}

TEST(PolylineIntersections, CrossingsInPolylineOrderSharedVertexOnce) {
    // Three sloping pieces between heights 0 and 2, so a line at height 1 cuts each at its middle:
    // x = 0.5, 1.5 and 2.5.
    PointList zigzag{{0, 0}, {1, 2}, {2, 0}, {3, 2}};
    PointList output;
    int count = -1;
    const LINE_2D_record across = segment(-1, 1, 4, 1);
    EXPECT_EQ(tg_intlnpoly_2d(&across, zigzag.get(), &count, output.get()), 1);
    ASSERT_EQ(count, 3);
    const auto items = output.items();
    ASSERT_EQ(items.size(), 3u);
    const double xs[] = {0.5, 1.5, 2.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].number, i);
        EXPECT_NEAR(items[i].x, xs[i], 1e-12);
        EXPECT_NEAR(items[i].y, 1, 1e-12);
    }

    PointList throughVertex;
    // The first two pieces both end or begin at this point, so each meets the segment there, and
    // the repeat must be left out.
    const LINE_2D_record vertical = segment(1, -1, 1, 3);  // through the shared vertex (1, 2)
    EXPECT_EQ(tg_intlnpoly_2d(&vertical, zigzag.get(), &count, throughVertex.get()), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(throughVertex.items().size(), 1u);

    PointList none;
    const LINE_2D_record below = segment(-1, -1, 4, -1);
    EXPECT_EQ(tg_intlnpoly_2d(&below, zigzag.get(), &count, none.get()), 0);
    EXPECT_EQ(count, 0);
    // This segment crosses three times, yet without an output list the result is 0.
    EXPECT_EQ(tg_intlnpoly_2d(&across, zigzag.get(), &count, nullptr), 0);
    PointList empty;
    EXPECT_EQ(tg_intlnpoly_2d(&across, empty.get(), &count, none.get()), 0);
}

TEST(PolylineIntersections, AppendsAfterWhatTheListHeld) {
    PointList line{{0, -1}, {0, 1}};
    // One item is already in the list and must stay in front.
    PointList output{{9, 9}};
    int count = 0;
    const LINE_2D_record across = segment(-1, 0, 1, 0);
    EXPECT_EQ(tg_intlnpoly_2d(&across, line.get(), &count, output.get()), 1);
    const auto items = output.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x, 9);
    // Numbering begins at 0 for each call, so it is not the item's position in the list, which is
    // 1 here.
    EXPECT_EQ(items[1].number, 0);
}

}  // namespace

/*
 * Checks the ordering of polygon vertices, the point-in-polygon test and the clipping of a line by
 * a polygon. Polygons are open lists: the last vertex joins the first without repeating it, and
 * edge i starts at vertex i. Results for ordering are compared exactly, since vertices are only
 * moved, while clipped points are computed and get a margin of 1e-12. Two helpers carry the
 * checks: one compares vertex lists, the other runs a clip and compares points and edge numbers.
 */
#include "core/geometry_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Polygon = std::vector<PNT_2D_record>;

// A failed ASSERT leaves only this helper, which is enough to keep the loop from indexing past the
// shorter list; the calling test goes on.
void expectVertices(const Polygon& actual, const Polygon& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << i;
    }
}

TEST(OrderPolygon, LowestVertexFirstAndTheAskedSense) {
    // Listed in the negative sense, with signed area -1. Both (0, 0) and (1, 0) are lowest, and
    // the one with the smaller x comes first. Type 1 thus only rotates the list, while type 2 must
    // reverse it as well.
    const Polygon square{{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    const struct {
        int type;
        Polygon expected;
    } cases[] = {
        {0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},  // rotated only
        {1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},  // negative sense
        {2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},  // positive sense
        {7, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},  // larger types count as 0
    };
    for (const auto& c : cases) {
        // The ordering works in place, so every row starts from a new copy.
        Polygon p = square;
        EXPECT_EQ(tg_orderpolygon(c.type, p.data(), static_cast<int>(p.size())), 0);
        expectVertices(p, c.expected);
    }
}

TEST(OrderPolygon, TrianglesUseTheirSignedArea) {
    // The signed area is (4 * 3 - 0 * 0) / 2 = 6, so asking for the negative sense swaps the
    // second and third vertices.
    Polygon positive{{0, 0}, {4, 0}, {0, 3}};
    tg_orderpolygon(1, positive.data(), 3);
    expectVertices(positive, {{0, 0}, {0, 3}, {4, 0}});
    Polygon negative{{0, 3}, {4, 0}, {0, 0}};
    tg_orderpolygon(2, negative.data(), 3);
    expectVertices(negative, {{0, 0}, {4, 0}, {0, 3}});
}

class InPolygon : public ::testing::Test {
protected:
    int inside(const PNT_2D_record& p, const Polygon& polygon) {
        // Reset for each call, because the routine stores a vertex index in it that belongs to one
        // polygon only.
        int remembered = 0;
        const int n = static_cast<int>(polygon.size());
        return tg_inpolygon(&p, polygon.data(), &n, &remembered);
    }
};

TEST_F(InPolygon, CrossingCountWithVerticesOnTheRay) {
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Polygon diamond{{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    // A polygon whose boundary runs along the ray's line at y = 1 and crosses it there.
    const Polygon step{{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {0, 3}};
    // A notch that touches the line y = 2 from below at (2, 2).
    const Polygon notch{{0, 0}, {4, 0}, {4, 3}, {3, 3}, {2, 2}, {1, 3}, {0, 3}};
    // Rows level with a vertex are the delicate ones, as two edges meet there. From (0.5, 1) in
    // the diamond, either direction meets one vertex where the boundary passes from below to
    // above; it must count once, giving an odd total. From (0.5, 2) in the notch polygon, going
    // right meets (2, 2), whose edges both rise, and then the edge x = 4; the touch must add an
    // even number so that the total stays odd.
    const struct {
        PNT_2D_record p;
        const Polygon* polygon;
        int inside;
        const char* what;
    } cases[] = {
        {{0.5, 0.5}, &square, 1, "inside"},
        {{1.5, 0.5}, &square, 0, "right of it"},
        {{0.5, 1.5}, &square, 0, "above it"},
        {{-0.5, 0.5}, &square, 0, "left of it"},
        {{0.5, 1}, &diamond, 1, "level with vertices passing below to above"},
        {{2.5, 1}, &diamond, 0, "level with vertices, outside"},
        {{1, 1}, &step, 1, "level with a horizontal run"},
        {{3, 0.5}, &step, 1, "below the run"},
        {{3, 2}, &step, 0, "above the run, outside"},
        {{0.5, 2}, &notch, 1, "level with a vertex touching from below"},
        {{2, 2.5}, &notch, 0, "in the notch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inside(c.p, *c.polygon), c.inside) << c.what;
    }
}

TEST_F(InPolygon, RemembersTheVertexOfLargestXAndRefusesTooFewVertices) {
    const Polygon p{{0, 0}, {5, 1}, {5, 3}, {1, 4}};
    int remembered = 0;
    const int n = 4;
    const PNT_2D_record point{2, 2};
    EXPECT_EQ(tg_inpolygon(&point, p.data(), &n, &remembered), 1);
    EXPECT_EQ(remembered, 2);  // the later of the two at x = 5
    // Starts from the index left by the first call and must give the same answer.
    EXPECT_EQ(tg_inpolygon(&point, p.data(), &n, &remembered), 1);
    const int two = 2;
    remembered = 0;
    // Too few vertices give 0, which reads the same as a point outside.
    EXPECT_EQ(tg_inpolygon(&point, p.data(), &two, &remembered), 0);
}

struct ClipCase {
    LINE_2D_record line;
    // 0 keeps the pieces inside the polygon, 1 those outside.
    int mode;
    // Points in pairs, the start and end of each kept piece in the line's direction. An end of the
    // line itself has edge 0, which is also the number of the first edge, so the edge alone does
    // not tell them apart.
    std::vector<clipsegrecord_record> expected;
    const char* what;
};

void expectClip(const Polygon& polygon, const ClipCase& c) {
    const int n = static_cast<int>(polygon.size());
    // Room for one crossing on each edge plus the two ends of the line.
    std::vector<clipsegrecord_record> result(polygon.size() + 2);
    int count = -1;
    ASSERT_EQ(tg_clippolygon(polygon.data(), &n, &c.line, c.mode, result.data(), &count), 0) << c.what;
    ASSERT_EQ(count, static_cast<int>(c.expected.size())) << c.what;
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(result[i].x, c.expected[i].x, 1e-12) << c.what << " " << i;
        EXPECT_NEAR(result[i].y, c.expected[i].y, 1e-12) << c.what << " " << i;
        EXPECT_EQ(result[i].edge, c.expected[i].edge) << c.what << " " << i;
    }
}

TEST(ClipPolygon, InsideAndOutsidePieces) {
    // Across at y = 0.5 the line meets edge 3 at x = 0 and edge 1 at x = 1: the inside is one
    // pair, the outside two. A corner belongs to two edges but is reported once, under the lower
    // number: (1, 1) lies on edges 1 and 2 and gives 1. A line that starts on an edge and leaves
    // yields no piece of zero length.
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // edge 1 on x = 1, edge 3 on x = 0
    const ClipCase cases[] = {
        {{{-1, 0.5}, {2, 0.5}}, 0, {{0, 0.5, 3}, {1, 0.5, 1}}, "across, inside"},
        {{{-1, 0.5}, {2, 0.5}}, 1, {{-1, 0.5, 0}, {0, 0.5, 3}, {1, 0.5, 1}, {2, 0.5, 0}}, "across, outside"},
        {{{0.5, 0.5}, {2, 0.5}}, 0, {{0.5, 0.5, 0}, {1, 0.5, 1}}, "from inside"},
        {{{0.2, 0.2}, {0.8, 0.8}}, 0, {{0.2, 0.2, 0}, {0.8, 0.8, 0}}, "wholly inside"},
        {{{0.2, 0.2}, {0.8, 0.8}}, 1, {}, "wholly inside, outside kept"},
        {{{2, 2}, {3, 3}}, 0, {}, "wholly outside"},
        {{{0, 0.5}, {2, 0.5}}, 0, {{0, 0.5, 3}, {1, 0.5, 1}}, "starting on an edge, going in"},
        {{{1, 0.5}, {2, 0.5}}, 0, {}, "starting on an edge, going out"},
        {{{1, 0.5}, {2, 0.5}}, 1, {{1, 0.5, 1}, {2, 0.5, 0}}, "starting on an edge, outside kept"},
        {{{-1, -1}, {2, 2}}, 0, {{0, 0, 0}, {1, 1, 1}}, "through two corners"},
    };
    for (const ClipCase& c : cases) {
        expectClip(square, c);
    }
}

TEST(ClipPolygon, ALineThatOnlyTouchesAVertexIsNotCut) {
    const Polygon diamond{{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    expectClip(diamond, {{{-1, 2}, {3, 2}}, 0, {}, "touching the top vertex"});
    // The touch at (1, 2) does not split the line: one outside piece is expected, not two that
    // meet there.
    expectClip(diamond, {{{-1, 2}, {3, 2}}, 1, {{-1, 2, 0}, {3, 2, 0}}, "touching, outside kept"});
    expectClip(diamond, {{{1, -1}, {1, 3}}, 0, {{1, 0, 0}, {1, 2, 1}}, "through two vertices"});
}

TEST(ClipPolygon, ConcavePolygonGivesSeveralPieces) {
    const Polygon comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                       {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const int n = static_cast<int>(comb.size());
    const LINE_2D_record line{{-1, 2}, {6, 2}};
    std::vector<clipsegrecord_record> result(comb.size() + 2);
    int count = 0;
    ASSERT_EQ(tg_clippolygon(comb.data(), &n, &line, 0, result.data(), &count), 0);
    ASSERT_EQ(count, 6);
    // In list order the edges cross y = 2 at x = 5, 4, 3, 2, 1, 0, so the crossings must be sorted
    // along the line before they are paired into the three teeth.
    const double xs[] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(result[i].x, xs[i], 1e-12);
    }
}

TEST(ClipPolygon, Refusals) {
    const Polygon two{{0, 0}, {1, 1}};
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    clipsegrecord_record result[8]{};
    int count = -1;
    const LINE_2D_record line{{-1, 0.5}, {2, 0.5}};
    const int n2 = 2, n4 = 4;
    EXPECT_EQ(tg_clippolygon(two.data(), &n2, &line, 0, result, &count), 41);
    EXPECT_EQ(tg_clippolygon(square.data(), &n4, &line, 2, result, &count), 1);
    // A line of no length is not an error, even inside the polygon: the return is 0 and the count
    // is set to 0.
    const LINE_2D_record dot{{0.5, 0.5}, {0.5, 0.5}};
    EXPECT_EQ(tg_clippolygon(square.data(), &n4, &dot, 0, result, &count), 0);
    EXPECT_EQ(count, 0);
}

}  // namespace

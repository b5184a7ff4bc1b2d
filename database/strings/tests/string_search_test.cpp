/*
 * Checks two operations on vertex lists: a binary search by chainage, and the meeting point in
 * plan of two lists. The lists are filled from triples of chainage, x and y, in rising chainage.
 * The search returns an index and sets a found flag, so the tests check both together; the
 * intersection returns a point and sets a flag and one index for each list.
 */
#include <gtest/gtest.h>

#include "database/strings/string_search.h"
#include "vertex_lists.h"

namespace {

struct SearchCase {
    double chainage;
    int index;
    int found;
};

class ChainageSearch : public ::testing::Test {
protected:
    void SetUp() override {
        addVertices(m_list,
                    {{0, 0, 0}, {10.0001, 10, 0}, {20, 20, 0}, {30, 30, 0}, {40, 40, 0}, {50, 50, 0}});
    }
    UI_LIST m_list{dbfStringCompareFunc};
};

TEST_F(ChainageSearch, ComparesChainagesTruncatedToThreeDecimals) {
    // Each row is the key, the expected index and the expected flag. A key between two vertices
    // gives the further one: 35.0 lies between 30 and 40, so index 4. Truncating, not rounding,
    // decides 9.9999: it becomes 9.999, short of 10.000, so index 1 is not found.
    const SearchCase cases[] = {
        {10.0004, 1, 1},                   // 10.0004 and 10.0001 both truncate to 10.000
        {10.0, 1, 1},    {10.0014, 2, 0},  // 10.001 is beyond 10.000: the next vertex
        {9.9999, 1, 0},  {0.0, 0, 1},     {50.0, 5, 1}, {30.0, 3, 1},
        {20.0009, 2, 1}, {35.0, 4, 0},    {41.5, 5, 0},
    };
    for (const SearchCase& c : cases) {
        // Neither 0 nor 1, so a search that leaves the flag unset fails the row.
        int found = -1;
        EXPECT_EQ(dbfBinarySearch(&m_list, c.chainage, found), c.index) << c.chainage;
        EXPECT_EQ(found, c.found) << c.chainage;
    }
}

TEST_F(ChainageSearch, BeyondTheEndsGivesTheEndVertexNotFound) {
    int found = -1;
    EXPECT_EQ(dbfBinarySearch(&m_list, 75.0, found), 5);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(dbfBinarySearch(&m_list, -3.0, found), 0);
    EXPECT_EQ(found, 0);
}

TEST_F(ChainageSearch, AnInactiveVertexAtTheKeyIsNotFound) {
    for (int index : {0, 2, 3, 5}) {
        vertexAt(m_list, index)->m_active = 0;
        int found = -1;
        const int at = dbfBinarySearch(&m_list, vertexAt(m_list, index)->m_chainage, found);
        EXPECT_EQ(found, 0) << index;
        EXPECT_GE(at, 0) << index;
        // Made active again so that the next round has a single inactive vertex.
        vertexAt(m_list, index)->m_active = 1;
    }
    vertexAt(m_list, 3)->m_active = 0;
    int found = -1;
    // 25.0 lies between index 2 at 20 and index 3 at 30; with index 3 inactive the answer moves on
    // to 4.
    EXPECT_EQ(dbfBinarySearch(&m_list, 25.0, found), 4) << "the next active vertex beyond the key";
}

TEST(ChainageSearchOnShortLists, NullAndSingleVertexListsGiveMinusOne) {
    int found = -1;
    EXPECT_EQ(dbfBinarySearch(nullptr, 0.0, found), -1);
    EXPECT_EQ(found, 0);
    UI_LIST list(dbfStringCompareFunc);
    EXPECT_EQ(dbfBinarySearch(&list, 0.0, found), -1);
    addVertices(list, {{5, 0, 0}});
    found = -1;
    // The key equals the only chainage, yet the answer is -1: a search needs two vertices.
    EXPECT_EQ(dbfBinarySearch(&list, 5.0, found), -1);
    EXPECT_EQ(found, 0);
    addVertices(list, {{15, 0, 0}});
    EXPECT_EQ(dbfBinarySearch(&list, 5.0, found), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(dbfBinarySearch(&list, 7.0, found), 1);
    EXPECT_EQ(found, 0);
}

TEST(PlanIntersection, FindsTheFirstCrossingWithItsIndexes) {
    UI_LIST road(dbfStringCompareFunc);
    addVertices(road, {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {30, 30, 0}});
    UI_LIST crossing(dbfStringCompareFunc);
    // The second segment, from (10, 30) to (25, 5), would meet the road's line at x 28, but only
    // past its own end, so the third segment is the first to cross.
    addVertices(crossing, {{0, 0, 30}, {10, 10, 30}, {20, 25, 5}, {30, 25, -5}});
    int found = 0;
    int inCrossing = -1;
    int inRoad = -1;
    // The road goes in first, but its index comes out last, after the one for the crossing.
    const PNT_2D_record point = dbfStringHIntersect(&road, &crossing, found, 0, 3, inCrossing, inRoad);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(inRoad, 3) << "the road segment 20 -> 30 ends at index 3";
    EXPECT_EQ(inCrossing, 2) << "the crossing segment starts at index 2";
    EXPECT_NEAR(point.x, 0.0, 1e-9) << "the first field holds y";
    EXPECT_NEAR(point.y, 25.0, 1e-9) << "the second field holds x";
}

TEST(PlanIntersection, StopsAtTheEndIndexAndReportsNoCrossing) {
    UI_LIST road(dbfStringCompareFunc);
    addVertices(road, {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {30, 30, 0}});
    UI_LIST crossing(dbfStringCompareFunc);
    addVertices(crossing, {{0, 25, 5}, {10, 25, -5}});
    int found = 1;
    int inCrossing = -1;
    int inRoad = -1;
    // End index 2 stops the road at x 20, short of the crossing at 25. The flag and both indexes
    // are then set to 0, not left as they were.
    dbfStringHIntersect(&road, &crossing, found, 0, 2, inCrossing, inRoad);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(inCrossing, 0);
    EXPECT_EQ(inRoad, 0);
    dbfStringHIntersect(&road, &crossing, found, 1, 3, inCrossing, inRoad);
    EXPECT_EQ(found, 1) << "starting further along still reaches the crossing";
    EXPECT_EQ(inRoad, 3);
}

}  // namespace

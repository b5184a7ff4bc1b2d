/*
 * Checks the walk along a range and the segment counts and plan lengths that go with it, on small
 * lists built in memory without any file. FillWalkList sets the active flags by hand, so a test
 * decides freely which vertices are stepped over. WalkIndices then runs a walk to its end and
 * returns the visited indices, and whether the range's end was met. The length tests call their
 * functions directly on the same lists and compare with sums worked out beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "string_range.h"

namespace {

// The active flag is stated and not worked out from the shape, so a vertex can be inactive without
// the line doubling back.
struct WalkTestVertex {
    double x, y;
    bool active = true;
};

// (x, y) of each vertex in list order.
void FillWalkList(UI_LIST& list, const std::vector<WalkTestVertex>& vertices) {
    for (const WalkTestVertex& v : vertices) {
        auto* vertex = new CVertexEle;
        vertex->m_x = v.x;
        vertex->m_y = v.y;
        vertex->m_active = v.active ? 1 : 0;
        list.Add(vertex);
    }
}

// Follows the walk until it gives null and turns each vertex back into its index in the list. At
// 101 vertices it gives up, so a walk that circles for ever fails the comparison instead of
// hanging the test.
std::vector<int> WalkIndices(UI_LIST& list, int first, int second, bool forward, bool ring,
                             bool* atEnd = nullptr) {
    CStringRangeWalk walk(list, first, second, forward, ring);
    std::vector<int> visited;
    for (const CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        visited.push_back(list.Index(v));
        if (visited.size() > 100)
            break;  // a walk that does not stop
    }
    // Asked only after the walk has run out, as the answer is about where it stopped.
    if (atEnd != nullptr)
        *atEnd = walk.AtEnd();
    return visited;
}

// Six vertices, the fourth (index 3) inactive.
const std::vector<WalkTestVertex> kWalkSix = {{0, 0}, {3, 4}, {3, 10}, {9, 9, false}, {6, 8}, {6, 0}};

// A walk ends by meeting its second vertex, by running off an open string, or after one full turn
// of a ring. Only the first of these makes AtEnd true. With an end of 40 on six vertices the ring
// is gone round once, 1, 2, 4, 5, 0, and stops before 1 comes again.
TEST(StringRangeWalk, VisitsTheActiveVerticesOfTheRangeWithinOneTurn) {
    const struct {
        const char* label;
        int first, second;
        bool forward, ring;
        std::vector<int> visited;
        bool atEnd;
    } cases[] = {
        {"forward over the inactive one", 1, 5, true, false, {1, 2, 4, 5}, true},
        {"backward over the inactive one", 5, 1, false, false, {5, 4, 2, 1}, true},
        {"ring forward past the end", 4, 1, true, true, {4, 5, 0, 1}, true},
        {"ring backward past the start", 1, 4, false, true, {1, 0, 5, 4}, true},
        {"open string stops at its end", 4, 1, true, false, {4, 5}, false},
        {"open string stops at its start", 1, 4, false, false, {1, 0}, false},
        // An inactive end is met, not visited; the walk still ends there.
        {"an inactive end", 1, 3, true, true, {1, 2}, true},
        {"an end off the list goes round once", 1, 40, true, true, {1, 2, 4, 5, 0}, false},
        {"a start off the list walks nothing", 40, 1, true, true, {}, false},
        {"the same vertex", 2, 2, true, true, {2}, true},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // A new list for each row, so no walk starts from what an earlier one left.
        UI_LIST list;
        FillWalkList(list, kWalkSix);
        bool atEnd = false;
        EXPECT_EQ(WalkIndices(list, check.first, check.second, check.forward, check.ring, &atEnd),
                  check.visited);
        EXPECT_EQ(atEnd, check.atEnd);
    }
}

// On an open string the count is the difference of the indices. On a ring of 10 it goes round the
// join if the direction asks for it: backward from 0 to 9 is 0 - 9 + 10 = 1 segment, forward it is
// 9.
TEST(StringRangeWalk, TheSegmentsAreThoseOfTheDirectionChosen) {
    const struct {
        bool ring, forward;
        int first, second, segments;
    } cases[] = {
        {false, true, 2, 7, 5}, {false, false, 7, 2, 5}, {true, true, 2, 7, 5},
        {true, false, 2, 7, 5}, {true, true, 7, 2, 5},   {true, false, 0, 9, 1},
        {true, true, 0, 9, 9},  {true, true, 9, 0, 1},   {true, false, 9, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ring << c.forward << " " << c.first << "-" << c.second);
        // Only the number of vertices goes in, not the list, so inactive vertices are counted like
        // the others.
        EXPECT_EQ(stringsRangeSegments(c.ring, c.forward, 10, c.first, c.second), c.segments);
    }
}

// The sums worked by hand: (0,0)-(3,4) 5, (3,4)-(3,10) 6, (3,10)-(6,8)
// sqrt(13), (6,8)-(6,0) 8, (6,0)-(0,0) 6.
TEST(StringRangeWalk, ThePlanLengthSumsTheActiveSegmentsForwardPastTheEnd) {
    const double root13 = std::sqrt(13.0);
    // Backward from 1 to 4 is measured as forward from 4 to 1, past the end of the list: 8 + 6 + 5
    // = 19. An end that is not on the list gives 0, and so does a range from a vertex to itself,
    // which is not taken as a whole turn.
    const struct {
        const char* label;
        bool forward;
        int first, second;
        double length;
    } cases[] = {
        {"forward", true, 0, 2, 11},
        {"over the inactive vertex", true, 2, 4, root13},
        {"past the end", true, 4, 1, 8 + 6 + 5},
        {"backward swaps the ends", false, 1, 4, 8 + 6 + 5},
        {"backward within", false, 4, 1, 6 + root13},
        {"an end off the list", true, 1, 40, 0},
        {"no range", true, 2, 2, 0},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        UI_LIST list;
        FillWalkList(list, kWalkSix);
        EXPECT_NEAR(stringsRangeLengthDir(check.forward, list, check.first, check.second), check.length,
                    1e-9);
    }
    UI_LIST list;
    FillWalkList(list, kWalkSix);
    // Without a direction the length is the forward one: 4 to 1 gives the same 19 as in the table.
    EXPECT_NEAR(stringsRangeLength(list, 4, 1), 19, 1e-9);
}

// A ring whose first and last vertices are inactive: the walks and lengths
// join its ends over the active ones.
const std::vector<WalkTestVertex> kWalkRingEnds = {
    {2.5, -1.0, false}, {7.0, 3.0}, {11.0, -2.5}, {4.0, -8.0}, {-3.0, -6.5}, {-5.5, 1.5}, {-1.0, 6.0, false}};

// The two ends are treated differently: an inactive start is still visited, an inactive end is met
// but not visited. So with all three inactive, 0 to 2 visits just 0 and still reaches its end.
TEST(StringRangeWalk, InactiveListEndsAndTinyStringsEndTheirWalks) {
    const std::vector<WalkTestVertex> allInactive = {{0, 0, false}, {1, 0, false}, {2, 0, false}};
    const std::vector<WalkTestVertex> one = {{4, 4}};
    const std::vector<WalkTestVertex> two = {{0, 0}, {3, 4}};
    const struct {
        const char* label;
        const std::vector<WalkTestVertex>& vertices;
        int first, second;
        bool forward, ring;
        std::vector<int> visited;
        bool atEnd;
    } cases[] = {
        {"forward over both inactive ends", kWalkRingEnds, 4, 2, true, true, {4, 5, 1, 2}, true},
        {"backward over both inactive ends", kWalkRingEnds, 2, 4, false, true, {2, 1, 5, 4}, true},
        {"from the inactive first vertex", kWalkRingEnds, 0, 2, true, true, {0, 1, 2}, true},
        {"to the inactive last vertex", kWalkRingEnds, 2, 6, true, true, {2, 3, 4, 5}, true},
        {"backward to the inactive first vertex", kWalkRingEnds, 2, 0, false, true, {2, 1}, true},
        {"all inactive forward", allInactive, 0, 2, true, true, {0}, true},
        {"all inactive backward", allInactive, 0, 1, false, true, {0}, true},
        {"all inactive, an end off the list", allInactive, 0, 5, true, true, {0}, false},
        {"one vertex", one, 0, 0, true, true, {0}, true},
        {"one vertex, an end off the list", one, 0, 1, true, true, {0}, false},
        {"two vertices forward", two, 0, 1, true, true, {0, 1}, true},
        {"two vertices round the join", two, 1, 0, true, true, {1, 0}, true},
        {"two vertices backward round the join", two, 0, 1, false, true, {0, 1}, true},
        {"two vertices open, the wrong way", two, 1, 0, true, false, {1}, false},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        UI_LIST list;
        FillWalkList(list, check.vertices);
        bool atEnd = false;
        EXPECT_EQ(WalkIndices(list, check.first, check.second, check.forward, check.ring, &atEnd),
                  check.visited);
        EXPECT_EQ(atEnd, check.atEnd);
    }
    // An empty list has no vertex to start from, so the walk gives null at once, even though index
    // 0 was asked for.
    UI_LIST empty;
    EXPECT_TRUE(WalkIndices(empty, 0, 0, true, true).empty());
}

// The sums worked in python3 from the coordinates, the inactive vertices 0
// and 6 left out: 4-5-1-2, 5-1, 1-2-3-4-5, 2-3-4-5-1.
TEST(StringRangeWalk, ThePlanLengthAcrossTheRingsJoinSkipsInactiveEnds) {
    // The shortest row can be followed by hand: 5 to 1 leaves out 6 and 0 and is the one segment
    // from (-5.5, 1.5) to (7, 3), the root of 12.5 squared plus 1.5 squared, 12.5897. The last two
    // rows repeat earlier lengths with the ends swapped and the direction turned.
    const struct {
        int first, second;
        bool forward;
        double length;
    } cases[] = {
        {4, 2, true, 27.771940873502},    {5, 1, true, 12.589678312014172}, {1, 5, true, 31.243420000508433},
        {2, 1, true, 37.032363058154885}, {2, 4, false, 27.771940873502},   {1, 5, false, 12.589678312014172},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(::testing::Message() << check.first << "-" << check.second << " " << check.forward);
        UI_LIST list;
        FillWalkList(list, kWalkRingEnds);
        EXPECT_NEAR(stringsRangeLengthDir(check.forward, list, check.first, check.second), check.length,
                    1e-9);
    }
    // With two vertices, the way from 1 round the join to 0 is the same segment as the way from 0
    // to 1, so both give 5.
    UI_LIST two;
    FillWalkList(two, {{0, 0}, {3, 4}});
    EXPECT_NEAR(stringsRangeLength(two, 1, 0), 5, 1e-12);
    EXPECT_NEAR(stringsRangeLength(two, 0, 1), 5, 1e-12);
    UI_LIST one;
    FillWalkList(one, {{4, 4}});
    EXPECT_EQ(stringsRangeLength(one, 0, 0), 0);
}

}  // namespace

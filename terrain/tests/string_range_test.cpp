/*
 * Checks how a range between two vertices of a string is walked, counted and measured, the
 * vertices being given by list index. Each test runs a table of cases that differ in direction, in
 * wrapping past the ends and in odd ends. The walk and length tests build a fresh list of the same
 * six vertices for each case, while the segment count needs only numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "string_range.h"

namespace {

struct WalkTestVertex {
    double x, y;
    bool active = true;
};

// (x, y) of each vertex in list order.
void FillWalkList(UI_LIST& list, const std::vector<WalkTestVertex>& vertices) {
    // A vertex's place in the table becomes its index in the list, inactive ones included.
    for (const WalkTestVertex& v : vertices) {
        auto* vertex = new CVertexEle;
        vertex->m_x = v.x;
        vertex->m_y = v.y;
        vertex->m_active = v.active ? 1 : 0;
        list.Add(vertex);
    }
}

std::vector<int> WalkIndices(UI_LIST& list, int first, int second, bool forward, bool ring,
                             bool* atEnd = nullptr) {
    // The walk stands on its first vertex as soon as it is made, so Current is read before the
    // first Next.
    CStringRangeWalk walk(list, first, second, forward, ring);
    std::vector<int> visited;
    for (const CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        visited.push_back(list.Index(v));
        // A runaway walk ends with 101 entries and fails the comparison instead of hanging the
        // test.
        if (visited.size() > 100)
            break;  // a walk that does not stop
    }
    // Asked after the walk has run out, this tells whether it met the second index or merely
    // stopped.
    if (atEnd != nullptr)
        *atEnd = walk.AtEnd();
    return visited;
}

// Six vertices, the fourth (index 3) inactive.
const std::vector<WalkTestVertex> kWalkSix = {{0, 0}, {3, 4}, {3, 10}, {9, 9, false}, {6, 8}, {6, 0}};

// On the ring, 4 to 1 forward goes 4, 5, wraps to 0 and ends at 1; on an open string it stops at 5
// with atEnd false. With the end at 40, the walk stops before it would visit its start again.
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
        UI_LIST list;
        FillWalkList(list, kWalkSix);
        bool atEnd = false;
        EXPECT_EQ(WalkIndices(list, check.first, check.second, check.forward, check.ring, &atEnd),
                  check.visited);
        EXPECT_EQ(atEnd, check.atEnd);
    }
}

// On a ring of ten, 2 and 7 lie opposite each other, so both ways give 5. The pair 0 and 9 tells
// the directions apart: 9 segments forward, but 1 backward across the join.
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
        EXPECT_EQ(stringsRangeSegments(c.ring, c.forward, 10, c.first, c.second), c.segments);
    }
}

// The sums worked by hand: (0,0)-(3,4) 5, (3,4)-(3,10) 6, (3,10)-(6,8)
// sqrt(13), (6,8)-(6,0) 8, (6,0)-(0,0) 6.
TEST(StringRangeWalk, ThePlanLengthSumsTheActiveSegmentsForwardPastTheEnd) {
    // With index 3 inactive, 2 to 4 is measured straight from (3,10) to (6,8), about 3.606;
    // through (9,9) it would be about 9.245.
    const double root13 = std::sqrt(13.0);
    // Backward from 1 to 4 passes 1, 0, 5, 4 and so equals forward from 4 to 1: 8 + 6 + 5 = 19. An
    // end off the list or an empty range gives 0.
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
    // Without a direction argument the length is the forward one: 4 to 1 gives 19 past the end,
    // not the 9.606 of the way back.
    UI_LIST list;
    FillWalkList(list, kWalkSix);
    EXPECT_NEAR(stringsRangeLength(list, 4, 1), 19, 1e-9);
}

}  // namespace

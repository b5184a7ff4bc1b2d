// A crossfall between two points with the TRH hold: the inner side keeps
// its slope until the outer side, turning at its own rate, has come round
// to it; without the method, or with no transition, a straight change.

#include <gtest/gtest.h>

#include "edges/edge_control.h"

namespace edge_crossfall_hold_test {

TEST(EdgeCrossfallHold, TheHeldSideKeepsItsValueOverTheShareTheOuterSideTakes) {
    // Between (0, 2) and (40, 6) the outer side turns through 2 x 2 of the
    // 2 + 6 it turns in all: held over 40 x 4 / 8 = 20 m, at the start for
    // side -1, at the end for side +1 (there between (0, 6) and (40, 2)).
    struct Case {
        const char* what;
        int trh;
        int side;
        double start, end;
        double x;
        double expected;
    };
    const Case cases[] = {
        {"held at the start", 1, -1, 2, 6, 0, 2},
        {"held up to its share", 1, -1, 2, 6, 19.999, 2},
        {"at the share's end", 1, -1, 2, 6, 20, 2},
        {"turning after it", 1, -1, 2, 6, 30, 4},
        {"at the end", 1, -1, 2, 6, 40, 6},
        {"turning before the end's share", 1, 1, 6, 2, 10, 4},
        {"held over the end's share", 1, 1, 6, 2, 30, 2},
        {"without the method a straight change", 0, -1, 2, 6, 30, 5},
        {"no transition a straight change", 1, 0, 2, 6, 10, 3},
        // A one-way side flatter than the crown's: the outer side comes
        // round to it within no share of the way, as the profile has it.
        {"a flatter one-way end a straight change", 1, -1, 2, 1, 20, 1.5},
        {"a flatter one-way start a straight change", 1, 1, 1, 2, 30, 1.75},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CEdgeControl::InterpolateCrossfall(c.x, 0, c.start, 40, c.end, c.side, c.trh), c.expected,
                    1e-9)
            << c.what;
}

TEST(EdgeCrossfallHold, AwayFromTheStartAndFallingTheHoldIsAShareOfTheSpan) {
    // Falling crossfalls between rows at 100 and 140 (in) and 100 and 130
    // (out): held over 4 / 8 of the span, from the rows' own chainages.
    struct Case {
        int side;
        double b, c, d, e;
        double x;
        double expected;
    };
    const Case cases[] = {
        {-1, 100, -2, 140, -6, 110, -2},   {-1, 100, -2, 140, -6, 120, -2}, {-1, 100, -2, 140, -6, 130, -4},
        {-1, 100, -2, 140, -6, 140, -6},   {1, 100, -6, 130, -2, 100, -6},  {1, 100, -6, 130, -2, 107.5, -4},
        {1, 100, -6, 130, -2, 115, -2},    {1, 100, -6, 130, -2, 125, -2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CEdgeControl::InterpolateCrossfall(c.x, c.b, c.c, c.d, c.e, c.side, 1), c.expected, 1e-9)
            << "side " << c.side << " at " << c.x;
}

}  // namespace edge_crossfall_hold_test

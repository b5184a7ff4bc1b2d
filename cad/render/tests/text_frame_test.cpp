// The frames drawn around texts: the pieces of plain and rounded outlines,
// and where the frame of a laid-out text goes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/render/text_frame.h"

namespace {

std::vector<double> Ends(const tFramePiece& p) {
    return {p.x1, p.y1, p.x2, p.y2};
}

TEST(TextFrame, PlainFrameIsFourLines) {
    const auto pieces = cadFrameOutline(1, 2, 10, 4, 1, 0, false);
    ASSERT_EQ(pieces.size(), 4u);
    for (const tFramePiece& p : pieces)
        EXPECT_FALSE(p.arc);
    EXPECT_EQ(Ends(pieces[0]), (std::vector<double>{1, 2, 11, 2}));
    EXPECT_EQ(Ends(pieces[1]), (std::vector<double>{11, 2, 11, 6}));
    EXPECT_EQ(Ends(pieces[2]), (std::vector<double>{11, 6, 1, 6}));
    EXPECT_EQ(Ends(pieces[3]), (std::vector<double>{1, 6, 1, 2}));
}

TEST(TextFrame, BalloonWiderThanTallHasHalfCircleEnds) {
    const auto pieces = cadFrameOutline(0, 0, 10, 4, 1, 0, true);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_FALSE(pieces[0].arc);
    EXPECT_FALSE(pieces[2].arc);
    // Right end from P1 up to P2, left end from P3 down to P0, both about the
    // middle of their end (radius 2), counter-clockwise: bulging outwards.
    ASSERT_TRUE(pieces[1].arc);
    EXPECT_EQ(Ends(pieces[1]), (std::vector<double>{10, 0, 10, 4}));
    EXPECT_EQ(pieces[1].cx, 10);
    EXPECT_EQ(pieces[1].cy, 2);
    ASSERT_TRUE(pieces[3].arc);
    EXPECT_EQ(Ends(pieces[3]), (std::vector<double>{0, 4, 0, 0}));
    EXPECT_EQ(pieces[3].cx, 0);
    EXPECT_EQ(pieces[3].cy, 2);
}

TEST(TextFrame, BalloonTallerThanWideIsOneCircle) {
    const auto pieces = cadFrameOutline(0, 0, 2, 4, 1, 0, true);
    ASSERT_EQ(pieces.size(), 1u);
    const tFramePiece& c = pieces[0];
    EXPECT_TRUE(c.arc);
    EXPECT_DOUBLE_EQ(c.cx, 1);
    EXPECT_DOUBLE_EQ(c.cy, 2);
    EXPECT_DOUBLE_EQ(c.x1 - c.cx, 2.4);  // radius 0.6 × 4, from the right back to itself
    EXPECT_EQ(c.x1, c.x2);
    EXPECT_EQ(c.y1, c.y2);
}

TEST(TextFrame, RotatedFrameFollowsTheTextDirection) {
    // A quarter turn: along is +y, across (upwards of the text) is -x.
    const auto pieces = cadFrameOutline(0, 0, 10, 4, 0, 1, false);
    EXPECT_EQ(Ends(pieces[0]), (std::vector<double>{0, 0, 0, 10}));
    EXPECT_EQ(Ends(pieces[1]), (std::vector<double>{0, 10, -4, 10}));
}

TEST(TextFrame, PlacementBelowTheReferencePoint) {
    tTextBox box;
    box.origin[0] = 0;
    box.origin[1] = 100;
    box.lineOrigin[0] = 0;
    box.lineOrigin[1] = 90;
    box.blockHeight = 50;
    box.cosAngle = 1;
    box.sinAngle = 0;
    struct Case {
        bool rounded;
        double ascent, descent, leading;
        double y, height;
    } cases[] = {
        {true, 30, 10, 5, 100 - 1.03 * 50, 50},       // balloon: from the origin
        {false, 0, 10, 5, 100 - 1.2 * 50, 1.2 * 50},  // no font metrics
        {false, 30, 0, 5, 100 - 1.2 * 50, 1.2 * 50},
        {false, 30, 10, 5, 90 - (40 + 0.1 * 42), 1.2 * 35},  // from the line block
    };
    for (const Case& c : cases) {
        box.ascent = c.ascent;
        box.descent = c.descent;
        box.internalLeading = c.leading;
        const tFramePlacement at = cadTextFramePlacement(box, c.rounded);
        EXPECT_DOUBLE_EQ(at.x, 0);
        EXPECT_DOUBLE_EQ(at.y, c.y) << c.rounded << " " << c.ascent << " " << c.descent;
        EXPECT_DOUBLE_EQ(at.height, c.height);
    }
}

}  // namespace

// The lines of the bank symbol, checked against positions worked out by hand
// on pieces that lean both ways, and the settings it is drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/site/site_bank_settings.h"
#include "points_fixture.h"
#include "site_bank_symbol.h"

namespace {

struct Expected {
    BankPoint from, to;
    int pen, lineType;
};

void ExpectStrokes(const BankStrokes& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("stroke " + std::to_string(i));
        const BankStroke& g = got[i];
        const Expected& w = want[i];
        EXPECT_NEAR(g.from.x, w.from.x, 1e-9);
        EXPECT_NEAR(g.from.y, w.from.y, 1e-9);
        EXPECT_NEAR(g.from.z, w.from.z, 1e-9);
        EXPECT_NEAR(g.to.x, w.to.x, 1e-9);
        EXPECT_NEAR(g.to.y, w.to.y, 1e-9);
        EXPECT_NEAR(g.to.z, w.to.z, 1e-9);
        EXPECT_EQ(g.pen, w.pen);
        EXPECT_EQ(g.lineType, w.lineType);
    }
}

// Every pen and line type different, so each line shows which it took.
SiteBankSettings Distinct(int ticks, double share) {
    SiteBankSettings s;
    s.pen = 11, s.shortPen = 15, s.referencePen = 16, s.lowPen = 17, s.lowLineType = 8;
    s.highLineType = 9, s.highPen = 20;
    s.ticks = ticks;
    s.shortShare = share;
    return s;
}

// A reference line (x north, y east) of plan length 10 from a1 to a2 and a
// bank line beside it, wider at a2.
constexpr BankPoint kA1{0, 0, 10}, kB1{0, 4, 5}, kA2{8, 6, 14};

TEST(SiteBankSymbol, TwoIntervalsGiveOneShortTickInTheMiddleBetweenTheEndTicks) {
    const BankPoint b2{8, 12, 6};
    // Middle: A (4, 3, 12) on the reference line, D (4, 8, 5.5) on the bank
    // line; D lies lower, so the tick runs from A, 0.66 of the way to D.
    ExpectStrokes(SiteBankSymbolStrokes(kA1, kB1, kA2, b2, Distinct(2, 0.66)),
                  {{{4, 3, 12}, {4, 6.3, 7.71}, 15, 1},
                   {kA1, kB1, 11, 1},
                   {kA2, b2, 11, 1},
                   {kA1, kA2, 16, 1},
                   {kB1, b2, 20, 9}});
}

TEST(SiteBankSymbol, FourIntervalsGiveShortLongShortTicks) {
    const BankPoint b2{8, 12, 6};
    // t = 1/4: A (2, 1.5, 11), D (2, 6, 5.25); t = 1/2 long; t = 3/4: A (6, 4.5, 13), D (6, 10, 5.75).
    const BankStrokes strokes = SiteBankSymbolStrokes(kA1, kB1, kA2, b2, Distinct(4, 0.5));
    ExpectStrokes({strokes.begin(), strokes.begin() + 3}, {{{2, 1.5, 11}, {2, 3.75, 8.125}, 15, 1},
                                                           {{4, 3, 12}, {4, 8, 5.5}, 11, 1},
                                                           {{6, 4.5, 13}, {6, 7.25, 9.375}, 15, 1}});
}

// The reference line lies above the bank line at a1 (10 over 5) and below it
// at a2 (14 under 20): the crossing lies at c = 4 / (4 + 6) x 10 = 4 from a1.
TEST(SiteBankSymbol, APieceThatCrossesShrinksItsTicksToTheCrossingAndSplitsItsBankLine) {
    const BankPoint b2{8, 12, 20};
    ExpectStrokes(SiteBankSymbolStrokes(kA1, kB1, kA2, b2, Distinct(4, 0.66)),
                  {// t = 1/4: 2.5 from a1, before c: the tick is (4 - 2.5) / 4 x L1 = 1.5 long
                   // and runs down from A (2, 1.5, 11) towards D at height 8.75.
                   {{2, 1.5, 11}, {2, 2.49, 9.515}, 15, 1},
                   // t = 1/2: 5 from a1, past c: (5 - 4) / 6 x L2 = 1.
                   {{4, 3, 12}, {4, 4, 12.5}, 11, 1},
                   // t = 3/4: (7.5 - 4) / 6 x 6 = 3.5; D (6, 8, 16.25) lies higher, so from D.
                   {{6, 8, 16.25}, {6, 5.69, 14.105}, 15, 1},
                   {kA1, kB1, 11, 1},
                   {kA2, b2, 11, 1},
                   {kA1, kA2, 16, 1},
                   // The crossing C at 4 / 10 along a1-a2: the a1 end is above, the a2 end below.
                   {kB1, {3.2, 2.4, 11.6}, 20, 9},
                   {{3.2, 2.4, 11.6}, b2, 17, 8}});
}

TEST(SiteBankSymbol, ReferencePointsOnOneSpotGiveOneShortTickInTheMiddleOfTheBankLine) {
    const BankPoint a2{0, 0, 3}, b2{10, 0, 2};
    const BankStrokes strokes = SiteBankSymbolStrokes(kA1, kB1, a2, b2, Distinct(6, 0.5));
    // Bank line middle D (5, 2, 3.5) lies below A (0, 0, 6.5).
    ExpectStrokes({strokes.front()}, {{{0, 0, 6.5}, {2.5, 1, 5}, 15, 1}});
    EXPECT_EQ(strokes.size(), 5u);
}

class SiteBankSettingsTest : public DatabaseTest {};

TEST_F(SiteBankSettingsTest, TheProjectsFieldsAreReadWithTheirDefaults) {
    const struct {
        const char* line;
        int pen, surface, ticks, shortPen, referencePen, lowPen, lowLineType, highLineType, highPen;
        double share, minLength;
    } cases[] = {
        {"", 1, 3, 2, 1, 1, 1, 1, 1, 1, 0.66, 5},
        {"7,4,50,3", 7, 4, 4, 7, 7, 7, 1, 1, 1, 0.5, 5},
        {"7,4,50,5,8,9,10,2,3,12,2.5", 7, 4, 6, 8, 9, 10, 2, 3, 12, 0.5, 2.5},
        {"0,3,66,4", 0, 3, 4, 0, 0, 0, 1, 1, 1, 0.66, 5},
        // Damaged counts and shares: a bounded tick count, the short tick
        // within the full one, and the default share for one that is no number.
        {"1,3,nan,1000000000", 1, 3, 100, 1, 1, 1, 1, 1, 1, 0.66, 5},
        {"1,3,1e305,2147483647", 1, 3, 100, 1, 1, 1, 1, 1, 1, 1, 5},
        {"1,3,-40,2", 1, 3, 2, 1, 1, 1, 1, 1, 1, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        coreSetJobDefault("Plan", "Banks", c.line);
        dbfLoadBankSettings();
        const SiteBankSettings& s = dbfBankSettings();
        EXPECT_EQ(s.pen, c.pen);
        EXPECT_EQ(s.surface, c.surface);
        EXPECT_EQ(s.ticks, c.ticks);
        EXPECT_EQ(s.shortPen, c.shortPen);
        EXPECT_EQ(s.referencePen, c.referencePen);
        EXPECT_EQ(s.lowPen, c.lowPen);
        EXPECT_EQ(s.lowLineType, c.lowLineType);
        EXPECT_EQ(s.highLineType, c.highLineType);
        EXPECT_EQ(s.highPen, c.highPen);
        EXPECT_DOUBLE_EQ(s.shortShare, c.share);
        EXPECT_DOUBLE_EQ(s.minLength, c.minLength);
    }
}

}  // namespace

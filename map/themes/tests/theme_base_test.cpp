// A theme's counts and shown-field flags as it holds them.

#include <gtest/gtest.h>

#include "map/themes/theme.h"

// Checks how CTheme's getters treat raw members a caller has set or left alone. The row count is
// limited on reading: 1000000 passes through, while 1000001 comes back as 0 and the getter also
// writes that 0 into NumAttribRows.
TEST(ThemeBase, AStoredAttributeRowCountAboveAMillionIsTakenAsDamaged) {
    CTheme theme;
    theme.NumAttribRows = 1000000;
    EXPECT_EQ(theme.GetNumAttribRows(), 1000000);
    theme.NumAttribRows = 1000001;
    EXPECT_EQ(theme.GetNumAttribRows(), 0);
    EXPECT_EQ(theme.NumAttribRows, 0);
}

TEST(ThemeBase, ShownFlagsBeyondTheArraysReadAsShownButNotAnnotated) {
    CTheme theme;
    theme.Wanted = {1, 0, 1};
    theme.WantedDraw = {0, 1, 0};
    // Both arrays hold three flags, so column 5 lies past their end and takes the fallbacks, 1 for
    // wanted and 0 for draw. Column -1 gets 0 from both.
    const struct {
        int column, wanted, forDraw;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 0}, {5, 1, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(theme.IsFieldWanted(c.column), c.wanted) << c.column;
        EXPECT_EQ(theme.IsFieldWantedForDraw(c.column), c.forDraw) << c.column;
    }
}

TEST(ThemeBase, ABareThemeIsARegionWithoutALegendThatDrawsNothing) {
    const CTheme named("Bare", "B_Crd", "B_Atr");
    EXPECT_EQ(named.Name, "Bare");
    EXPECT_EQ(named.CoordTable, "B_Crd");
    EXPECT_EQ(named.AttribTable, "B_Atr");
    CTheme bare;
    EXPECT_EQ(bare.Type, kRegionTheme);
    EXPECT_EQ(bare.Legend, nullptr);
    EXPECT_EQ(bare.IsVisible(), 0);
    EXPECT_EQ(bare.Draw(-1, 0, nullptr), 0);
    EXPECT_EQ(bare.GetOnePolygonAndDraw(1, 1), 0);
    EXPECT_EQ(bare.DrawOrder, 2147483647);
    // The empty box starts inside out, left hugely positive and top hugely negative, so it can't
    // pass for a real extent.
    EXPECT_EQ(bare.Extents.left, 9.9e100);
    EXPECT_EQ(bare.Extents.top, -9.9e100);
    EXPECT_EQ(bare.GetLargestID(), 0);
    EXPECT_EQ(bare.AnnotationCount, 0);
    EXPECT_EQ(bare.PrevPartField, -1);
    EXPECT_EQ(bare.LengthField, -1);
    EXPECT_TRUE(bare.MediaFields.empty());
}

// Every kind of theme made with its legend and nothing known yet of its tables.

#include <gtest/gtest.h>

#include <memory>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

// Builds one theme of each kind, two by the default constructor and one with names, and checks
// that all start from the same state. The legend must point back at the very theme that owns it.
TEST(ThemeConstruction, ANewThemeOfEachKindHasItsLegendAndNothingKnownYet) {
    const struct {
        std::unique_ptr<CTheme> theme;
        int type;
    } kinds[] = {{std::make_unique<CPointTheme>(), kPointTheme},
                 {std::make_unique<CLineTheme>("Roads", "Roads_Crd", "Roads_Atr"), kLineTheme},
                 {std::make_unique<CRegionTheme>(), kRegionTheme}};
    for (const auto& kind : kinds) {
        const CTheme& theme = *kind.theme;
        EXPECT_EQ(theme.Type, kind.type);
        // An assertion that stops the test, because the next lines read through the pointer.
        ASSERT_NE(theme.Legend, nullptr);
        EXPECT_EQ(theme.Legend->Theme, &theme);
        EXPECT_EQ(theme.Legend->GetColourArraySize(), 1);
        // The largest 32-bit signed integer.
        EXPECT_EQ(theme.DrawOrder, 2147483647);
        // The empty rectangle is inside out, left far above any longitude and top far below any
        // latitude, so the first real point replaces both.
        EXPECT_EQ(theme.Extents.left, 9.9e100);
        EXPECT_EQ(theme.Extents.top, -9.9e100);
        EXPECT_EQ(theme.IsVisible(), 1);
        EXPECT_EQ(theme.PrevPartField, -1);
        EXPECT_EQ(theme.TxHeightField, -1);
        EXPECT_TRUE(theme.MediaFields.empty());
    }
    EXPECT_EQ(kinds[1].theme->Name, "Roads");
    EXPECT_EQ(kinds[1].theme->CoordTable, "Roads_Crd");
    EXPECT_EQ(kinds[1].theme->AttribTable, "Roads_Atr");
}

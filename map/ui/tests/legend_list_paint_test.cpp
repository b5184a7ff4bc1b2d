// What the legend list window paints: its menu-coloured background and each
// shown row's legend samples in the rectangles laid out for them.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"
#include "platform/ui/paint_dc.h"

namespace {

TEST_F(LegendListTest, EachShownRowPaintsItsLegendInItsSampleRectangles) {
    CTheme& parcels = AddTheme("Parcels");
    Classify(parcels, 3);
    const COLORREF fills[] = {RGB(200, 30, 30), RGB(30, 160, 40), RGB(40, 60, 210)};
    for (int k = 1; k <= 3; ++k) {
        CLegendSettings& entry = *parcels.Legend->Entries[k];
        entry.BrushColor = fills[k - 1];
        entry.BrushFillOn = 1;
        entry.HatchScreenOn = 0;
    }
    AddTheme("Hidden").Legend->Visible = 0;
    // A theme without a legend has its row and nothing to paint.
    auto* bare = new CTheme("Bare", "Bare_Crd", "Bare_Atr");
    bare->DrawOrder = 2;
    mapGetDatabase()->m_ThemeList->Add(bare);
    Rebuild();
    m_list->UpdateWindow();

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2]->Rects.empty());
    EXPECT_EQ(rows[2]->CheckBox.GetCheck(), BST_UNCHECKED);
    CClientDC dc(m_list);
    for (int k = 1; k <= 3; ++k) {
        const CPoint centre = rows[0]->Rects[k].CenterPoint();
        EXPECT_EQ(dc.GetPixel(centre.x, centre.y), fills[k - 1]) << k;
    }
    // The empty rows below the rows: the menu colour.
    EXPECT_EQ(dc.GetPixel(30, rows[0]->Area.bottom - 5), GetSysColor(COLOR_MENU));
    EXPECT_EQ(dc.GetPixel(30, rows[1]->Area.bottom - 5), GetSysColor(COLOR_MENU));
}

}  // namespace

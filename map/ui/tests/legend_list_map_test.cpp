// What the legend list window changes reaches the map: a theme unticked in
// the list is left out of the CAD window's next paint, and a dragged draw
// order decides which theme is painted on top.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"
#include "map/database/map_legend_window.h"
#include "map/project/map_redraw.h"
#include "map/ui/legend_list_commands.h"
#include "platform/ui/shortcut_bar.h"
#include "platform/ui/user_input.h"
#include "theme_walk_fixture.h"

namespace {

constexpr COLORREF kFirst = RGB(200, 40, 30), kSecond = RGB(30, 160, 60), kWhite = RGB(255, 255, 255);

class LegendListMap : public ThemeWalkTest {
protected:
    void SetUp() override {
        ThemeWalkTest::SetUp();
        // Two region themes over one square, Second drawn last.
        const std::vector<double> square = {-50, -40, -20, -40, -20, -10, -50, -10};
        OpenProject(ThemeTables("First") + ThemeTables("Second") + Object("First", 1, -35, -25, square) +
                    Object("Second", 1, -35, -25, square));
        Listed("First", kFirst, 0);
        Listed("Second", kSecond, 1);
        mapState().projectOpen = 1;
        mapState().frame->ShowWindow(SW_SHOW);
        mapState().shortcutBar->MoveWindow(0, 0, 200, 400);
        mapState().shortcutBar->RedrawBar();
        m_list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
        ASSERT_NE(m_list, nullptr);
        mapGetDatabase()->UpdateLegendDisplay();
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        ThemeWalkTest::TearDown();
    }

    static void Listed(const std::string& name, COLORREF fill, int order) {
        auto* theme = new CRegionTheme(name, name + "_Crd", name + "_Atr");
        FixedLook(*theme).BrushColor = fill;
        theme->Legend->GetDefaultColour()->pBrush = std::make_unique<CBrush>(fill);
        theme->DrawOrder = order;
        Index(*theme, {-60, -50, 60, 50});
        mapGetDatabase()->m_ThemeList->Add(theme);
    }
    // The square's colour after a paint of the map over a white window.
    COLORREF Redrawn() {
        m_dc.FillSolidRect(0, 0, 400, 300, kWhite);
        Paint([] { mapRedraw(nullptr); });
        return Pixel(-35, -25);
    }
    CThemeWidgets& Row(int i) const { return *static_cast<CThemeWidgets*>(m_list->GetRows()->Get(i)); }
    void Tick(int i) {
        CRect box;
        Row(i).CheckBox.GetWindowRect(&box);
        m_list->ScreenToClient(&box);
        uiClick(m_list, box.CenterPoint());
    }

    CLegendListWnd* m_list = nullptr;
};

TEST_F(LegendListMap, AnUntickedThemeIsLeftOutOfTheMapAndTheDraggedOrderDecidesTheTop) {
    ASSERT_EQ(Redrawn(), kSecond);
    Tick(1);
    EXPECT_EQ(Row(1).CheckBox.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Redrawn(), kFirst);
    Tick(0);
    EXPECT_EQ(Redrawn(), kWhite);
    mapShowAllThemes();
    EXPECT_EQ(Redrawn(), kSecond);

    // Rows of 60 pixels from y 5: Second dropped above First.
    SendDrag(*m_list, {70, 90}, {70, 2});
    EXPECT_EQ(Row(0).Theme->Name, "Second");
    EXPECT_EQ(Redrawn(), kFirst);
    mapHideAllThemes();
    EXPECT_EQ(Redrawn(), kWhite);
}

}  // namespace

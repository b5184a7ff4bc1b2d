// What the legend list window changes reaches the map: a theme unticked in
// the list is left out of the CAD window's next paint, and a dragged draw
// order decides which theme is painted on top.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"
#include "map/database/map_legend_window.h"
#include "map/ui/legend_list_commands.h"
#include "platform/ui/shortcut_bar.h"
#include "platform/ui/user_input.h"
#include "two_region_themes_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

class LegendListMap : public TwoRegionThemesTest {
protected:
    void SetUp() override {
        TwoRegionThemesTest::SetUp();
        mapState().frame->ShowWindow(SW_SHOW);
        mapState().shortcutBar->MoveWindow(0, 0, 200, 400);
        mapState().shortcutBar->RedrawBar();
        m_list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
        ASSERT_NE(m_list, nullptr);
        mapGetDatabase()->UpdateLegendDisplay();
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
    ASSERT_EQ(Redrawn(), kSecondFill);
    Tick(1);
    EXPECT_EQ(Row(1).CheckBox.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Redrawn(), kFirstFill);
    Tick(0);
    EXPECT_EQ(Redrawn(), kWhite);
    mapShowAllThemes();
    EXPECT_EQ(Redrawn(), kSecondFill);

    // Rows of 60 pixels from y 5: Second dropped above First.
    SendDrag(*m_list, {70, 90}, {70, 2});
    EXPECT_EQ(Row(0).Theme->Name, "Second");
    EXPECT_EQ(Redrawn(), kFirstFill);
    mapHideAllThemes();
    EXPECT_EQ(Redrawn(), kWhite);
}

TEST_F(LegendListMap, AThemesAnnotationLayerIsShownAndHiddenWithIt) {
    for (CTheme* theme : {m_first, m_second}) {
        theme->WantedDraw = {0, 0, 1};  // OWNER
        theme->AnnotationCount = 1;
    }
    mapGetDatabase()->RegenAnnotation();
    EXPECT_EQ(1, LayerVisibility("FIRST_ANN"));
    EXPECT_EQ(1, LayerVisibility("SECOND_ANN"));
    Tick(1);
    EXPECT_EQ(1, LayerVisibility("FIRST_ANN"));
    EXPECT_EQ(0, LayerVisibility("SECOND_ANN"));
    mapHideAllThemes();
    EXPECT_EQ(0, LayerVisibility("FIRST_ANN"));
    mapShowAllThemes();
    EXPECT_EQ(1, LayerVisibility("FIRST_ANN"));
    EXPECT_EQ(1, LayerVisibility("SECOND_ANN"));
}

}  // namespace

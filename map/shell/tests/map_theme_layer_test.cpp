// The annotation layer of a renamed or removed theme in the real CAD window:
// it goes with the theme's name, so hiding the theme still hides its labels,
// no second copy of them is drawn and none stays after the theme.

#include <gtest/gtest.h>

#include <string>

#include "map/database/map_state.h"
#include "map/shell/map_theme_commands.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/message_box.h"
#include "theme_walk_fixture.h"

namespace {

class ThemeLayer : public ThemeWalkTest {
protected:
    void TearDown() override {
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
    // A point theme Wells of one object whose owner is written as annotation, loaded.
    void OpenWells() {
        OpenProject(ThemeTables("Wells") + Object("Wells", 1, 5, 6, {5, 6}) +
                    "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, "
                    "SQLTableIndex, AttribKeyName, MinLon, MinLat, MaxLon, MaxLat, NumAttribRows, NumCoordRows) "
                    "VALUES ('Wells', 0, 'Wells_Crd', 'Wells_Atr', '', 0, 'GG_ID', 0, 0, 0, 0, 1, 2);");
        CPointTheme marked("Wells", "Wells_Crd", "Wells_Atr");
        marked.WantedDraw = {0, 0, 1};  // OWNER
        marked.SaveSelectedToDisk();
        mapGetDatabase()->LoadThemes();
        ASSERT_EQ(1, LayerVisibility("WELLS_ANN"));
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    int Texts() {
        int count = 0;
        for (const tDrawnPrim& p : Drawn())
            count += p.type == kRecText ? 1 : 0;
        return count;
    }
};

TEST_F(ThemeLayer, ARenamedThemesLayerTakesTheNewName) {
    OpenWells();
    uiQueueAnswer(IDYES);
    // the one theme is taken without its chooser
    uiQueueAnswer(IDOK, "type 3166 Old wells; press 1");
    mapRenameTheme();
    ASSERT_NE(mapGetDatabase()->GetThemeByName("Old wells"), nullptr);
    EXPECT_EQ(-1, LayerVisibility("WELLS_ANN"));
    EXPECT_EQ(1, LayerVisibility("OLD_WELLS_ANN"));
    EXPECT_EQ(1, Texts());

    // Loading the themes again keeps one copy of the labels.
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->LoadThemes();
    EXPECT_EQ(1, Texts());
    // Hiding the theme hides its labels.
    CTheme* theme = mapGetDatabase()->GetThemeByName("Old wells");
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->Legend, nullptr);
    theme->Legend->Visible = 0;
    theme->ShowAnnotationLayer();
    EXPECT_EQ(0, LayerVisibility("OLD_WELLS_ANN"));
}

TEST_F(ThemeLayer, ARemovedThemeTakesItsLayer) {
    OpenWells();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "check 3031 Wells; press 1");
    uiQueueAnswer(IDYES);
    mapRemoveTheme();
    ASSERT_EQ(mapGetDatabase()->GetThemeByName("Wells"), nullptr);
    EXPECT_EQ(-1, LayerVisibility("WELLS_ANN"));
    EXPECT_EQ(0, Texts());
}

}  // namespace

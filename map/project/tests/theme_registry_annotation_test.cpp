// A project's themes loaded into the real CAD window make the annotation
// layers their marked-fields files ask for.
#include <cstdio>
#include <string>

#include "map/themes/theme.h"
#include "theme_walk_fixture.h"

namespace {

// Saves marked fields for one of two registered themes, loads both from the Themes table, and
// expects an annotation layer with the field's text for that one and no layer for the other. The
// save has to come before LoadThemes, which makes the layers.
class RegistryAnnotation : public ThemeWalkTest {
protected:
    void TearDown() override {
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
};

TEST_F(RegistryAnnotation, LoadingThemesMakesTheLayersOfTheirMarkedFields) {
    const char* row =
        "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, TableOfRangeTables, "
        "SQLTableIndex, AttribKeyName, MinLon, MinLat, MaxLon, MaxLat, NumAttribRows, NumCoordRows) VALUES "
        "('%s', 0, '%s_Crd', '%s_Atr', '', 0, 'GG_ID', 0, 0, 0, 0, 1, 2);";
    std::string sql;
    for (const char* name : {"Marked", "Plain"}) {
        char text[512];
        // The name fills all three places: Marked gives the tables Marked_Crd and Marked_Atr.
        std::snprintf(text, sizeof text, row, name, name, name);
        sql += ThemeTables(name) + Object(name, 1, 5, 6, {5, 6}) + text;
    }
    OpenProject(sql);
    // Separate from the theme LoadThemes makes under the same name; the saved file links the two.
    CPointTheme marked("Marked", "Marked_Crd", "Marked_Atr");
    marked.WantedDraw = {0, 0, 1};  // OWNER
    marked.SaveSelectedToDisk();

    mapGetDatabase()->LoadThemes();
    EXPECT_EQ(1, LayerVisibility("MARKED_ANN"));
    EXPECT_EQ(-1, LayerVisibility("PLAIN_ANN"));
    std::string texts;
    for (const tDrawnPrim& p : Drawn())
        texts += p.type == kRecText ? p.text + ";" : "";
    EXPECT_EQ("owner 1;", texts);
}

}  // namespace

// GISIMPORTFROMCAD into a new theme whose name or fields SQL would misread
// unquoted: the theme made, registered and filled under the name typed.

#include <gtest/gtest.h>

#include <string>

#include "cad_import_drawing_fixture.h"
#include "map/shell/map_new_theme.h"
#include "map/shell/new_theme_fields_grid.h"

namespace {

class ImportNames : public CadImportDrawingTest {
protected:
    void SetUp() override {
        CadImportDrawingTest::SetUp();
        Open(Theme("Parcels", 2));
    }
    static std::string Quoted(const std::string& text) {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    }
};

TEST_F(ImportNames, AnAwkwardNameHoldsTheImportedLine) {
    Polyline(5, {0, 0, 30, 10, 60, 0}, false);
    for (const std::string& name : {std::string("O'Hara [x]"), std::string("Tr\"ees"), std::string("a`b c"),
                                    std::string(80, 'L'), std::string("Order")}) {
        SCOPED_TRACE(name);
        uiClearAnswers();
        Import(NewTheme(name, "Line") + Next() + FirstRowTyped("Species", "Text") + Next() + "press 3013;" +
               Finish());
        EXPECT_EQ(ProjectSqlite("SELECT GeographicDataTable FROM Themes WHERE Name = " + Quoted(name) + ";"),
                  name + "_Crd\n");
        EXPECT_NE(mapGetDatabase()->GetThemeByName(name.c_str()), nullptr);
        EXPECT_EQ(ProjectSqlite("SELECT ID, count(*) FROM " + Quoted(name + "_Crd") + " WHERE SEQUENCE > 0;"),
                  "5|3\n");
        EXPECT_EQ(ProjectSqlite("SELECT GG_ID FROM " + Quoted(name + "_Atr") + ";"), "5\n");
    }
}

TEST_F(ImportNames, ANameInOtherCaseIsRefused) {
    uiQueueAnswer(IDCANCEL, NewTheme("parcels", "Line") + Next());
    mapImportFromCAD();
    EXPECT_FALSE(Messages().empty());
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Themes;"), "1\n");
}

// A row named with them would name no loaded theme once its tables went.
TEST_F(ImportNames, BlanksAroundANewThemesNameAreNoPartOfIt) {
    UI_LIST fields;
    fields.Add(new FieldElement("Species", "Text", 30));
    EXPECT_TRUE(mapMakeNewTheme(" Trees ", 0, fields));
    fields.Destroy();
    EXPECT_EQ(ProjectSqlite("SELECT Name, GeographicDataTable, AttributeDataTable FROM Themes ORDER BY 1;"),
              "Parcels|Parcels_Crd|Parcels_Atr\nTrees|Trees_Crd|Trees_Atr\n");
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Trees"), nullptr);

    WatchedCadImportWizard wizard;
    int last = -1;
    wizard.shown = [&](int page) {
        if (last == -1)
            wizard.ThemePage().SetDlgItemText(CCadImportThemePage::kThemeName, "  Wells ");
        last = page;
    };
    uiQueueAnswer(IDCANCEL, Press(CCadImportThemePage::kNewTheme) +
                                Selected(CCadImportThemePage::kThemeType, "Point") + Next());
    wizard.DoModal();
    EXPECT_EQ(last, kFieldsPage);
    EXPECT_EQ(wizard.ThemePage().m_themeName, "Wells");
}

// The project reads a name past its column's width back cut short, as the
// name of no theme: the wizard takes no longer a name than a theme may
// have, and a row that loads no theme does not stay.
TEST_F(ImportNames, ANameTooLongForTheProjectLeavesNothing) {
    Polyline(5, {0, 0, 30, 10, 60, 0}, false);
    Import(NewTheme(std::string(300, 'M'), "Line") + Next() + FirstRowTyped("Species", "Text") + Next() +
           "press 3013;" + Finish());
    const std::string cut(80, 'M');
    EXPECT_NE(mapGetDatabase()->GetThemeByName(cut.c_str()), nullptr);
    EXPECT_EQ(Vertices(cut).size(), 1u);

    const std::string before = ProjectSqlite(".dump");
    UI_LIST fields;
    fields.Add(new FieldElement("Species", "Text", 30));
    EXPECT_FALSE(mapMakeNewTheme(std::string(300, 'N'), 1, fields));
    fields.Destroy();
    EXPECT_EQ(ProjectSqlite(".dump"), before);
}

// The kind chosen last is the one made and converted into, however often
// the user went back to change it.
TEST_F(ImportNames, TheKindChosenLastReachesTheConversion) {
    Text(11, 12.5, -7, "A");
    Import(NewTheme("Marks", "Region") + Next() + "press 3010;" + Next() + Back() + Back() +
           Selected(CCadImportThemePage::kThemeType, "Line") + Next() + Next() + Back() + Back() +
           Selected(CCadImportThemePage::kThemeType, "Point") + Next() + Next() + "press 3013;" + Finish());
    EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes WHERE Name = 'Marks';"), "0\n");
    ASSERT_EQ(Vertices("Marks", 0).size(), 1u);
    ExpectNear(Vertices("Marks", 0).at(11), LonLat({12.5, -7, 12.5, -7}));
}

}  // namespace

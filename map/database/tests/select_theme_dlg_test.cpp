// The theme chooser: the project's themes filtered by kind, table kind and
// visibility, or the caller's list of names.

#include <gtest/gtest.h>

#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map_database_fixture.h"
#include "map_theme_stand_ins.h"
#include "platform/ui/controls.h"

namespace {

class SelectTheme : public MapDatabaseTest {
protected:
    void SetUp() override {
        MapDatabaseTest::SetUp();
        const std::string dsn = Project("Themed", ThemesTable() + GGDataTable() +
                              "CREATE TABLE Roads_Atr (GG_ID LONG); CREATE TABLE Wells_Atr (GG_ID LONG);"
                              "CREATE VIEW Zones_Atr AS SELECT * FROM Roads_Atr;");
        CVLDatabase& database = *mapGetDatabase();
        // The theme list is remade under the stand-ins' hooks: one made
        // before them orders by the themes layer's draw order, which a
        // stand-in does not have.
        database.Close();
        ASSERT_EQ(database.Open(dsn.c_str(), 1), 1);
        for (auto* theme : {new ThemeStandIn("Wells", 0, true, "Wells_Atr"), new ThemeStandIn("Roads", 1, false, "Roads_Atr"),
                            new ThemeStandIn("Zones", 2, true, "Zones_Atr"), new ThemeStandIn("Lost", 2, true, "Gone_Atr")})
            database.m_ThemeList->Add(theme);
        uiClearAnswers();
    }
    void TearDown() override {
        mapGetDatabase()->Close();
        MapDatabaseTest::TearDown();
    }

    // The names the chooser lists with these settings (the dialog is
    // cancelled once its list is read).
    std::vector<std::string> Listed(const std::string& list, int kinds, int tables, bool visibleOnly) {
        std::vector<std::string> names;
        CSelectThemeDlg dialog(&m_frame);
        dialog.SetThemeList(list);
        dialog.SetThemeKinds(kinds);
        dialog.SetTableKinds(tables);
        dialog.SetVisibleOnly(visibleOnly);
        if (!dialog.Create(&m_frame))
            return names;
        if (auto* box = static_cast<CListBox*>(dialog.GetDlgItem(CSelectThemeDlg::kThemes)))
            for (int i = 0; i < box->GetCount(); ++i) {
                std::string name;
                box->GetText(i, name);
                names.push_back(name);
            }
        dialog.DestroyWindow();
        return names;
    }

    ThemeStandIns m_standIns;
};

struct FilterCase {
    int kinds;
    int tables;
    bool visibleOnly;
    std::vector<std::string> listed;
};

TEST_F(SelectTheme, ListsTheProjectsThemesThatPassEveryFilterSet) {
    const FilterCase cases[] = {
        {0, 0, false, {"Wells", "Roads", "Zones", "Lost"}},
        {1, 0, false, {"Wells"}},
        {2 | 4, 0, false, {"Roads", "Zones", "Lost"}},
        {0, 1, false, {"Wells", "Roads"}},  // an attribute table the database does not list is left out
        {0, 2, false, {"Zones"}},
        {0, 0, true, {"Wells", "Zones", "Lost"}},
        {4, 1 | 2, true, {"Zones"}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Listed("", c.kinds, c.tables, c.visibleOnly), c.listed) << c.kinds << " " << c.tables;
}

TEST_F(SelectTheme, ACallersListIsShownAsGivenWithoutFilters) {
    EXPECT_EQ(Listed("Vazuv;Rivers;", 1, 1, true), (std::vector<std::string>{"Vazuv", "Rivers"}));
}

TEST_F(SelectTheme, OkHandsBackTheSelectedThemeAndCancelLeavesTheNameAlone) {
    std::string chosen = "before";
    uiQueueAnswer(IDOK, "select 3031 Zones");
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 0, 0, chosen, false, false), 1);
    EXPECT_EQ(chosen, "Zones");
    uiQueueAnswer(IDCANCEL, "select 3031 Roads");
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 0, 0, chosen, false, false), 0);
    EXPECT_EQ(chosen, "Zones");
}

TEST_F(SelectTheme, ASingleThemeIsTakenWithoutAskingWhenTheCallerSaysSo) {
    std::string chosen;
    EXPECT_EQ(mapSelectTheme("Select theme to index", "", 1, 0, chosen, false, true), 1);
    EXPECT_EQ(chosen, "Wells");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SelectTheme, NoThemeToChooseIsReportedAndChoosesNothing) {
    std::string chosen = "kept";
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 1, 2, chosen, false, false), 0);
    EXPECT_EQ(chosen, "kept");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No themes to select !"});
}

TEST_F(SelectTheme, OkTakesTheFirstThemeWhenNoneWasChosenBefore) {
    std::string chosen;
    uiQueueAnswer(0, "press 1");
    EXPECT_EQ(mapSelectTheme("Select Theme", "A;B;", 0, 0, chosen, false, false), 1);
    EXPECT_EQ(chosen, "A");
}

TEST_F(SelectTheme, TheDatabaseFindsAThemeByItsExactName) {
    const CVLDatabase& database = *mapGetDatabase();
    ASSERT_NE(database.GetThemeByName("Roads"), nullptr);
    EXPECT_EQ(ThemeStandIns::Of(database.GetThemeByName("Roads"))->name, "Roads");
    EXPECT_EQ(database.GetThemeByName("roads"), nullptr);
    EXPECT_EQ(database.GetThemeByName("Rivers"), nullptr);
}

}  // namespace

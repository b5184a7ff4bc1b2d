// The theme chooser: the project's themes filtered by kind, table kind and
// visibility, or the caller's list of names.

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "map/database/select_theme_dlg.h"
#include "map_project_fixture.h"
#include "map_theme_stand_ins.h"
#include "platform/ui/controls.h"

namespace {

class SelectTheme : public StandInThemesTest {
protected:
    // The names the chooser lists with these settings (the dialog is
    // cancelled once its list is read).
    std::vector<std::string> Listed(const std::string& list, int kinds, int tables, bool visibleOnly) {
        std::vector<std::string> names;
        CSelectThemeDlg dialog(&m_frame);
        // All the settings are made before Create, because the list is filled while the dialog is
        // being created.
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

    // [MAP] LastSelectedTheme as the project file holds it.
    std::string LastSelected() const {
        // A job default may still be waiting in memory, so it is flushed before the text of the
        // project file is read.
        coreFlushJobDefault();
        const std::string text = m_files.Text();
        const std::string key = "LastSelectedTheme=";
        const auto at = text.find(key);
        // The value runs from behind the equals sign to the end of the line, so a line
        // "LastSelectedTheme=Wells" gives "Wells". A missing key gives an empty text.
        return at == std::string::npos ? ""
                                       : text.substr(at + key.size(), text.find('\n', at) - at - key.size());
    }

    MapProjectFiles m_files;
};

// Kinds and tables are sets of bits, and 0 sets no limit. 2 | 4 lists the themes of both kinds. A
// theme must pass all three filters to be listed.
struct FilterCase {
    int kinds;
    int tables;
    bool visibleOnly;
    std::vector<std::string> listed;
};

TEST_F(SelectTheme, ListsTheProjectsThemesThatPassEveryFilterSet) {
    // Roads is the one theme that is not visible, and Lost is the one whose attribute table is not
    // in the database. With kind 4, tables 1 | 2 and visible themes only, Zones and Lost have the
    // kind, then Lost drops out for its table and Zones is left.
    const FilterCase cases[] = {
        {0, 0, false, {"Wells", "Roads", "Zones", "Lost"}},
        {1, 0, false, {"Wells"}},
        {2, 0, false, {"Roads"}},
        {4, 0, false, {"Zones", "Lost"}},
        {2 | 4, 0, false, {"Roads", "Zones", "Lost"}},
        {0, 1, false, {"Wells", "Roads"}},  // an attribute table the database does not list is left out
        {0, 2, false, {"Zones"}},
        {0, 4, false, {}},  // SQLite has no synonyms
        {0, 1 | 2 | 4, false, {"Wells", "Roads", "Zones"}},
        {0, 0, true, {"Wells", "Zones", "Lost"}},
        {4, 1 | 2, true, {"Zones"}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Listed("", c.kinds, c.tables, c.visibleOnly), c.listed) << c.kinds << " " << c.tables;
}

TEST_F(SelectTheme, ACallersListIsShownAsGivenWithoutFilters) {
    // The same filters over the project's themes would leave Wells alone. Names in the list are
    // ended by semicolons, and the one at the end adds no empty entry.
    EXPECT_EQ(Listed("Vazuv;Rivers;", 1, 1, true), (std::vector<std::string>{"Vazuv", "Rivers"}));
}

TEST_F(SelectTheme, OkHandsBackTheSelectedThemeAndCancelLeavesTheNameAlone) {
    std::string chosen = "before";
    uiQueueAnswer(IDOK, "select 3031 Zones");
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 0, 0, chosen, false, false), 1);
    EXPECT_EQ(chosen, "Zones");
    // Roads is selected before the cancel, so the test shows that a selection alone does not reach
    // the caller's name.
    uiQueueAnswer(IDCANCEL, "select 3031 Roads");
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 0, 0, chosen, false, false), 0);
    EXPECT_EQ(chosen, "Zones");
}

TEST_F(SelectTheme, ASingleThemeIsTakenWithoutAskingWhenTheCallerSaysSo) {
    std::string chosen;
    // No answer is queued, because one theme of kind 1 is taken without a dialog. It is still
    // stored as the last selected theme, just as after OK.
    EXPECT_EQ(mapSelectTheme("Select theme to index", "", 1, 0, chosen, false, true), 1);
    EXPECT_EQ(chosen, "Wells");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LastSelected(), "Wells");

    // One visible line or region theme with a listed table: Zones.
    CSelectThemeDlg dialog(&m_frame);
    dialog.SetThemeKinds(2 | 4);
    dialog.SetTableKinds(1 | 2);
    dialog.SetVisibleOnly(true);
    dialog.SetAutoSelectSingle(true);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Chosen(), "Zones");
    // The short way without a dialog also fills in the theme's tables, so a caller need not know
    // which way was taken.
    EXPECT_EQ(dialog.CoordinateTable(), "Zones_Crd");
    EXPECT_EQ(LastSelected(), "Zones");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SelectTheme, OkHandsBackTheThemesTablesAndTheAttributeTablesType) {
    struct Case {
        const char* theme;
        const char* attributes;
        const char* coordinates;
        const char* type;
    };
    // The table names come from the loaded theme, and the type from the database's list of tables.
    // Lost therefore has both names but no type, and Vazuv, which is not loaded, has none of the
    // three. Both can still be chosen.
    const Case cases[] = {
        {"Zones", "Zones_Atr", "Zones_Crd", "VIEW"},
        {"Wells", "Wells_Atr", "Wells_Crd", "TABLE"},
        {"Lost", "Gone_Atr", "Gone_Crd", ""},  // its attribute table is not in the database
        {"Vazuv", "", "", ""},                 // a listed name that is no loaded theme
    };
    for (const Case& c : cases) {
        CSelectThemeDlg dialog(&m_frame);
        dialog.SetThemeList("Vazuv;Zones;Wells;Lost;");
        uiQueueAnswer(IDOK, std::string("select 3031 ") + c.theme);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.theme;
        EXPECT_EQ(dialog.Chosen(), c.theme);
        EXPECT_EQ(dialog.AttributeTable(), c.attributes) << c.theme;
        EXPECT_EQ(dialog.CoordinateTable(), c.coordinates) << c.theme;
        EXPECT_EQ(dialog.AttributeTableType(), c.type) << c.theme;
        EXPECT_EQ(LastSelected(), c.theme);
    }
}

// The stored name is a start, in any case; the first listed theme that
// begins with it is offered, and OK as it stands takes that one.
TEST_F(SelectTheme, TheLastChosenThemeIsOfferedByItsStart) {
    struct Case {
        const char* stored;
        const char* offered;
    };
    // "Road" fits both "roadside" and "Roads", and "roadside" wins because it stands first in the
    // list, not because it fits better. An empty start, or one that fits nothing, leaves the first
    // theme offered.
    const Case cases[] = {{"Road", "roadside"}, {"RIV", "Rivers"}, {"", "Main"}, {"Lakes", "Main"}};
    for (const Case& c : cases) {
        // The name is stored before the dialog opens, as it decides which theme is selected at the
        // start.
        coreSetJobDefault("MAP", "LastSelectedTheme", c.stored);
        std::string chosen;
        uiQueueAnswer(IDOK);
        EXPECT_EQ(mapSelectTheme("Select Theme", "Main;Rivers;roadside;Roads;", 0, 0, chosen, false, false),
                  1);
        EXPECT_EQ(chosen, c.offered) << c.stored;
    }
}

// A name is stored as it stands and offered again from the project file:
// quotes and the ini file's own characters kept.
TEST_F(SelectTheme, TheLastChosenNameComesBackAsItStood) {
    for (const std::string name :
         {"\"Quoted\"", "O'Brien \"Mill\"", "'Single'", "Tab\tbed", "#Lake", "a=b"}) {
        std::string chosen;
        // The only theme in the list is taken without a dialog, which stores its name. The second
        // call must then offer it again. There "A theme" stands first, so a name that was changed
        // on its way through the file would give "A theme" instead.
        ASSERT_EQ(mapSelectTheme("Select Theme", name + ";", 0, 0, chosen, false, true), 1);
        EXPECT_EQ(LastSelected(), name);
        uiQueueAnswer(IDOK);
        ASSERT_EQ(mapSelectTheme("Select Theme", "A theme;" + name + ";", 0, 0, chosen, false, false), 1);
        EXPECT_EQ(chosen, name);
    }
}

TEST_F(SelectTheme, OkWithNoThemeSelectedSaysSoAndWaits) {
    std::string chosen;
    CSelectThemeDlg dialog(&m_frame);
    dialog.SetCaption("Theme to check");
    ASSERT_TRUE(dialog.Create(&m_frame));
    // A theme is selected when the dialog opens, so the selection has to be removed to reach the
    // case with none.
    static_cast<CListBox*>(dialog.GetDlgItem(CSelectThemeDlg::kThemes))->SetCurSel(-1);
    // OnOK is called directly because the dialog was made with Create and is not waiting for a
    // queued answer.
    dialog.OnOK();
    EXPECT_EQ(Messages(), std::vector<std::string>{"You MUST select a theme!"});
    EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog stays";
    EXPECT_EQ(dialog.Chosen(), "");
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Theme to check");
    dialog.DestroyWindow();
}

TEST_F(SelectTheme, NoThemeToChooseIsReportedAndChoosesNothing) {
    std::string chosen = "kept";
    // Wells is the only theme of kind 1 and its attribute table is a TABLE, not the VIEW that 2
    // asks for, so nothing passes. No answer is queued.
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 1, 2, chosen, false, false), 0);
    EXPECT_EQ(chosen, "kept");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No themes to select !"});
}

TEST_F(SelectTheme, OkTakesTheFirstThemeWhenNoneWasChosenBefore) {
    std::string chosen;
    // The script presses OK without selecting anything, so "A" can only come from the selection
    // made at the start.
    uiQueueAnswer(0, "press 1");
    EXPECT_EQ(mapSelectTheme("Select Theme", "A;B;", 0, 0, chosen, false, false), 1);
    EXPECT_EQ(chosen, "A");
}

TEST_F(SelectTheme, TheDatabaseFindsAThemeByItsExactName) {
    const CVLDatabase& database = *mapGetDatabase();
    // The pointer is checked with ASSERT because the next line uses it. The name must match in
    // case here, unlike the stored start of a name in the chooser.
    ASSERT_NE(database.GetThemeByName("Roads"), nullptr);
    EXPECT_EQ(ThemeStandIns::Of(database.GetThemeByName("Roads"))->name, "Roads");
    EXPECT_EQ(database.GetThemeByName("roads"), nullptr);
    EXPECT_EQ(database.GetThemeByName("Rivers"), nullptr);
}

}  // namespace

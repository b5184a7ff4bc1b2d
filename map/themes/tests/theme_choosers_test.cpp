// The choosers over real themes: the point, line and region themes of a
// project filtered by each mask and handed back with their tables, and the
// fields a theme's browsers show chosen and kept in its marked-fields file.

#include <gtest/gtest.h>

#include "map/database/multi_select_theme_dlg.h"
#include "map/database/select_theme_dlg.h"
#include "map/themes/legend.h"
#include "map/themes/sel_fields_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "theme_database_fixture.h"

namespace {

// Runs the theme and field choosers against an open project holding one point, one line and one
// region theme. SetUp opens the project first, because the themes are added to the list of the
// database it opens. Tests queue dialog answers with uiQueueAnswer before calling DoModal, then
// read the outcome from the dialog, the theme's Wanted flags, the marked-fields file or
// Messages().
class ThemeChoosers : public ThemeDatabaseTest {
protected:
    void SetUp() override {
        ThemeDatabaseTest::SetUp();
        // Zones_Atr is a view while the other two attribute tables are real tables, which gives
        // the table mask something to tell apart.
        OpenProject(CoordTable("Wells_Crd") + CoordTable("Roads_Crd") + CoordTable("Zones_Crd") +
                    "CREATE TABLE Wells_Atr (GG_ID LONG, NAME CHAR(40), DEPTH DOUBLE, Zone CHAR(8));"
                    "CREATE TABLE Roads_Atr (GG_ID LONG, CLASS LONG);"
                    "CREATE VIEW Zones_Atr AS SELECT GG_ID FROM Roads_Atr;");
        CVLDatabase& database = *mapGetDatabase();
        int order = 0;
        for (CTheme* theme : {static_cast<CTheme*>(new CPointTheme("Wells", "Wells_Crd", "Wells_Atr")),
                              static_cast<CTheme*>(new CLineTheme("Roads", "Roads_Crd", "Roads_Atr")),
                              static_cast<CTheme*>(new CRegionTheme("Zones", "Zones_Crd", "Zones_Atr"))}) {
            theme->DrawOrder = ++order;
            database.m_ThemeList->Add(theme);
        }
        // With Roads hidden, a visible-only choice among lines and regions leaves just Zones, and
        // among lines alone leaves nothing.
        Theme("Roads").Legend->Visible = 0;
    }

    static CTheme& Theme(const char* name) {
        // The lookup result is dereferenced at once, so the name must be one that SetUp added.
        return *static_cast<CTheme*>(mapGetDatabase()->GetThemeByName(name));
    }

    // The fields the field chooser of Wells shows selected.
    std::vector<std::string> SelectedFields() {
        std::vector<std::string> selected;
        CSelFieldsDlg dialog(&m_frame, "Wells");
        // The dialog is created without a modal loop, so its list can be read directly and no
        // answer is needed. A failed creation returns an empty list.
        if (!dialog.Create(&m_frame))
            return selected;
        auto* box = static_cast<CListBox*>(dialog.GetDlgItem(CSelFieldsDlg::kFields));
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetSel(i) > 0) {
                std::string name;
                box->GetText(i, name);
                selected.push_back(name);
            }
        dialog.DestroyWindow();
        return selected;
    }
};

// With one theme left by the masks the chooser takes it without asking;
// its tables are the real theme's.
TEST_F(ThemeChoosers, EachMaskLeavesItsThemeWithItsTables) {
    struct Case {
        int kinds;
        int tables;
        bool visibleOnly;
        const char* theme;
        const char* coordinates;
        const char* type;
    };
    // A kind mask of 0 filters no kind out: {0, 2} considers all three themes and keeps Zones for
    // its view. With 2 | 4, table mask 1 drops Zones and leaves Roads, whereas visible-only drops
    // Roads and leaves Zones.
    const Case cases[] = {
        {1, 0, false, "Wells", "Wells_Crd", "TABLE"},     {2, 0, false, "Roads", "Roads_Crd", "TABLE"},
        {4, 0, false, "Zones", "Zones_Crd", "VIEW"},      {0, 2, false, "Zones", "Zones_Crd", "VIEW"},
        {2 | 4, 1, false, "Roads", "Roads_Crd", "TABLE"}, {2 | 4, 0, true, "Zones", "Zones_Crd", "VIEW"},
    };
    for (const Case& c : cases) {
        CSelectThemeDlg dialog(&m_frame);
        dialog.SetThemeKinds(c.kinds);
        dialog.SetTableKinds(c.tables);
        dialog.SetVisibleOnly(c.visibleOnly);
        // No answer is queued in this loop; IDOK comes from the single remaining theme being taken
        // automatically.
        dialog.SetAutoSelectSingle(true);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.theme;
        EXPECT_EQ(dialog.Chosen(), c.theme);
        EXPECT_EQ(dialog.CoordinateTable(), c.coordinates);
        EXPECT_EQ(dialog.AttributeTable(), std::string(c.theme) + "_Atr");
        EXPECT_EQ(dialog.AttributeTableType(), c.type);
    }
    // The starting text shows that a selection that finds nothing leaves the caller's string
    // alone.
    std::string chosen = "kept";
    EXPECT_EQ(mapSelectTheme("Select Theme", "", 2, 0, chosen, true, true), 0) << "the line theme is hidden";
    EXPECT_EQ(chosen, "kept");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No themes to select !"});
}

TEST_F(ThemeChoosers, SeveralThemesAreHandedBackWithTheirTables) {
    CMultiSelectThemeDlg dialog(&m_frame);
    dialog.SetTableKinds(1);
    // Roads is ticked first yet comes back at index 1, after Wells, so the results don't follow
    // the order of ticking. Only two themes are chosen, so index 2 returns 0.
    uiQueueAnswer(IDOK, "check 3031 Roads; check 3031 Wells");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::string name, attributes, coordinates;
    ASSERT_EQ(dialog.GetSelectedTheme(1, name, attributes, coordinates), 1);
    EXPECT_EQ(name + " " + attributes + " " + coordinates, "Roads Roads_Atr Roads_Crd");
    ASSERT_EQ(dialog.GetSelectedTheme(0, name, attributes, coordinates), 1);
    EXPECT_EQ(name + " " + attributes + " " + coordinates, "Wells Wells_Atr Wells_Crd");
    EXPECT_EQ(dialog.GetSelectedTheme(2, name, attributes, coordinates), 0);
}

TEST_F(ThemeChoosers, TheShownFieldsAreChosenAndKept) {
    Theme("Wells").Wanted = {1, 0, 1};  // the last column, not named, is shown
    EXPECT_EQ(SelectedFields(), (std::vector<std::string>{"GG_ID", "DEPTH", "Zone"}));

    CSelFieldsDlg dialog(&m_frame, "Wells");
    // Starting from GG_ID, DEPTH and Zone, these steps leave NAME and DEPTH. Wanted grows from
    // three flags to four, one for each column: 0, 1, 1, 0.
    uiQueueAnswer(IDOK, "uncheck 3116 GG_ID; check 3116 NAME; uncheck 3116 Zone");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Theme("Wells").Wanted, (std::vector<std::uint32_t>{0, 1, 1, 0}));
    EXPECT_EQ(UserText("Wells_Marked.csv"),
              "FieldName,Wanted,WantedDraw,WidthGridPix\n"
              "GG_ID,0,0,0\nNAME,1,0,0\nDEPTH,1,0,0\nZone,0,0,0\n");
    Theme("Wells").ReadSelectedFromDisk(0, 0);
    EXPECT_EQ(SelectedFields(), (std::vector<std::string>{"NAME", "DEPTH"}));
}

TEST_F(ThemeChoosers, NoFieldSelectedIsRefusedAndChangesNothing) {
    CSelFieldsDlg dialog(&m_frame, "Wells");
    // Wanted is empty here, so all four fields start selected and each has to be unchecked. The
    // answers are used in order: this one presses the button with nothing selected, the next
    // closes the message, and the last cancels the dialog, which is still open after the refusal.
    uiQueueAnswer(0, "uncheck 3116 GG_ID; uncheck 3116 NAME; uncheck 3116 DEPTH; uncheck 3116 Zone; press 1");
    uiQueueAnswer(IDOK);  // the message
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select at least one field"});
    // The flags stay empty and no file appears, so the refused press stored nothing in memory or
    // on disk.
    EXPECT_TRUE(Theme("Wells").Wanted.empty());
    EXPECT_FALSE(std::filesystem::exists(UserFile("Wells_Marked.csv")));
}

TEST_F(ThemeChoosers, TheFieldChooserOfAMissingThemeEndsAsCancelled) {
    for (const char* theme : {"Rivers", ""}) {
        CSelFieldsDlg dialog(&m_frame, theme);
        // The queued IDOK doesn't become the result: an unknown name and an empty one both end in
        // IDCANCEL.
        uiQueueAnswer(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << theme;
    }
}

}  // namespace

// The chooser of another project's themes over a real Themes table: the
// rows it lists, the names it hands back, and OK with nothing chosen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/database/recordset_theme_list.h"
#include "map/exchange/sel_ext_themes_dlg.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/controls.h"
#include "project_import_fixture.h"
#include "tip_asked.h"

namespace {

// Runs the theme chooser over a recordset opened on a second project's database, built afresh from
// the SQL each test passes. Tests call OpenThemes first, then construct the dialog on the open
// recordset. One test creates the dialog modeless to look at its controls; the others queue their
// answers and run it modally.
class SelExtThemes : public ProjectImportTest {
protected:
    // The other project's Themes rows, open as the import opens them.
    void OpenThemes(const std::string& sql) {
        ASSERT_TRUE(m_other.OpenEx("DRIVER={SQLite3};Database=" + Other(sql)));
        m_themes.Open();
    }
    std::vector<std::string> Listed(CSelExtThemesDlg& dialog) {
        auto* box = static_cast<CListBox*>(dialog.GetDlgItem(CSelExtThemesDlg::kThemes));
        // Sized before the loop because GetText writes each name into its place.
        std::vector<std::string> names(static_cast<std::size_t>(box->GetCount()));
        for (int i = 0; i < box->GetCount(); ++i)
            box->GetText(i, names[static_cast<std::size_t>(i)]);
        return names;
    }
    void TearDown() override {
        // The recordset closes before the database it reads through, and both before the base
        // fixture cleans up.
        m_themes.Close();
        m_other.Close();
        ProjectImportTest::TearDown();
    }

    CDatabase m_other;
    // Declared after m_other, whose address it takes, so it is also destroyed first.
    CVLTableThemeList m_themes{&m_other};
};

TEST_F(SelExtThemes, ListsEveryRowInRecordOrderWithoutTrailingBlanks) {
    // The names are out of alphabetical order, so a sorting list box would fail here. Leading
    // blanks are kept; only the trailing ones go.
    OpenThemes(ThemeRowOf("Zones", 2, "Z_Crd", "Z_Atr", "GG_ID") +
               ThemeRowOf("  Old roads   ", 1, "R", "A", "ID") + ThemeRowOf("Alpha", 0, "P", "Q", "ID"));
    m_themes.MoveLast();  // listed from the first row wherever the set stands
    CSelExtThemesDlg dialog(&m_themes, &m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Zones", "  Old roads", "Alpha"}));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Select Themes to Import");
    EXPECT_EQ(TipAsked(dialog, CSelExtThemesDlg::kThemes),
              "Select the themes to be imported (Use shift- and control-click for multiple selections)");
    dialog.DestroyWindow();
}

TEST_F(SelExtThemes, TheChosenNamesComeInListOrder) {
    OpenThemes(ThemeRowOf("Zones", 2, "Z_Crd", "Z_Atr", "GG_ID") + ThemeRowOf("Roads", 1, "R", "A", "ID") +
               ThemeRowOf("Alpha", 0, "P", "Q", "ID"));
    CSelExtThemesDlg dialog(&m_themes, &m_frame);
    // Queued before DoModal, which does not return until the dialog ends. Alpha is checked before
    // Zones and Roads is taken back, so the expected Zones, Alpha can come only from list order.
    uiQueueAnswer(IDOK, "check 3031 Alpha; check 3031 Roads; check 3031 Zones; uncheck 3031 Roads");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_names, (std::vector<std::string>{"Zones", "Alpha"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SelExtThemes, OkWithNothingChosenSaysSoAndStaysOpen) {
    OpenThemes(ThemeRowOf("Zones", 2, "Z_Crd", "Z_Atr", "GG_ID"));
    CSelExtThemesDlg dialog(&m_themes, &m_frame);
    // Answers are used in the order queued: OK with nothing chosen, then the message that raises,
    // then the same dialog again, still open, with a theme checked. One DoModal call uses all
    // three.
    uiQueueAnswer(IDOK, "uncheck 3031 Zones");
    uiQueueAnswer(IDOK);  // the message
    uiQueueAnswer(IDOK, "check 3031 Zones");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select at least one theme"});
    EXPECT_EQ(dialog.m_names, std::vector<std::string>{"Zones"});
}

TEST_F(SelExtThemes, AnEmptyListEndsAsCancelledAtOnce) {
    OpenThemes("");
    CSelExtThemesDlg dialog(&m_themes, &m_frame);
    // No answer is queued: with no rows the dialog ends by itself, without a message.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(dialog.m_names.empty());
}

}  // namespace

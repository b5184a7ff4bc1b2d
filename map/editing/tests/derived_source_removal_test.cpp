// A theme made by a query stays loaded when the theme it was made from is
// removed: its views no longer resolve. The record windows over it say so or
// stay empty instead of failing out of the command.

#include <gtest/gtest.h>

#include <string>

#include "derived_theme_fixture.h"
#include "map/editing/qbe_dlg.h"
#include "map/records/map_query_commands.h"
#include "map/records/theme_browser.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "map/shell/map_theme_commands.h"
#include "map/themes/theme.h"

namespace {

class DerivedSourceRemoval : public DerivedThemeTest {
protected:
    void SetUp() override {
        DerivedThemeTest::SetUp();
        OpenQueryProject();
        uiQueueAnswer(IDOK, "select 3042 Parcels; type 3043 High; paste 3050 [ROAD NAME] = 'High Street'");
        mapQuery();
        ASSERT_NE(mapGetDatabase()->GetThemeByName("High"), nullptr);
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, "check 3031 Parcels; press 1");
        uiQueueAnswer(IDYES);
        mapRemoveTheme();
        ASSERT_EQ(ProjectSqlite("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Parcels%';"), "0\n");
        ASSERT_NE(mapGetDatabase()->GetThemeByName("High"), nullptr);
        uiClearAnswers();
    }
    void TearDown() override {
        mapCloseQBEDlg();
        mapCloseThemeGridDlg();
        DerivedThemeTest::TearDown();
    }
};

TEST_F(DerivedSourceRemoval, TheBrowserSaysItsTableCannotBeOpened) {
    EXPECT_NO_THROW(mapShowThemeGridDlg("High"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to open table HighAt for theme High"}));
}

TEST_F(DerivedSourceRemoval, QueryByExampleShowsAnEmptyForm) {
    EXPECT_NO_THROW(mapShowQBEDlg("High"));
    auto* form = static_cast<CQBEDlg*>(mapRecordWindows().queryByExample.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RecordSet(), nullptr);
    // Its moves and query have nothing to work on.
    EXPECT_NO_THROW(form->SendMessage(WM_COMMAND, CQBEDlg::kRecordNext, 0));
}

// The way out: the derived theme itself is removed with its views.
TEST_F(DerivedSourceRemoval, TheDerivedThemeIsRemovedWithItsViews) {
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "check 3031 High; press 1");
    uiQueueAnswer(IDYES);
    EXPECT_NO_THROW(mapRemoveTheme());
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("High"), nullptr);
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE name LIKE 'High%';"), "");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM Themes WHERE Name = 'High';"), "0\n");
    EXPECT_EQ(ProjectSqlite("SELECT count(*) FROM SQLList;"), "0\n");
}

}  // namespace

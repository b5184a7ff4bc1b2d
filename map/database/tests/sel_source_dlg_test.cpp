// Choosing the data source of a project among the machine's, or typing a
// new one.

#include <gtest/gtest.h>

#include "map/database/sel_source_dlg.h"
#include "map/database/vl_database.h"
#include "map_database_fixture.h"
#include "platform/ui/controls.h"

namespace {

// Two sources are known to each test before it starts. A test that needs more adds them before it
// creates the dialog.
class SelectSource : public MapDatabaseTest {
protected:
    void SetUp() override {
        MapDatabaseTest::SetUp();
        AddSource("MyProj", "my.sqlite");
        AddSource("Other", "other.sqlite");
    }

    // SelectSource with the script; its result.
    int Select(const std::string& script, int button = IDOK) {
        // The answer is queued first because SelectSource returns only after its dialog has ended.
        uiQueueAnswer(button, script);
        return CVLDatabase::SelectSource("Select ODBC project file", m_chosen, m_new);
    }

    // Neither start value is one the tests expect back, so an output that was never written shows
    // up, also after Cancel, which must clear both.
    std::string m_chosen = "left over";
    int m_new = 7;
};

struct SourceCase {
    const char* script;
    const char* chosen;
    int isNew;
};

TEST_F(SelectSource, HandsBackTheListedOrTypedNameAndWhetherItIsNew) {
    // What is typed counts over what was selected before it, as the last case shows. A listed name
    // typed in another case is handed back as typed: "myproj", not "MyProj".
    const SourceCase cases[] = {
        {"select 3085 Other", "Other", 0},
        {"type 3085 myproj", "myproj", 0},  // a listed name in another case is not new
        {"type 3085 Rivers", "Rivers", 1},
        {"select 3085 MyProj; type 3085 Fresh", "Fresh", 1},
    };
    for (const SourceCase& c : cases) {
        EXPECT_EQ(Select(c.script), 1) << c.script;
        EXPECT_EQ(m_chosen, c.chosen) << c.script;
        EXPECT_EQ(m_new, c.isNew) << c.script;
    }
}

// Sorted as the user reads them, case aside.
TEST_F(SelectSource, ListsTheMachinesSourcesSortedUnderTheCallersCaption) {
    // Added last but listed first. Sorting by character codes would put "alpha" behind "MyProj"
    // and "Other", since capitals come before small letters.
    AddSource("alpha", "alpha.sqlite");
    CSelSourceDlg dialog(&m_frame);
    dialog.m_caption = "Pick one";
    ASSERT_TRUE(dialog.Create(&m_frame));
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CSelSourceDlg::kSources));
    std::vector<std::string> listed(static_cast<std::size_t>(combo->GetCount()));
    for (int i = 0; i < combo->GetCount(); ++i)
        combo->GetLBText(i, listed[static_cast<std::size_t>(i)]);
    EXPECT_EQ(listed, (std::vector<std::string>{"alpha", "MyProj", "Other"}));
    std::string caption;
    // No source is selected at the start, so OK can be pressed with no name given.
    EXPECT_EQ(combo->GetCurSel(), -1);
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Pick one");
    dialog.DestroyWindow();
}

TEST_F(SelectSource, OkWithNoNameKeepsTheDialogOpen) {
    // The first OK finds no name and the dialog stays, so the second answer goes to the same
    // dialog. If the first OK had closed it, "Later" could not have been chosen.
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(0, "type 3085 Later; press 1");
    EXPECT_EQ(CVLDatabase::SelectSource("Select ODBC project file", m_chosen, m_new), 1);
    EXPECT_EQ(m_chosen, "Later");
    EXPECT_EQ(m_new, 1);
}

TEST_F(SelectSource, CancelChoosesNothing) {
    EXPECT_EQ(Select("type 3085 Other", IDCANCEL), 0);
    EXPECT_EQ(m_chosen, "");
    EXPECT_EQ(m_new, 0);
    // The dialog marks a cancelled choice with a text of its own, while SelectSource gives its
    // caller an empty name. Code that uses the dialog directly must look at the result of DoModal.
    CSelSourceDlg dialog(&m_frame);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_source, "NONE_CHOSEN");
}

}  // namespace

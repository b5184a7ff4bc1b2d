// "Copy to new Theme": the fields offered and picked, the key always along,
// and the names refused before anything is made.

#include <gtest/gtest.h>

#include "map/records/copy_selection_dlg.h"
#include "platform/ui/controls.h"
#include "selection_fixture.h"
#include "tip_asked.h"

namespace {

// Runs the copy dialog on a selection from Parcels and checks what it offers, what it hands back
// and which names it refuses. One test creates it modeless to look into its controls; the others
// go through Run, which gives the dialog its source, queues a scripted answer and starts it
// modally. The results are read from the dialog object after the modal run has ended. SetUp leaves
// some names half taken and hides two of the four fields, and the tests rely on both.
class CopySelectionDialog : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        OpenParcels("GG_ID INTEGER, `NAME` VARCHAR(20), AREA DOUBLE, CODE SMALLINT", "");
        // Roads has only a coordinate table and Rivers only an attribute table, so a check that
        // looked at just one of the two suffixes would let one of these names through.
        ProjectSqlite("CREATE TABLE Roads_Crd (ID INTEGER); CREATE TABLE Rivers_Atr (GG_ID INTEGER);");
        // The sqlite3 program made those tables outside the library, so its list of tables is
        // filled again.
        mapGetDatabase()->FillTablesArray(0);
        // The key is hidden in the browser, and so is AREA.
        Parcels().Wanted = {0, 1, 0, 1};
    }
    INT_PTR Run(CCopySelectionDlg& dialog, int answer, const std::string& script) {
        dialog.SetSource("Parcels", m_records.get());
        // The answer must be queued before DoModal, which does not return until the dialog has
        // been answered. A test may queue answers of its own before calling Run; they are used
        // first.
        uiQueueAnswer(answer, script);
        return dialog.DoModal();
    }
};

TEST_F(CopySelectionDialog, OffersEveryFieldTheShownOnesAndTheKeyPicked) {
    CCopySelectionDlg dialog(&m_frame);
    dialog.SetSource("Parcels", m_records.get());
    // Created modeless, so that the controls can be read directly while the window stands, without
    // a script.
    ASSERT_TRUE(dialog.Create(&m_frame));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Copy to new Theme");
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(CCopySelectionDlg::kFields));
    std::vector<std::string> names;
    std::vector<int> picked;
    for (int i = 0; i < list->GetCount(); ++i) {
        names.emplace_back();
        list->GetText(i, names.back());
        // GetSel gives a negative value on an error, so only a positive one counts as picked.
        picked.push_back(list->GetSel(i) > 0 ? 1 : 0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GG_ID", "NAME", "AREA", "CODE"}));
    // GG_ID is picked although its Wanted flag is 0, because it is the key; AREA, hidden in the
    // same way, is not.
    EXPECT_EQ(picked, (std::vector<int>{1, 1, 0, 1}));
    // Starts with a text of its own, so that a call leaving the string untouched would not pass
    // for an empty edit box.
    std::string name = "kept";
    dialog.GetDlgItem(CCopySelectionDlg::kName)->GetWindowText(name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(dialog.HelpPage(), std::string("Copy_Selected_Dialog.htm"));
    EXPECT_EQ(TipAsked(dialog, CCopySelectionDlg::kFields),
              "Select the fields to be copied to the new theme (Use shift- and control-click for multiple selection)");
    EXPECT_EQ(TipAsked(dialog, CCopySelectionDlg::kName), "Enter the name of the theme to create");
    dialog.DestroyWindow();
}

// The key goes along even when unpicked; flags in field order whatever
// order the fields were clicked in.
TEST_F(CopySelectionDialog, OkNamesTheTablesAndFlagsThePickedFields) {
    CCopySelectionDlg dialog(&m_frame);
    // The picks start as 1, 1, 0, 1. The script takes CODE out, puts AREA in and takes the key
    // out, which leaves NAME and AREA; with the key put back the flags are 1, 1, 1, 0.
    ASSERT_EQ(Run(dialog, IDOK,
                  "type 3123 Northern Parcels; uncheck 3116 CODE; check 3116 AREA; uncheck 3116 GG_ID"),
              IDOK);
    EXPECT_EQ(dialog.NewThemeName(), "Northern Parcels");
    EXPECT_EQ(dialog.NewAttributeTable(), "Northern Parcels_Atr");
    EXPECT_EQ(dialog.NewCoordinateTable(), "Northern Parcels_Crd");
    EXPECT_EQ(dialog.FieldFlags(), (std::vector<std::uint32_t>{1, 1, 1, 0}));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(CopySelectionDialog, RefusalsSayWhyAndKeepTheDialogOpen) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The first case has a free name, so only the fields can be refused. It also unpicks the key:
    // the key that goes along by itself does not count as a picked field.
    const Case cases[] = {
        {"type 3123 New; uncheck 3116 GG_ID; uncheck 3116 NAME; uncheck 3116 CODE",
         "At least one field must be selected"},
        {"type 3123 ", "You must enter a new theme name"},
        {"type 3123 Parcels", "The entered theme name has been used already"},
        {"type 3123 Roads", "The entered theme name has been used already"},   // Roads_Crd exists
        {"type 3123 Rivers", "The entered theme name has been used already"},  // Rivers_Atr exists
        // SQLite's names know no case.
        {"type 3123 PARCELS", "The entered theme name has been used already"},
        {"type 3123 roads", "The entered theme name has been used already"},
        {"type 3123 rIVERS", "The entered theme name has been used already"},
        // Blanks round a theme's name are not kept.
        {"type 3123 Parcels; key 3123 Space", "The entered theme name has been used already"},
        {"type 3123 ; key 3123 Space", "You must enter a new theme name"},
        {"type 3123 O'Brien", "A theme name cannot hold quotes, brackets or control characters"},
        {"type 3123 Lots [new]", "A theme name cannot hold quotes, brackets or control characters"},
        {"type 3123 say \"so\"", "A theme name cannot hold quotes, brackets or control characters"},
        {"type 3123 back`quote", "A theme name cannot hold quotes, brackets or control characters"},
        {"type 3123 tab\there", "A theme name cannot hold quotes, brackets or control characters"},
    };
    // The list of names is taken before the cases and compared after them, so a table left behind
    // by any refusal would show.
    const std::string tables = ProjectSqlite("SELECT name FROM sqlite_master ORDER BY name;");
    for (const Case& c : cases) {
        // Each case starts with no queued answers and no recorded messages, so the single message
        // expected below belongs to this case.
        uiClearAnswers();
        CCopySelectionDlg dialog(&m_frame);
        // Three answers are used in turn. This one fills in the dialog and presses button 1, which
        // is IDOK; the next closes the message box of the refusal; the IDCANCEL queued by Run then
        // ends the dialog. Had the press been accepted, DoModal would have returned IDOK, so
        // IDCANCEL shows that the dialog stayed open.
        uiQueueAnswer(0, std::string(c.script) + "; press 1");
        uiQueueAnswer(IDOK);  // the message
        EXPECT_EQ(Run(dialog, IDCANCEL, ""), IDCANCEL) << c.script;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.script;
        // A refused name must not reach the results, even though the dialog was ended later by
        // Cancel.
        EXPECT_EQ(dialog.NewThemeName(), "") << c.script;
        EXPECT_TRUE(dialog.FieldFlags().empty()) << c.script;
    }
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master ORDER BY name;"), tables);
}

// The load names a theme without the blanks round its row's name: a copy
// named with them was loaded under another name, not found, and said to
// need reindexing.
TEST_F(CopySelectionDialog, BlanksRoundTheNameAreDropped) {
    CCopySelectionDlg dialog(&m_frame);
    // The edit box holds a blank, "Lots" and another blank when OK comes. The table names below
    // must be built from the trimmed name as well, not from the raw text.
    ASSERT_EQ(Run(dialog, IDOK, "type 3123 ; key 3123 Space; paste 3123 Lots; key 3123 Space"), IDOK);
    EXPECT_EQ(dialog.NewThemeName(), "Lots");
    EXPECT_EQ(dialog.NewAttributeTable(), "Lots_Atr");
    EXPECT_EQ(dialog.NewCoordinateTable(), "Lots_Crd");
}

TEST_F(CopySelectionDialog, TheNameTakesAtMostEightyCharacters) {
    CCopySelectionDlg dialog(&m_frame);
    // Ninety characters are typed and eighty remain: the surplus is dropped, and the name is not
    // refused for its length.
    ASSERT_EQ(Run(dialog, IDOK, "type 3123 " + std::string(90, 'n')), IDOK);
    EXPECT_EQ(dialog.NewThemeName(), std::string(80, 'n'));
}

}  // namespace

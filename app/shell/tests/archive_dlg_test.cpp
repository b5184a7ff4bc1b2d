/*
 * Runs the dialog in which the components of a project are ticked for archiving. Six flags passed
 * to the constructor say which components the project has, and those become the lines of the list.
 * A test either creates the window and reads the list directly, or queues an answer whose script
 * works the list and then calls DoModal. The outcome is read by component number once the dialog
 * has closed.
 */
#include "shell/archive_dlg.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

namespace {

using Flags = std::array<bool, CArchiveDlg::kComponents>;

// The flags are positional: 0 Drawing, 1 DTM/Vazuv/Strings, 2 Sewer/Erf Connections, 3 Stormwater,
// 4 Water, 5 Map.
CArchiveDlg MakeDialog(const Flags& present) {
    return CArchiveDlg(present[0], present[1], present[2], present[3], present[4], present[5]);
}

// Goes by component number, not by list line, so a component that is not listed still has its
// place and reads false.
Flags Selections(const CArchiveDlg& dialog) {
    Flags selected{};
    for (int i = 0; i < CArchiveDlg::kComponents; ++i)
        selected[i] = dialog.Selected(i);
    return selected;
}

TEST(ArchiveDialog, ListsTheComponentsTheProjectNamesTickedInTheirOrder) {
    CArchiveDlg dialog = MakeDialog({true, false, true, false, false, true});
    ASSERT_TRUE(dialog.Create());
    auto* list = static_cast<CCheckListBox*>(dialog.GetDlgItem(CArchiveDlg::kList));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i) {
        std::string text;
        list->GetText(i, text);
        items.push_back(text);
        EXPECT_EQ(list->GetCheck(i), BST_CHECKED) << text;
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Drawing", "Sewer/Erf Connections", "Map"}));
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Select items to archive");
    dialog.DestroyWindow();
}

TEST(ArchiveDialog, AProjectNamingNothingIsRefusedWithoutShowingTheList) {
    uiClearAnswers();
    // The empty braces set all six flags to false.
    CArchiveDlg dialog = MakeDialog({});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().kind, "MessageBox");
    EXPECT_EQ(uiModalRecords().front().text, "Project contains nothing to actually archive !");
    EXPECT_FALSE(dialog.AnySelected());
}

TEST(ArchiveDialog, EveryTickTheUserChangesIsTaken) {
    const Flags all{true, true, true, true, true, true};
    struct Case {
        const char* script;
        Flags selected;
    };
    // A script holds steps parted by semicolons, each with an action, the control's number and the
    // text of the line. The expected flags describe the state after the last step: Drawing
    // unticked and ticked again counts as selected. With every line unticked OK still closes the
    // dialog with IDOK.
    const Case cases[] = {
        {"", all},
        // The line's box ticked off while another line is selected.
        {"select 1912 Map; uncheck 1912 Water", {true, true, true, true, false, true}},
        // The box of the selected line itself: the tick the selection alone would lose.
        {"select 1912 Water; uncheck 1912 Water", {true, true, true, true, false, true}},
        {"uncheck 1912 Drawing; uncheck 1912 Stormwater; check 1912 Drawing",
         {true, true, true, false, true, true}},
        {"uncheck 1912 Drawing; uncheck 1912 DTM/Vazuv/Strings; uncheck 1912 Sewer/Erf Connections; "
         "uncheck 1912 Stormwater; uncheck 1912 Water; uncheck 1912 Map",
         {}},
    };
    for (const Case& c : cases) {
        // Clearing before queueing keeps one case's answers and records out of the next.
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        CArchiveDlg dialog = MakeDialog(all);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(Selections(dialog), c.selected) << c.script;
    }
}

TEST(ArchiveDialog, ComponentsTheProjectLacksStayUnselected) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "uncheck 1912 Stormwater");
    CArchiveDlg dialog = MakeDialog({false, true, false, true, false, false});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Selections(dialog), (Flags{false, true, false, false, false, false}));
}

}  // namespace

// A window's children as a dialog's frame walks them: its controls in table
// order, rows held by a laid-out group box among them, windows made in it after.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/child_windows.h"
#include "platform/ui/dialog.h"
#include "platform/ui/status_bar.h"

namespace child_windows_test {

const DlgTemplate kGrouped{
    9101,
    "Grouped",
    {{11, DlgKind::GroupBox, "Where", "place"},
     {12, DlgKind::Static, "Name", "place"},
     {13, DlgKind::Edit, "", "place"},
     {IDOK, DlgKind::DefPushButton, "OK"}},
};

std::vector<int> IdsOf(const std::vector<CWnd*>& windows) {
    std::vector<int> ids;
    for (const CWnd* wnd : windows)
        ids.push_back(wnd->GetDlgCtrlID());
    return ids;
}

TEST(ChildWindows, AreTheDialogsControlsThenTheWindowsMadeInIt) {
    CDialog dialog(kGrouped);
    ASSERT_TRUE(dialog.Create(nullptr));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&dialog));
    const std::vector<CWnd*> children = uiChildWindows(dialog);
    EXPECT_EQ(IdsOf(children), (std::vector<int>{11, 12, 13, IDOK, static_cast<int>(AFX_IDW_STATUS_BAR)}));
    for (const CWnd* child : children)
        EXPECT_EQ(child->GetParent(), &dialog);

    // Another dialog's controls are not its children; a window not made has none.
    CDialog other(kGrouped);
    ASSERT_TRUE(other.Create(nullptr));
    EXPECT_EQ(uiChildWindows(other).size(), 4u);
    CDialog unmade(kGrouped);
    EXPECT_TRUE(uiChildWindows(unmade).empty());
    bar.DestroyWindow();
    dialog.DestroyWindow();
    other.DestroyWindow();
}

}  // namespace child_windows_test

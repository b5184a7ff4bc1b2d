/*
 * Checks a list box whose lines carry check boxes, through a dialog that records what the list
 * tells its parent. Each test creates or runs the dialog, which fills the list in OnInitDialog,
 * and then changes boxes by program calls, mouse, keyboard or a scripted answer. The results are
 * compared as a string of marks and as pairs of notification code and current line. Changes made
 * by the program must stay silent, while those made by a user or a script are reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/check_list_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "window_impl.h"

namespace {

constexpr int kListId = 1912;

const DlgTemplate kChoice{481,
                          "Choose",
                          {
                              {kListId, DlgKind::ListBox, nullptr},
                              {IDOK, DlgKind::DefPushButton, "OK"},
                              {IDCANCEL, DlgKind::PushButton, "Cancel"},
                          }};

// A dialog whose list is a check list, noting the list's notifications.
class ChoiceDialog : public CDialog {
public:
    explicit ChoiceDialog(UINT style = BS_AUTOCHECKBOX) : CDialog(kChoice), m_style(style) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The list must be attached before it is filled. One line goes in before the check style
        // and two after it, so both kinds must end up with boxes; SetCheck(2) needs the third line
        // to exist. The dialog therefore starts as "--x".
        m_list.SubclassDlgItem(kListId, this);
        m_list.AddString("Drawing");
        m_list.SetCheckStyle(m_style);
        m_list.AddString("Water");
        m_list.AddString("Map");
        m_list.SetCheck(2, BST_CHECKED);
        return TRUE;
    }
    // Both records are taken while the notification is being handled, so they show whether the box
    // had already changed when the parent was told. The current line is LB_ERR when there is none.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kListId) {
            heard.emplace_back(HIWORD(wParam), m_list.GetCurSel());
            checksWhenHeard.push_back(Checks());
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    std::string Checks() const {
        std::string marks;
        for (int i = 0; i < m_list.GetCount(); ++i)
            marks += m_list.GetCheck(i) == BST_CHECKED ? 'x' : '-';
        return marks;
    }
    QListWidget* Widget() { return dynamic_cast<QListWidget*>(m_list.Data().widget.data()); }

    CCheckListBox m_list;
    UINT m_style;
    std::vector<std::pair<UINT, int>> heard;  // code, current line
    // Grows together with heard, but the tests that clear heard leave this one alone, so the two
    // line up by index only while nothing has been cleared.
    std::vector<std::string> checksWhenHeard;
};

// Clicks the check box of a line as a person does.
void ClickBox(QListWidget* list, int row) {
    // The style works out where the box is, so the click lands right under any look. Without
    // HasCheckIndicator it would reserve no room for a box. The item's rectangle is in viewport
    // coordinates, hence the click goes to the viewport and not to the list.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

TEST(CheckListBox, LinesMadeBeforeAndAfterTheStyleHaveBoxesTheProgramSetsQuietly) {
    ChoiceDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.m_list.GetCheckStyle(), BS_AUTOCHECKBOX);
    EXPECT_EQ(dialog.Checks(), "--x");
    dialog.m_list.SetCheck(0, BST_CHECKED);
    dialog.m_list.SetCheck(2, BST_UNCHECKED);
    EXPECT_EQ(dialog.Checks(), "x--");
    EXPECT_EQ(dialog.m_list.GetCheck(3), LB_ERR);
    EXPECT_EQ(dialog.m_list.GetCheck(-1), LB_ERR);
    dialog.m_list.SetCheck(7, BST_CHECKED);  // no such line: nothing happens
    EXPECT_TRUE(dialog.heard.empty()) << "the program's changes are not the user's";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dialog.Widget()->item(i)->flags() & Qt::ItemIsUserCheckable) << i;
    dialog.DestroyWindow();
}

TEST(CheckListBox, AClickOnABoxTogglesItAndTellsTheParentWithoutChangingTheCurrentLine) {
    ChoiceDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    QListWidget* list = dialog.Widget();

    ClickBox(list, 1);
    EXPECT_EQ(dialog.Checks(), "-xx");
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, int>>{{CLBN_CHKCHANGE, LB_ERR}}));

    dialog.heard.clear();
    dialog.m_list.SetCurSel(2);
    ClickBox(list, 0);
    ClickBox(list, 2);
    EXPECT_EQ(dialog.Checks(), "xx-");
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, int>>{{CLBN_CHKCHANGE, 2}, {CLBN_CHKCHANGE, 2}}));

    dialog.heard.clear();
    QTest::keyClick(list, Qt::Key_Space);  // Space toggles the current line
    EXPECT_EQ(dialog.Checks(), "xxx");
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, int>>{{CLBN_CHKCHANGE, 2}}));
    dialog.DestroyWindow();
}

TEST(CheckListBox, PlainCheckBoxesAreTheProgramsToChange) {
    ChoiceDialog dialog(BS_CHECKBOX);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ClickBox(dialog.Widget(), 0);
    EXPECT_EQ(dialog.Checks(), "--x");
    // Other notifications may come with the click; only a report of a changed check is ruled out.
    for (const auto& [code, line] : dialog.heard)
        EXPECT_NE(code, CLBN_CHKCHANGE);
    dialog.DestroyWindow();
}

TEST(CheckListBox, AScriptClicksTheBoxesThatMustChange) {
    uiClearAnswers();
    // "check Map" finds the box checked already: no click.
    uiQueueAnswer(IDOK, "select 1912 Water; check 1912 Water; uncheck 1912 Drawing; check 1912 Map");
    ChoiceDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, int>>{{LBN_SELCHANGE, 1}, {CLBN_CHKCHANGE, 1}}));
    EXPECT_EQ(dialog.checksWhenHeard.back(), "-xx");

    uiQueueAnswer(IDOK, "check 1912 Drawing");
    ChoiceDialog second;
    EXPECT_EQ(second.DoModal(), IDOK);
    // A check step without a select step before it leaves the list without a current line.
    EXPECT_EQ(second.heard, (std::vector<std::pair<UINT, int>>{{CLBN_CHKCHANGE, LB_ERR}}));
    EXPECT_EQ(second.checksWhenHeard.back(), "x-x");
}

}  // namespace

/*
 * Clicks the headings of a list view inside a dialog and checks what the parent is told. The
 * dialog attaches its list control to the template's item, adds columns and a row, and collects
 * each column-click notification that reaches its OnNotify. The test finds the headings through
 * the Qt widget, turns their positions into the list's coordinates and clicks there. A click on a
 * row must add nothing.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

constexpr int kColumnsList = 2029;

const DlgTemplate kColumnsDialog{451,
                                 "Columns",
                                 {{kColumnsList, DlgKind::ListView, nullptr, nullptr, 4, 4, 300, 120},
                                  {IDOK, DlgKind::DefPushButton, "OK"}}};

// Notes the headings clicked, as a wizard's page assigning fields to columns does.
class ColumnsDialog : public CDialog {
public:
    ColumnsDialog() : CDialog(kColumnsDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        list.SubclassDlgItem(kColumnsList, this);
        for (int column = 0; column < 3; ++column)
            list.InsertColumn(column, "Column", LVCFMT_LEFT, 80);
        list.InsertItem(0, "a");
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* note = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The sender's id is checked with the code, so another control's notification cannot be
        // counted.
        if (note->hdr.code == LVN_COLUMNCLICK && note->hdr.idFrom == kColumnsList)
            clicked.push_back({note->iItem, note->iSubItem});
        return CDialog::OnNotify(wParam, lParam, result);
    }
    CListCtrl list;
    std::vector<std::pair<int, int>> clicked;
};

TEST(ListViewHeading, AClickOnAHeadingTellsTheParentItsColumn) {
    uiClearAnswers();
    ColumnsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* view = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(kColumnsList)->Data().widget.data());
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    // Going from right to left makes a fixed or counted-up column number fail.
    for (int column : {2, 0}) {
        const QPoint inside(header->sectionViewportPosition(column) + 10, header->height() / 2);
        const QPoint at = header->mapTo(view, inside);
        uiClick(&dialog.list, POINT{at.x(), at.y()});
    }
    // A click on a row is no heading's.
    const QRect row = view->visualItemRect(view->topLevelItem(0));
    const QPoint onRow = view->viewport()->mapTo(view, row.center());
    uiClick(&dialog.list, POINT{onRow.x(), onRow.y()});
    // The item is -1 because a heading belongs to no row; the column travels in the subitem.
    EXPECT_EQ(dialog.clicked, (std::vector<std::pair<int, int>>{{-1, 2}, {-1, 0}}));
    dialog.DestroyWindow();
}

}  // namespace

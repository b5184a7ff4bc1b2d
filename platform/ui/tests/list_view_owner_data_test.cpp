// A list view with owner data: rows without texts of their own, each cell's
// text asked of the parent as it is shown or read.

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_pixels.h"
#include "window_impl.h"

namespace {

// Only this list carries LVS_OWNERDATA in the template; the plain one beside it shows how a list
// with rows of its own answers the same calls.
constexpr int kRowsList = 2040;
constexpr int kPlainList = 2041;

const DlgTemplate kRowsDialog{452,
                              "Rows",
                              {{kRowsList, DlgKind::ListView, nullptr, nullptr, 4, 4, 200, 80, LVS_OWNERDATA},
                               {kPlainList, DlgKind::ListView, nullptr, nullptr, 4, 90, 200, 40},
                               {IDOK, DlgKind::DefPushButton, "OK"}}};

// Gives "r<row>c<column>" for every cell and notes the cells asked for;
// ownText points the record at its own text instead of copying it.
class RowsDialog : public CDialog {
public:
    RowsDialog() : CDialog(kRowsDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        rows.SubclassDlgItem(kRowsList, this);
        plain.SubclassDlgItem(kPlainList, this);
        for (int column = 0; column < 3; ++column)
            rows.InsertColumn(column, "Column", LVCFMT_LEFT, 60);
        return TRUE;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if (info->hdr.code == LVN_GETDISPINFO && info->hdr.idFrom == kRowsList) {
            // A set, as a cell may be asked for more than once and only whether it was asked
            // matters.
            asked.insert({info->item.iItem, info->item.iSubItem});
            m_text = "r" + std::to_string(info->item.iItem) + "c" + std::to_string(info->item.iSubItem);
            // The record then points into m_text, a member, because a local string would be gone
            // before the list reads it. The text holds until the next cell is asked for.
            if (ownText)
                info->item.pszText = m_text.data();
            else if (info->item.mask & LVIF_TEXT)
                std::snprintf(info->item.pszText, info->item.cchTextMax, "%s", m_text.c_str());
            return TRUE;
        }
        return CDialog::OnNotify(wParam, lParam, result);
    }
    CListCtrl rows;
    CListCtrl plain;
    std::set<std::pair<int, int>> asked;
    bool ownText = false;

private:
    std::string m_text;
};

// The columns are added as Create runs OnInitDialog, so each test starts with three columns and no
// rows.
struct ListViewOwnerData : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }
    void TearDown() override { dialog.DestroyWindow(); }
    RowsDialog dialog;
};

TEST_F(ListViewOwnerData, TextsComeFromTheParentForTheRowsShownOnly) {
    ASSERT_TRUE(dialog.rows.SetItemCount(100000));
    EXPECT_EQ(dialog.rows.GetItemCount(), 100000);
    dialog.ShowWindow(SW_SHOW);
    // What was asked while showing is dropped, so the checks see the cells asked for by the
    // painting below alone.
    dialog.asked.clear();
    CBitmap shown;
    uiCopyWindowPixels(dialog.rows, shown);  // paints what the list shows
    ASSERT_FALSE(dialog.asked.empty());
    EXPECT_TRUE(dialog.asked.count({0, 0}) && dialog.asked.count({0, 2}));
    int lastRow = 0;
    // Finds the lowest row asked for; a list that fetched every text would bring it to 99999.
    for (const auto& cell : dialog.asked)
        lastRow = std::max(lastRow, cell.first);
    EXPECT_LT(lastRow, 50);  // 80 dialog units hold a few rows, not the hundred thousand

    dialog.rows.EnsureVisible(99999, FALSE);
    // Cleared after the scroll, so the first row could be noted only if the painting still asked
    // for it.
    dialog.asked.clear();
    CBitmap scrolled;
    uiCopyWindowPixels(dialog.rows, scrolled);
    EXPECT_TRUE(dialog.asked.count({99999, 1}));
    EXPECT_FALSE(dialog.asked.count({0, 0}));
}

TEST_F(ListViewOwnerData, ItemTextIsTheParentsCopiedOrPointedAt) {
    ASSERT_TRUE(dialog.rows.SetItemCount(5));
    EXPECT_EQ(dialog.rows.GetItemText(4, 2), "r4c2");
    dialog.ownText = true;
    EXPECT_EQ(dialog.rows.GetItemText(3, 1), "r3c1");
    // Five rows are numbered 0 to 4, so row 5 is the first one outside.
    EXPECT_EQ(dialog.rows.GetItemText(5, 0), "");  // beyond the rows: nothing asked
    EXPECT_FALSE(dialog.asked.count({5, 0}));
}

TEST_F(ListViewOwnerData, TheCountGrowsAndShrinksAndOnlyOwnerDataListsTakeIt) {
    ASSERT_TRUE(dialog.rows.SetItemCount(25));
    ASSERT_TRUE(dialog.rows.SetItemCount(3));
    EXPECT_EQ(dialog.rows.GetItemCount(), 3);
    // Row 2 is the last one left after shrinking from 25 to 3, and its text must still come from
    // the parent.
    EXPECT_EQ(dialog.rows.GetItemText(2, 0), "r2c0");
    ASSERT_TRUE(dialog.rows.SetItemCount(0));
    EXPECT_EQ(dialog.rows.GetItemCount(), 0);
    // A negative count is refused, unlike 0, which empties the list.
    EXPECT_FALSE(dialog.rows.SetItemCount(-1));
    // Starts the record afresh, so that the last check speaks of the plain list's calls alone.
    dialog.asked.clear();

    EXPECT_FALSE(dialog.plain.SetItemCount(4));
    dialog.plain.InsertColumn(0, "Column");
    dialog.plain.InsertItem(0, "own");
    EXPECT_EQ(dialog.plain.GetItemText(0, 0), "own");
    EXPECT_TRUE(dialog.asked.empty());
}

}  // namespace

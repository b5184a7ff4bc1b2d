#include "core/fixed_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/property_sheet.h"

namespace {

constexpr int kList = 2001;

const DlgTemplate kPage{
    0,
    "Columns",
    {{kList, DlgKind::ListBox, "", nullptr, 7, 7, 200, 80, LBS_OWNERDRAWFIXED}},
};

// The list's owner two levels up: a sheet holding the page the list is on.
class ColumnsSheet : public CPropertySheet, public tFixedListOwner {
public:
    ColumnsSheet() : CPropertySheet("Columns") { AddPage(&m_page); }
    std::string FixedListText(int item) override { return "line " + std::to_string(item); }
    bool AddColumnBoundary(int position) override {
        if (std::find(m_boundaries.begin(), m_boundaries.end(), position) != m_boundaries.end())
            return false;
        m_boundaries.push_back(position);
        return true;
    }
    bool RemoveColumnBoundary(int position) override {
        const auto found = std::find(m_boundaries.begin(), m_boundaries.end(), position);
        if (found == m_boundaries.end())
            return false;
        m_boundaries.erase(found);
        return true;
    }
    const std::vector<int>& ColumnBoundaries() const override { return m_boundaries; }
    CPropertyPage& Page() { return m_page; }

private:
    CPropertyPage m_page{kPage};
    std::vector<int> m_boundaries;
};

}  // namespace

TEST(FixedList, ClicksMarkAndClearColumnBoundaries) {
    ColumnsSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CFixedList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &sheet.Page()));
    const int width = list.GetCharWidth();
    ASSERT_GT(width, 0);
    EXPECT_EQ(list.PositionAt(width * 3), 3);
    EXPECT_EQ(list.PositionAt(width * 3 - width / 2), 3);  // half a character rounds to the next
    // Left of the first character's middle is position 0, which is never a boundary.
    list.OnLButtonDown(0, CPoint(width / 2 - 1, 5));
    EXPECT_TRUE(sheet.ColumnBoundaries().empty());
    list.OnLButtonDown(0, CPoint(width * 5, 5));
    list.OnLButtonDown(0, CPoint(width * 9, 5));
    EXPECT_EQ(sheet.ColumnBoundaries(), (std::vector<int>{5, 9}));
    list.OnRButtonDown(0, CPoint(width * 5, 5));
    EXPECT_EQ(sheet.ColumnBoundaries(), (std::vector<int>{9}));
    sheet.DestroyWindow();
}

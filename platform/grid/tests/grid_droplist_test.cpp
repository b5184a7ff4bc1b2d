// Drop lists and edits that are refused.

#include "grid_fixture.h"

namespace {

// A grid that, like the suite's tables, tries an edit on every click's release.
class EditOnRelease : public ProbeGrid {
public:
    void OnLClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override {
        ProbeGrid::OnLClicked(col, row, updn, rect, point, processed);
        if (!updn)
            refused = StartEdit() == UG_ERROR;
    }
    bool refused = false;
};

TEST_F(GridTest, ARefusedEditLeavesAnOpenDropListOpen) {
    EditOnRelease other;
    ASSERT_TRUE(other.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 400}, &frame, 78));
    CUGCell cell;
    other.GetColDefault(1, &cell);
    cell.SetCellType(UGCT_DROPLIST);
    cell.SetLabelText("Concrete\nClay\n");
    cell.SetReadOnly(TRUE);
    other.SetColDefault(1, &cell);
    ugClick(other, 1, 2);
    ugClickButton(other, 1, 2);
    EXPECT_TRUE(other.refused);
    EXPECT_TRUE(ugIsDropListOpen(other));
    ugPressKey(other, VK_RETURN);
    EXPECT_STREQ(other.QuickGetText(1, 2), "Concrete");
}

}  // namespace

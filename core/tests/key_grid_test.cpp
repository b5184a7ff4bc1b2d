/*
 * Checks that a key grid keeps its size and that enlarging its window widens only the columns from
 * a given first one on. The template parameter carries that column into the constructor, so each
 * alias gets its own fixture type: 0 widens all four, 3 the last alone.
 */
#include "core/key_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "grid_window_fixture.h"

namespace {

// A key grid of 65 rows and 4 columns in a bar-like window.
template <int kFirstStretched>
class StretchedKey : public CKeyGrid {
public:
    StretchedKey() : CKeyGrid(65, 4, kFirstStretched) {}
};

template <class Key>
class KeyGridTest : public GridWindowTestOf<Key> {
protected:
    std::vector<int> Widths() {
        std::vector<int> widths;
        for (int col = 0; col < 4; ++col)
            widths.push_back(this->grid.GetColWidth(col));
        return widths;
    }
    void Define() {
        // SetColumn counts columns from 1, GetColWidth from 0.
        for (int col = 1; col <= 4; ++col)
            this->grid.SetColumn(col, GRIDCOL_TEXT, 6, "Key");
    }
};

using KeyGridAll = KeyGridTest<StretchedKey<0>>;
using KeyGridLast = KeyGridTest<StretchedKey<3>>;

TEST_F(KeyGridAll, SetUpGivesTheKeysSizeWithoutASideHeading) {
    EXPECT_EQ(grid.GetMaxRow(), 65);
    EXPECT_EQ(grid.GetMaxCol(), 4);
    EXPECT_EQ(grid.GetSH_Width(), 0);
    // The grid window's set-up ran first: multi-line headings.
    CUGCell heading;
    // Row -1 is the heading row.
    grid.GetCell(3, -1, &heading);
    EXPECT_TRUE(heading.GetMultiLine());
}

TEST_F(KeyGridAll, ResizingFitsEveryColumnFromTheFirstStretchedOne) {
    Define();
    const std::vector<int> before = Widths();
    grid.MoveWindow(0, 0, 500, 300);
    // Runs the waiting messages before the widths are measured again.
    PeekAndPump();
    const std::vector<int> after = Widths();
    for (int col = 0; col < 4; ++col)
        EXPECT_GT(after[col], before[col]) << col;
}

TEST_F(KeyGridLast, ResizingFitsOnlyTheColumnsFromTheFirstStretchedOne) {
    Define();
    const std::vector<int> before = Widths();
    grid.MoveWindow(0, 0, 500, 300);
    PeekAndPump();
    const std::vector<int> after = Widths();
    // Exact equality: a column before the first stretched one must not change by a single pixel.
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 3),
              std::vector<int>(before.begin(), before.begin() + 3));
    EXPECT_GT(after[3], before[3]);
}

}  // namespace

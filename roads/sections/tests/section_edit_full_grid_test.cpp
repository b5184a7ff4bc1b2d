// The section table editor's grid holds 200 rows, and a section holds 200
// points: a full grid is stored whole whatever order its rows were typed
// in, each point at its place by offset.

#include <gtest/gtest.h>

#include <string>

#include "section_edit_fixture.h"

class SectionEditFullGrid : public tSectionEditTest {};

TEST_F(SectionEditFullGrid, TwoHundredRowsOutOfOrderAreAllStoredInOffsetOrder) {
    const XSECTION two = tEditSection({{-1, 100, 0, 0}, {1, 100, 0, 0}});
    ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, two, two}}));
    OpenEditor(1);
    CGridWindow& grid = Grid();
    // Falling offsets, so that each row typed goes in front of the ones
    // before it; the last row's level marks it.
    for (long row = 1; row <= 200; ++row) {
        grid.SetTextRC(row, 1, std::to_string(200 - row).c_str());
        grid.SetTextRC(row, 2, row == 200 ? "90.5" : "100");
    }
    grid.SetModifiedFlag(true);
    uiClearAnswers();
    Press(CSectionEditDlg::kSave);
    EXPECT_TRUE(Boxes().empty());

    XSECTION stored{};
    stored.capacity = kSectionCapacity;
    ASSERT_EQ(dbfGrabSect(0, 1, &stored), 1);
    ASSERT_EQ(stored.count, 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_DOUBLE_EQ(stored.points[i].offset, i) << i;
    EXPECT_NEAR(stored.points[0].elevation, 90.5, 1e-5);
    EXPECT_NEAR(stored.points[199].elevation, 100, 1e-5);
}

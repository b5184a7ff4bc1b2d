// The section table editor's grid holds 200 rows, and a section holds 200
// points: a full grid is stored whole whatever order its rows were typed
// in, each point at its place by offset.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/grid_window.h"
#include "section_road_fixture.h"
#include "shell/section_edit_dlg.h"

class SectionEditFullGrid : public tSectionRoadTest {
protected:
    void TearDown() override {
        if (m_edit)
            m_edit->DestroyWindow();
        m_edit.reset();
        tSectionRoadTest::TearDown();
    }
    std::unique_ptr<CSectionEditDlg> m_edit;
};

TEST_F(SectionEditFullGrid, TwoHundredRowsOutOfOrderAreAllStoredInOffsetOrder) {
    XSECTION two{};
    two.capacity = kSectionCapacity;
    two.points[two.count++] = {-1, 100, 0, 0};
    two.points[two.count++] = {1, 100, 0, 0};
    ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, two, two}}));
    roadModules().section.layer = 1;
    ASSERT_EQ(dbfRoadOpen(), 1);
    m_edit = std::make_unique<CSectionEditDlg>(m_frame.get());
    ASSERT_TRUE(m_edit->Create(m_frame.get()));
    CGridWindow& grid = *m_edit->Grid();
    // Falling offsets, so that each row typed goes in front of the ones
    // before it; the last row's level marks it.
    for (long row = 1; row <= 200; ++row) {
        grid.SetTextRC(row, 1, std::to_string(200 - row).c_str());
        grid.SetTextRC(row, 2, row == 200 ? "90.5" : "100");
    }
    grid.SetModifiedFlag(true);
    uiClearAnswers();
    m_edit->SendMessage(WM_COMMAND, MAKELONG(CSectionEditDlg::kSave, BN_CLICKED), 0);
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

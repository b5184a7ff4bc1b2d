#include <string>

#include "database/road/road_state.h"
#include "hor_alignment_fixture.h"

// The alignment outlives its closed sheet while another road function runs:
// it must not be taken for one still being edited.
TEST_F(HorAlignmentTest, ASheetClosedWhileARoadFunctionRunsLeavesNothingToEdit) {
    WriteDesign(1, "[HorizontalAlignment]\nStart,0.000,0.000,0.000,1.000000,2.000000,0,0.000\n");
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment->Sheet(), nullptr);
    ASSERT_EQ(roadHorizontalCanEdit(), 1);
    dbfRoadSetBusyFlag(1);
    uiClearAnswers();
    SendMessage(alignment->Sheet()->GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    dbfRoadSetBusyFlag(0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "A previous function is still in progress");
    ASSERT_EQ(horState().current, alignment);
    EXPECT_EQ(alignment->Sheet(), nullptr);
    EXPECT_EQ(roadHorizontalCanEdit(), 0);
    EXPECT_EQ(horState().fromSheet, 0);

    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(horState().current, nullptr);
}

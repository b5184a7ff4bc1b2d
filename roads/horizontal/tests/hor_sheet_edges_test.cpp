#include <string>

#include "core/defaults.h"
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

// Another road taken while the sheet is open: the old sheet goes with its
// alignment, and the next one is the new road's, from its own design file.
TEST_F(HorAlignmentTest, ARoadChangedWhileTheSheetIsOpenGivesTheNewRoadsSheet) {
    WriteDesign(1, "[HorizontalAlignment]\nOne,0.000,0.000,0.000,1.000000,2.000000,0,0.000\n");
    WriteDesign(2, "[HorizontalAlignment]\nTwo,0.000,0.000,0.000,3.000000,4.000000,0,0.000\n");
    CHorAlignment* first = roadHorizontalAlignment(1);
    ASSERT_NE(first->Sheet(), nullptr);
    const HWND oldSheet = first->Sheet()->GetSafeHwnd();
    ASSERT_EQ(dbfRoadChangeOrExit(), 1);
    PumpMessages();
    EXPECT_EQ(horState().current, nullptr);
    EXPECT_EQ(CWnd::FromHandle(oldSheet), nullptr);

    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    uiClearAnswers();
    coreSetJobDefaultInt("Global", "RoadId", 2);
    CHorAlignment* second = roadHorizontalAlignment(1);
    ASSERT_NE(second->Sheet(), nullptr);
    char title[200] = "";
    second->Sheet()->GetWindowText(title, sizeof title);
    EXPECT_STREQ(title, "Horizontal Alignment - Road2");
    EXPECT_EQ(second->Sheet()->TextRC(1, 1), "Two");
    EXPECT_EQ(second->Sheet()->NumberRC(1, 6), 4);
    coreSetJobDefaultInt("Global", "RoadId", 1);
}

TEST_F(HorAlignmentTest, ASheetNameOutsideASCIIIsCutBetweenCharacters) {
    CHorAlignment* alignment = roadHorizontalAlignment(1);
    ASSERT_NE(alignment->Sheet(), nullptr);
    std::string name;
    for (int i = 0; i < 12; ++i)
        name += "\xC3\x84";  // 24 bytes, one more than a row holds
    alignment->Sheet()->TextRC(1, 1, name.c_str());
    HorPIRow row;
    ASSERT_EQ(alignment->GetPIRow(row, 1), 1);
    EXPECT_EQ(std::string(row.name), name.substr(0, 22));
}

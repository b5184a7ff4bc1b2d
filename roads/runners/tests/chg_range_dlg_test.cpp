// The chainage range dialog through its runner with queued answers: the
// two chainages handed back only on OK, as entered.

#include <string>

#include "asked_tool_tip.h"
#include "runners/index_runners.h"
#include "shell/chg_range_dlg.h"
#include "shell/road_state.h"
#include "vazuv_fixture.h"

class ChgRangeDialog : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        roadState().toolTips = 1;
        uiClearAnswers();
    }
};

TEST_F(ChgRangeDialog, GivesWhatWasEnteredOnlyOnOk) {
    double from = -1, to = -1;
    uiQueueAnswer(IDCANCEL, "type 1744 200; type 1730 400");
    EXPECT_EQ(DisplayChgRangeDlg(&from, &to), 0);
    EXPECT_EQ(from, -1);
    EXPECT_EQ(to, -1);
    // Entered the wrong way round: kept as entered.
    uiQueueAnswer(IDOK, "type 1744 400.25; type 1730 -12.5");
    EXPECT_EQ(DisplayChgRangeDlg(&from, &to), 1);
    EXPECT_DOUBLE_EQ(from, 400.25);
    EXPECT_DOUBLE_EQ(to, -12.5);
    // Out of range: put back into range and shown, the OK refused.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1744 2000000; type 1730 5; press 1");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayChgRangeDlg(&from, &to), 1);
    EXPECT_DOUBLE_EQ(from, 1000000.0);
    EXPECT_DOUBLE_EQ(to, 5.0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
}

TEST_F(ChgRangeDialog, OpensEmptyWithItsTips) {
    CChgRangeDlg dialog(m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    std::string text = "x";
    dialog.GetDlgItemText(CChgRangeDlg::kFrom, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(AskedToolTip(dialog, CChgRangeDlg::kFrom), "Specify the start chainage of the range to be added");
    EXPECT_EQ(AskedToolTip(dialog, CChgRangeDlg::kTo), "Specify the end chainage of the range to be added");
}

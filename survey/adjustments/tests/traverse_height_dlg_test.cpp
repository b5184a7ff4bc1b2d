// "Traverse Heighting" through its runner with queued answers: the points
// handed back in the order typed with their height differences, Delete in
// the middle, the caller's capacity, OK and Delete enabled only while the
// list holds a point, the last point and value kept, and Cancel leaving the
// caller's table and count alone.

#include <array>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/win_app.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/traverse_height_dlg.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

namespace {

using TH = CTraverseHeightDlg;

struct HeightLeg {
    std::string name;
    double difference;
};

std::string AddingLegs(const std::vector<HeightLeg>& legs) {
    std::string script;
    for (const HeightLeg& leg : legs)
        script += "type 1004 " + leg.name + "; type 1072 " + std::to_string(leg.difference) + "; press 1117; ";
    return script;
}

class TraverseHeighting : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        surveyInitHeightingCommand();
    }
    static void ExpectLegs(const TraverseHeightEntry* table, const std::vector<HeightLeg>& legs) {
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_STREQ(table[i + 1].name, legs[i].name.c_str()) << i;
            EXPECT_DOUBLE_EQ(table[i + 1].difference, legs[i].difference) << i;
        }
    }
    std::array<TraverseHeightEntry, 100> m_table{};
};

TEST_F(TraverseHeighting, OkHandsBackTheStartAndThePointsInTheOrderTyped) {
    const std::vector<HeightLeg> legs{{"T7", 1.25}, {"A2!", -0.5}, {"T3", 12.004}, {"T7", -9999.999}};
    uiQueueAnswer(IDOK, "type 1159 BM1; " + AddingLegs(legs));
    EXPECT_EQ(surveyTraverseHeightDialog(m_table), 1);
    EXPECT_STREQ(m_table[0].name, "BM1");
    ExpectLegs(m_table.data(), legs);
    EXPECT_EQ(heightingCommandSettings().legCount, 4);
    EXPECT_EQ(heightingCommandSettings().targetStation, "T7");
    EXPECT_DOUBLE_EQ(heightingCommandSettings().lastValue, -9999.999);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TraverseHeighting, DeletingAMiddlePointShortensTheTraverseInOrder) {
    uiQueueAnswer(IDOK, "type 1159 S; " + AddingLegs({{"P1", 1}, {"P2", 2}, {"P3", 3}}) +
                            "select 1195 P2                   2.000; press 1186");
    EXPECT_EQ(surveyTraverseHeightDialog(m_table), 1);
    ExpectLegs(m_table.data(), {{"P1", 1}, {"P3", 3}});
    EXPECT_EQ(heightingCommandSettings().legCount, 2);
}

TEST_F(TraverseHeighting, TakesNoMorePointsThanTheTableHoldsAfterItsStart) {
    std::array<TraverseHeightEntry, 4> table{};
    uiQueueAnswer(IDOK, "type 1159 S; " + AddingLegs({{"P1", 1}, {"P2", 2}, {"P3", 3}, {"P4", 4}, {"P5", 5}}));
    EXPECT_EQ(surveyTraverseHeightDialog(table), 1);
    ExpectLegs(table.data(), {{"P1", 1}, {"P2", 2}, {"P3", 3}});
    EXPECT_EQ(heightingCommandSettings().legCount, 3);
}

TEST_F(TraverseHeighting, CancelLeavesTheTableAndCountAlone) {
    heightingCommandSettings().legCount = 9;
    m_table[1].difference = 42;
    uiQueueAnswer(IDCANCEL, "type 1159 S; " + AddingLegs({{"P1", 1}}));
    EXPECT_EQ(surveyTraverseHeightDialog(m_table), 0);
    EXPECT_EQ(heightingCommandSettings().legCount, 9);
    EXPECT_STREQ(m_table[0].name, "");
    EXPECT_EQ(m_table[1].difference, 42);
}

TEST_F(TraverseHeighting, AHeightOutOfRangeIsNotListed) {
    uiQueueAnswer(IDOK, "type 1159 S; type 1004 P1; type 1072 10000.5; press 1117; press 1117");
    uiQueueAnswer(IDOK);  // the range message
    EXPECT_EQ(surveyTraverseHeightDialog(m_table), 1);
    // The first Add saw the limit put in; the second took it.
    ExpectLegs(m_table.data(), {{"P1", 10000}});
    EXPECT_EQ(heightingCommandSettings().legCount, 1);
}

TEST_F(TraverseHeighting, OkAndDeleteOnlyWhileAPointIsListed) {
    heightingCommandSettings().baseStation = "BASE";
    heightingCommandSettings().targetStation = "NEXT4";
    heightingCommandSettings().lastValue = 2.5;
    TH dialog(&Frame(), 100);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string text;
    dialog.GetDlgItemText(TH::kStart, text);
    EXPECT_EQ(text, "BASE");
    dialog.GetDlgItemText(TH::kPoint, text);
    EXPECT_EQ(text, "NEXT4");
    dialog.GetDlgItemText(TH::kDifference, text);
    EXPECT_EQ(text, "2.500");
    auto enabled = [&](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    EXPECT_FALSE(enabled(IDOK));
    EXPECT_FALSE(enabled(TH::kDelete));

    dialog.SendMessage(WM_COMMAND, MAKELONG(TH::kAdd, BN_CLICKED), 0);
    PeekAndPump();
    EXPECT_TRUE(enabled(IDOK));
    EXPECT_TRUE(enabled(TH::kDelete));
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(TH::kList));
    ASSERT_EQ(list.GetCount(), 1);
    list.GetText(0, text);
    EXPECT_EQ(text, "NEXT4                2.500");
    // Ready for the next point: its name selected whole in the point box.
    auto* point = static_cast<CEdit*>(dialog.GetDlgItem(TH::kPoint));
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, point->m_hWnd);
    int start = -1;
    int end = -1;
    point->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    // Delete without a line chosen does nothing; with the last line chosen
    // it empties the list and nothing can be accepted again.
    dialog.SendMessage(WM_COMMAND, MAKELONG(TH::kDelete, BN_CLICKED), 0);
    EXPECT_EQ(list.GetCount(), 1);
    list.SetCurSel(0);
    dialog.SendMessage(WM_COMMAND, MAKELONG(TH::kDelete, BN_CLICKED), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(enabled(IDOK));
    EXPECT_FALSE(enabled(TH::kDelete));
    dialog.DestroyWindow();
}

}  // namespace

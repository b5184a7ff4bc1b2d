// "VPI Details", "Curve Fit Details" and "K Curve Details" through their
// runners with queued answers: the point kept consistent with its
// neighbours, the proposed curve, the K label, the fit values stored.

#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_dialog_runners.h"
#include "vertical/vpi_details_dlg.h"
#include "vpi_dialog_fixture.h"

// Both tests and dialogs work on shared state: verticalState() carries the selected row, point and
// grades into a dialog and the accepted point back out, while m_points supplies the neighbours.
// Rows count from 1, so row 2 is m_points[1], the VPI at 100.
class VpiDialogs : public VazuvTest {
protected:
    // The module values, edit state and answer queue are shared between tests, so each test starts
    // by resetting them; a leftover answer would otherwise be given to the next dialog.
    void SetUp() override {
        VazuvTest::SetUp();
        roadModules().vertical = VerticalValues{};
        verticalState() = VerticalEditState{};
        uiClearAnswers();
    }
    // Three VPIs: 3 % up to 100, then 2 % down.
    std::vector<VerticalPoint> m_points{VpiAt(0, 100), VpiAt(100, 103), VpiAt(250, 100)};
};

// The wanted values follow from the neighbours. For "start", 2 % over the 100 to the next VPI at
// 103 puts the start at 101. For "new between", (50, 102) rises 2 over 50 from the start, 4 %, and
// 1 over 50 to the next VPI, 2 %. For "grade lines", 100 + 0.04x = 100 + 0.02(250 - x) gives x =
// 83.333 and level 103.333.
TEST_F(VpiDialogs, ThePointFollowsItsGradesAndNeighbours) {
    const struct {
        const char* name;
        int row;  // -99 a new point
        double chainage, level, back, front;
        const char* script;
        const char* title;
        bool backEnabled, frontEnabled;
        double wantChainage, wantLevel, wantBack, wantFront;
    } cases[] = {
        // The start point's front grade moves only its elevation.
        {"start", 1, 0, 100, 0, 3, "type 1711 2", "Start Point Details", false, true, 0, 101, 0, 2},
        {"end", 3, 250, 100, -2, 0, "type 1710 -1", "End Point Details", true, false, 250, 101.5, -1, 0},
        // Beyond the last VPI: a back grade from it and none in front.
        {"new beyond", -99, 300, 99, 0, 0, "", "New VPI Details", true, false, 300, 99, -2, 0},
        {"new between", -99, 50, 102, 0, 0, "", "New VPI Details", true, true, 50, 102, 4, 2},
        // Equal grades put the point midway between its neighbours.
        {"equal grades", 2, 100, 103, 3, -2, "type 1710 -2", "VPI 1 Details", true, true, 125, 100, -2, -2},
        // A changed grade moves the point to where the grade lines meet.
        {"grade lines", 2, 100, 103, 3, -2, "type 1710 4", "VPI 1 Details", true, true, 250.0 / 3, 103.3333333, 4,
         -2},
        // The shown five decimals typed back leave the full grade.
        {"precision", 2, 100, 103, 3.0000012345, -2, "type 1710 3.00000", "VPI 1 Details", true, true, 100, 103,
         3.0000012345, -2},
    };
    for (const auto& c : cases) {
        VerticalEditState& s = verticalState();
        s.selectedRow = c.row;
        s.currentPoint = {c.chainage, c.level, 0.0};
        s.backGrade = c.back;
        s.frontGrade = c.front;
        VpiShown shown;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(RunRoadDialog<WatchedVpiDlg>(m_points.data(), 3, c.row == -99 ? 0 : 1, shown), IDOK) << c.name;
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_EQ(shown.backEnabled, c.backEnabled) << c.name;
        EXPECT_EQ(shown.frontEnabled, c.frontEnabled) << c.name;
        EXPECT_NEAR(s.currentPoint.chainage, c.wantChainage, 1e-3) << c.name;
        EXPECT_NEAR(s.currentPoint.level, c.wantLevel, 1e-3) << c.name;
        // The tight tolerance matters for "precision": 3.00000 and 3.0000012345 differ by about
        // 1.2e-6, which the 1e-3 used for the point would let through.
        EXPECT_NEAR(shown.back, c.wantBack, 1e-12) << c.name;
        EXPECT_NEAR(shown.front, c.wantFront, 1e-12) << c.name;
    }
}

TEST_F(VpiDialogs, AGradeWhoseLineMissesTheNeighboursIsRefused) {
    VerticalEditState& s = verticalState();
    s.selectedRow = 2;
    s.currentPoint = {100, 103, 0.0};
    s.backGrade = 3;
    s.frontGrade = -2;
    VpiShown shown;
    // -5 % from the start meets -2 % to the end before the start.
    uiQueueAnswer(IDOK, "focus 1710; type 1710 -5");
    // The refusal brings up a message box besides the dialog, so a second answer is queued.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(RunRoadDialog<WatchedVpiDlg>(m_points.data(), 3, 1, shown), IDOK);
    std::vector<std::string> messages;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            messages.push_back(r.text);
    // Comparing the whole list also proves that the message came up just once.
    EXPECT_EQ(messages, std::vector<std::string>{"Invalid Grade"});
    EXPECT_DOUBLE_EQ(shown.back, 3.0);
    EXPECT_DOUBLE_EQ(s.currentPoint.chainage, 100.0);
    EXPECT_DOUBLE_EQ(s.currentPoint.level, 103.0);
}

// K is the curve length over the grade change, here 3 - (-2) = 5 on a crest. With no curve, 33 * 5
// = 165 is proposed, which already exceeds the least length of 140. A typed 200 gives 40, and
// -120.4 gives 120 / 5 = 24, below 33 and so red. An untouched curve shows the K held in the
// state, 0 here.
TEST_F(VpiDialogs, ACurveIsProposedFromTheCriteriaAndItsKShownAgainstTheLeast) {
    VerticalValues& v = roadModules().vertical;
    v.designCriteria = 1;
    v.minKCrest = 33;
    v.minKSag = 25;
    v.minLength = 140;
    const struct {
        double curve;
        const char* script;
        const char* wantCurve;
        const char* wantK;
        bool red;
    } cases[] = {
        {0, "", "165.000", "Current K Value = 33.00000", false},
        {100, "", "100.000", "Current K Value = 0.00000", true},
        {100, "type 1239 200", "200.000", "Current K Value = 40.00000", false},
        // An unsymmetrical curve's length counts whole.
        {100, "type 1239 -120.4", "-120.400", "Current K Value = 24.00000", true},
    };
    for (const auto& c : cases) {
        VerticalEditState& s = verticalState();
        s.selectedRow = 2;
        s.currentPoint = {100, 103, c.curve};
        s.backGrade = 3;
        s.frontGrade = -2;
        s.currentK = 0.0;
        VpiShown shown;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(DisplayVerCurveDetailsDlg(m_points.data(), 3, 1), 1);
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        // The first run stores its accepted point in the same state, so the point is put back;
        // otherwise the case without a curve would start its second run with one.
        s.currentPoint = {100, 103, c.curve};
        ASSERT_EQ(RunRoadDialog<WatchedVpiDlg>(m_points.data(), 3, 1, shown), IDOK);
        EXPECT_EQ(shown.curve, c.wantCurve) << c.script;
        EXPECT_EQ(shown.currentK, c.wantK) << c.curve << " " << c.script;
        EXPECT_EQ(shown.kColour == RGB(255, 0, 0), c.red) << c.curve << " " << c.script;
    }
    // The last case showed a K of 24, yet the state still holds 0: the K worked out while editing
    // is not stored.
    EXPECT_DOUBLE_EQ(verticalState().currentK, 0.0);
    EXPECT_EQ(roadModules().vertical.changed, 1);
}

TEST_F(VpiDialogs, TheFitDialogsStoreTheirValuesOnlyOnOk) {
    // This limit applies to the curve fit dialog, where 60 becomes 50. The K dialog accepts 999
    // despite it and stops at 1000.
    roadModules().vertical.maxRows = 50;
    const struct {
        bool kDialog;
        const char* stored;
        const char* script;
        int answer;
        const char* written;
    } cases[] = {
        {true, "3,0.45678", "type 1081 7; type 1210 12.5", IDOK, "7,12.50000"},
        {true, "3,0.45678", "type 1081 999; type 1210 -4", IDOK, "999,0.00100"},
        {true, "3,0.45678", "type 1081 2000", IDOK, "1000,0.45700"},
        {true, "3,0.45678", "type 1210 900", IDOK, "3,500.00000"},
        {true, "3,0.45678", "type 1210 12.5", IDCANCEL, "3,0.45678"},
        {false, "2,123.456,99", "type 1038 80.25; type 1303 101.5", IDOK, "2,80.250,101.500"},
        // This one stops at the library's VPI limit.
        {false, "2,123.456,99", "type 1081 60", IDOK, "50,123.456,99.000"},
    };
    for (const auto& c : cases) {
        const char* key = c.kDialog ? "KCurve" : "FitCurve";
        coreSetJobDefault("VertCurve", key, c.stored);
        uiClearAnswers();
        // The script belongs to the first answer only. Spare answers that a case does not use are
        // dropped by uiClearAnswers at the next one.
        uiQueueAnswer(c.answer, c.script);
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDOK);  // the range messages, then OK again
        const int accepted = c.kDialog ? DisplayKFitDetailsDlg() : DisplayVerCurveFitDlg();
        EXPECT_EQ(accepted, c.answer == IDOK ? 1 : 0) << c.script;
        char text[64] = {};
        coreGetJobDefault("VertCurve", key, "", text, sizeof text);
        // OK writes the K as the dialog shows it, to three decimals, so an untouched 0.45678
        // becomes 0.45700. The cancelled case keeps all five decimals, which proves that nothing
        // was written.
        EXPECT_STREQ(text, c.written) << c.script;
    }
}

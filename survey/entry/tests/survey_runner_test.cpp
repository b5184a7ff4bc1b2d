// The way every survey dialog is shown: over the main frame, modal, its
// results handed back only after OK.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "database_fixture.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_runner.h"

namespace {

// A survey dialog as runners show them: a value shown from what it was
// given, edited, and read back by the runner's copy-back.
class CRunnerProbeDlg : public CDialog {
public:
    static constexpr int kValue = 1001;
    static constexpr int kProcess = 1002;

    CRunnerProbeDlg(CWnd* parent, double shown) : CDialog(Template(), parent), m_shown(shown) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        parentSeen = GetParent();
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", m_shown);
        SetDlgItemText(kValue, text);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // A dialog that stays open does its work on each press.
        if (LOWORD(wParam) == kProcess) {
            ++processed;
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override {
        std::string text;
        GetDlgItemText(kValue, text);
        m_edited = std::stod(text);
        CDialog::OnOK();
    }
    double Edited() const { return m_edited; }

    static inline CWnd* parentSeen = nullptr;
    static inline int processed = 0;

private:
    static const DlgTemplate& Template() {
        static const DlgTemplate table{2401,
                                       "Runner Probe",
                                       {{kValue, DlgKind::Edit, "", nullptr, 7, 7, 60, 12},
                                        {kProcess, DlgKind::PushButton, "Process", nullptr, 7, 24, 50, 14},
                                        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 44, 50, 14},
                                        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 60, 44, 50, 14}},
                                       120,
                                       64};
        return table;
    }
    double m_shown;
    double m_edited = 0;
};

// A runner on the contract: the caller's value shown, and copied back on OK.
int tProbeRunner(double& value) {
    return RunSurveyDialogCopyBack<CRunnerProbeDlg>(
        [&](const CRunnerProbeDlg& dialog) { value = dialog.Edited(); }, value);
}

class SurveyRunner : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initSurveyAPI(&Frame(), &Cad(), nullptr);
        CRunnerProbeDlg::parentSeen = nullptr;
        CRunnerProbeDlg::processed = 0;
    }
    void TearDown() override {
        initSurveyAPI(nullptr, nullptr, nullptr);
        DatabaseTest::TearDown();
    }
};

TEST_F(SurveyRunner, OkCopiesTheDialogsResultBackAndAnswersOne) {
    double value = 12.5;
    uiQueueAnswer(IDOK, "type 1001 7.25");
    EXPECT_EQ(tProbeRunner(value), 1);
    EXPECT_DOUBLE_EQ(value, 7.25);
    EXPECT_EQ(CRunnerProbeDlg::parentSeen, &Frame());
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Runner Probe");
}

TEST_F(SurveyRunner, CancelLeavesTheCallersValueAsItWasAndAnswersZero) {
    double value = 12.5;
    // What was typed before the Cancel is not the caller's.
    uiQueueAnswer(IDCANCEL, "type 1001 7.25");
    EXPECT_EQ(tProbeRunner(value), 0);
    EXPECT_DOUBLE_EQ(value, 12.5);
}

TEST_F(SurveyRunner, ADialogThatStaysOpenWorksOnEachPressAndEndsWithZero) {
    double value = 3;
    uiQueueAnswer(0, "press 1002; press 1002");
    uiQueueAnswer(IDCANCEL, "press 1002");
    EXPECT_EQ(RunSurveyDialog<CRunnerProbeDlg>(value), 0);
    EXPECT_EQ(CRunnerProbeDlg::processed, 3);
}

}  // namespace

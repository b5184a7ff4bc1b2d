/*
 * Shows a small dialog and a one-page wizard through the runner templates with queued answers, and
 * checks what reaches the module values and the design file. DisplayRangeProbeDlg loads the index
 * range and passes it by reference to the dialog, which fills its edits from it on opening and, on
 * OK, writes it back along with the [Vazuv] Range key. The dialog and the wizard are made and gone
 * inside the runner call, so what they saw on opening is left in static members for the tests to
 * read. An answer has to be queued before the run that uses it.
 */
#include <cstdio>

#include "database/points/database_utilities.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"
#include "vazuv_fixture.h"

// A road dialog as the runners show them: the index module's range shown
// from the module values, taken back and written to the design file on OK.
class CRangeProbeDlg : public CDialog {
public:
    // The queued scripts name these ids as plain numbers ("type 1001 15.5"), so a change here must
    // be made in the scripts too.
    static constexpr int kStart = 1001;
    static constexpr int kStop = 1002;

    // The range is held by reference: OnOK writes straight into the caller's object, which must
    // outlive the dialog.
    CRangeProbeDlg(CWnd* parent, ChainageRange& range) : CDialog(Template(), parent), m_range(range) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        shownParent = GetParent();
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", m_range.start);
        SetDlgItemText(kStart, text);
        shownStart = text;
        std::snprintf(text, sizeof text, "%.3f", m_range.stop);
        SetDlgItemText(kStop, text);
        return TRUE;
    }
    void OnOK() override {
        std::string start;
        std::string stop;
        GetDlgItemText(kStart, start);
        GetDlgItemText(kStop, stop);
        // std::stod throws on text that does not begin with a number, so a script has to leave a
        // number in both edits.
        m_range = {std::stod(start), std::stod(stop)};
        char text[64];
        std::snprintf(text, sizeof text, "%.3f,%.3f", m_range.start, m_range.stop);
        // Stored as start,stop with three decimals, so 15.5 and 250 become "15.500,250.000", the
        // text the next load reads.
        dbfSetRoadDefault("Vazuv", "Range", text);
        CDialog::OnOK();
    }

    static inline std::string shownStart;
    static inline CWnd* shownParent = nullptr;

private:
    static const DlgTemplate& Template() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid after construction.
        static const DlgTemplate table{2301,
                                       "Chainage Range",
                                       {{-1, DlgKind::Static, "Start", nullptr, 7, 9, 40, 8},
                                        {kStart, DlgKind::Edit, "", nullptr, 50, 7, 60, 12},
                                        {-1, DlgKind::Static, "Stop", nullptr, 7, 25, 40, 8},
                                        {kStop, DlgKind::Edit, "", nullptr, 50, 23, 60, 12},
                                        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 44, 50, 14},
                                        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 60, 44, 50, 14}},
                                       120,
                                       64};
        return table;
    }
    ChainageRange& m_range;
};

// Its runner: the range loaded (with the project's fallback) just before the
// dialog is made.
int DisplayRangeProbeDlg() {
    // A reference, not a copy: the dialog's OK must change the module's own range.
    ChainageRange& range = roadModules().index.range;
    // Loading on each run replaces whatever an earlier run left in the module, and must come
    // before the dialog reads the range on opening.
    range = LoadRoadRange(1000.0, true);
    return RunnerAccepted(RunRoadDialog<CRangeProbeDlg>(range));
}

// A one-page wizard whose page offers Finish.
class CProbeWizardPage : public CPropertyPage {
public:
    CProbeWizardPage() : CPropertyPage(Template()) {}
    BOOL OnSetActive() override {
        GetParentSheet()->SetWizardButtons(PSWIZB_FINISH);
        return CPropertyPage::OnSetActive();
    }

private:
    static const DlgTemplate& Template() {
        static const DlgTemplate table{2302, "Probe", {{-1, DlgKind::Static, "Page", nullptr, 7, 7, 60, 8}}, 120, 40};
        return table;
    }
};

class CProbeWizard : public CPropertySheet {
public:
    // The page is a member, so it is built before this body runs and lives as long as the sheet
    // that refers to it.
    explicit CProbeWizard(CWnd* parent) : CPropertySheet("Probe Wizard", parent) { AddPage(&m_page); }
    static inline bool shownAsWizard = false;
    BOOL OnInitDialog() override {
        // Nothing in this class turns wizard mode on, so a true value here shows that the runner
        // did.
        shownAsWizard = IsWizard();
        return CPropertySheet::OnInitDialog();
    }

private:
    CProbeWizardPage m_page;
};

class DialogRunner : public VazuvTest {
protected:
    // Gives "(none)" when the design file has no such key, which tells a missing range from a
    // stored one.
    static std::string DesignRange() {
        char range[64];
        dbfGetRoadDefault("Vazuv", "Range", "(none)", range, sizeof range);
        return range;
    }
};

TEST_F(DialogRunner, ARunnerShowsTheLoadedValuesAndStoresTheEditedOnesOnOk) {
    // The design file has no range yet, so the road's own range is the fallback: its third and
    // fourth numbers, 20 and 480, are loaded.
    coreSetJobDefault("RoadRange", "Road1", "1,1,20.000,480.000,2,1");
    CRangeProbeDlg::shownParent = nullptr;
    uiQueueAnswer(IDOK, "type 1001 15.5; type 1002 250");
    EXPECT_EQ(DisplayRangeProbeDlg(), 1);
    EXPECT_EQ(CRangeProbeDlg::shownStart, "20.000");
    EXPECT_EQ(CRangeProbeDlg::shownParent, m_frame.get());
    EXPECT_DOUBLE_EQ(roadModules().index.range.start, 15.5);
    EXPECT_DOUBLE_EQ(roadModules().index.range.stop, 250.0);
    EXPECT_EQ(DesignRange(), "15.500,250.000");
    // The next run loads what the last one stored.
    uiQueueAnswer(IDOK, "");
    // Nothing is typed this time. The design's 15.500 now wins over the job's 20.000, which is
    // still stored.
    EXPECT_EQ(DisplayRangeProbeDlg(), 1);
    EXPECT_EQ(CRangeProbeDlg::shownStart, "15.500");
}

TEST_F(DialogRunner, CancelLeavesTheSettingsAndKeepsTheValuesLoaded) {
    WriteDesign(1, "[Vazuv]\nRange=30,60\n");
    uiQueueAnswer(IDCANCEL, "type 1001 99; type 1002 999");
    EXPECT_EQ(DisplayRangeProbeDlg(), 0);
    EXPECT_EQ(DesignRange(), "30,60");
    // The module keeps the 30 and 60 that were loaded; the typed 99 and 999 are lost because the
    // dialog copies its edits back in OnOK.
    EXPECT_DOUBLE_EQ(roadModules().index.range.start, 30.0);
    EXPECT_DOUBLE_EQ(roadModules().index.range.stop, 60.0);
}

TEST_F(DialogRunner, AWizardIsAcceptedOnlyByFinish) {
    const struct {
        int answer;
        std::string script;
        int accepted;
    } cases[] = {{ID_WIZFINISH, "press " + std::to_string(ID_WIZFINISH), 1}, {IDCANCEL, "", 0}};
    for (const auto& c : cases) {
        // The flag is static, so without this reset the second case could pass on the first one's
        // result.
        CProbeWizard::shownAsWizard = false;
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(RunnerAccepted(RunRoadWizard<CProbeWizard>()), c.accepted) << c.answer;
        EXPECT_TRUE(CProbeWizard::shownAsWizard);
    }
}

// The code is what the modal call returned. Yes and Next are not acceptance, nor is -1, which a
// dialog that could not be shown returns.
TEST_F(DialogRunner, OnlyOkAndFinishCountAsAccepted) {
    for (const auto& [code, accepted] : {std::pair<INT_PTR, int>{IDOK, 1}, {ID_WIZFINISH, 1}, {IDCANCEL, 0},
                                         {IDYES, 0}, {ID_WIZNEXT, 0}, {-1, 0}})
        EXPECT_EQ(RunnerAccepted(code), accepted) << code;
}

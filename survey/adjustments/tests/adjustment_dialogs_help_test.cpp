// What the traverse dialogs and the observation matrix share with the
// library's others: F1 on each opens its own help page and the controls
// answer with their tips.

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "asked_tool_tip.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/adjustment_dialog_runners.h"
#include "survey/adjustments/lmatrix_dlg.h"
#include "survey/adjustments/net_adjust_dlg.h"
#include "survey/adjustments/traverse_correct_dlg.h"
#include "survey/adjustments/traverse_height_dlg.h"
#include "survey/adjustments/traverse_orient_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

class AdjustmentDialogs : public tSurveyDialogTest {};

// Each dialog runs through its real runner with a scripted F1 and Cancel. The page names are
// spelled out here, so renaming a help page in a dialog alone makes its case fail.
TEST_F(AdjustmentDialogs, F1OpensEachDialogsOwnPage) {
    // The height dialog's runner works on a table from its caller; the lambda captures it by
    // reference, so it must outlive the loop.
    std::array<TraverseHeightEntry, 100> table{};
    const struct {
        const char* page;
        // The control that receives the key. The matrix case uses its Cancel button.
        int field;
        std::function<int()> run;
    } cases[] = {
        {"Temperature_and_Elevation_Corrections_Dialog.htm", CTraverseCorrectDlg::kElevation,
         [] { return surveyTraverseCorrectDialog(); }},
        {"Traverse_Orientation_Correction_Dialog.htm", CTraverseOrientDlg::kCorrection,
         [] { return surveyTraverseOrientDialog(); }},
        {"Traverse_Heighting_Dialog.htm", CTraverseHeightDlg::kPoint,
         [&] { return surveyTraverseHeightDialog(table); }},
        {"Observation_Matrix_Inspection_Dialog.htm", IDCANCEL, [] { return surveyLMatrixDialog(0, nullptr, nullptr); }},
        {"Adjustment_Settings_Dialog.htm", CNetAdjustDlg::kDistance, [] {
             NetAdjustWeights weights;
             return surveyNetAdjustDialog(weights);
         }},
    };
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& c : cases) {
        // An empty page is put where the program looks for its help, so that F1 has a file to
        // open.
        std::ofstream(pages / c.page) << "<html></html>";
        // Answers left over from the case before would otherwise be used by this one.
        uiClearAnswers();
        // Queued before the run because the runner does not return until its dialog closes. The
        // script presses F1 on the field and then ends the dialog with Cancel.
        uiQueueAnswer(IDCANCEL, "key " + std::to_string(c.field) + " F1");
        // Cancel must come back from each runner as 0, the value on which the reduction stops or
        // skips a step.
        EXPECT_EQ(c.run(), 0) << c.page;
        // One record is for the help and one for the dialog itself. This is an assertion that ends
        // the test, since the next lines index the records.
        ASSERT_EQ(uiModalRecords().size(), 2u) << c.page;
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }
}

// Asks each control for its tip and compares the full text, so a changed tip in a dialog has to be
// changed here too.
TEST_F(AdjustmentDialogs, ControlsAnswerWithTheirTips) {
    CTraverseCorrectDlg corrections(&Frame(), {});
    // The dialogs are created without being run, so their controls exist and can be asked while
    // the test keeps control.
    ASSERT_TRUE(corrections.Create(&Frame()));
    CTraverseOrientDlg orientation(&Frame(), 0.0);
    ASSERT_TRUE(orientation.Create(&Frame()));
    CTraverseHeightDlg heights(&Frame(), 100);
    ASSERT_TRUE(heights.Create(&Frame()));
    // The matrix is opened with no observations and null pointers, which is enough here because
    // just the grid's tip is asked for.
    CLMatrixDlg matrix(&Frame(), 0, nullptr, nullptr);
    ASSERT_TRUE(matrix.Create(&Frame()));
    CNetAdjustDlg settings(&Frame(), {5, 0.004, 0.001});
    ASSERT_TRUE(settings.Create(&Frame()));
    const struct {
        // A reference to one of the dialogs above, so a single table serves five different
        // classes. The windows must stay open until the loop is done.
        CWnd& dialog;
        int id;
        const char* tip;
    } cases[] = {
        {corrections, CTraverseCorrectDlg::kElevation, "Average elevation in metres of the traverse points"},
        {corrections, CTraverseCorrectDlg::kTemperature,
         "Proportional multiplier in metres per kilometre to be used in the reduction"},
        {orientation, CTraverseOrientDlg::kCorrection, "Required value of the correction or accept the calculated value"},
        {heights, CTraverseHeightDlg::kStart, "Name of the starting terminal"},
        {heights, CTraverseHeightDlg::kPoint, "Name of the next traverse point"},
        {heights, CTraverseHeightDlg::kDifference,
         "Height difference between this point and the previous point in traverse order"},
        {heights, CTraverseHeightDlg::kAdd, "Add the current entries to the list"},
        {heights, CTraverseHeightDlg::kList, "List of height differences"},
        {heights, CTraverseHeightDlg::kDelete, "Remove the highlighted item from the list"},
        {heights, IDOK, ""},
        {matrix, CLMatrixDlg::kGrid, "Read-only display of observations and residuals"},
        {settings, CNetAdjustDlg::kDirection, "Accuracy of directional observations in seconds"},
        {settings, CNetAdjustDlg::kDistance, "Accuracy of distance observations in metres"},
        {settings, CNetAdjustDlg::kClosure, "Desired closure in metres"},
    };
    // The OK button of the height dialog is listed with an empty text: a control without a tip
    // must answer with none and not with a neighbour's.
    for (const auto& c : cases)
        EXPECT_EQ(AskedToolTip(c.dialog, c.id), c.tip) << c.id;
    // The windows are closed by hand while their dialog objects and the parent frame still exist.
    corrections.DestroyWindow();
    orientation.DestroyWindow();
    heights.DestroyWindow();
    matrix.DestroyWindow();
    settings.DestroyWindow();
}

}  // namespace

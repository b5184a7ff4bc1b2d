/*
 * Connects the adjustment dialogs to the settings and tables they work on. A runner passes the
 * opening values and, where the dialog yields values, a callback that copies them into the book
 * settings or the caller's storage. The int that comes back is the shared dialog runner's own
 * result.
 */
#include "survey/adjustments/adjustment_dialog_runners.h"

#include <algorithm>

#include "survey/adjustments/lmatrix_dlg.h"
#include "survey/adjustments/net_adjust_dlg.h"
#include "survey/adjustments/traverse_correct_dlg.h"
#include "survey/adjustments/traverse_height_dlg.h"
#include "survey/adjustments/traverse_orient_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_settings_calculations.h"

int surveyTraverseCorrectDialog() {
    TraverseBookSettings& book = traverseBookSettings();
    return RunSurveyDialogCopyBack<CTraverseCorrectDlg>(
        [&](const CTraverseCorrectDlg& dialog) {
            book.meanElevation = dialog.Taken().meanElevation;
            book.temperatureCorrection = dialog.Taken().temperatureCorrection;
        },
        CTraverseCorrectDlg::Values{book.meanElevation, book.temperatureCorrection});
}

int surveyTraverseOrientDialog() {
    TraverseBookSettings& book = traverseBookSettings();
    return RunSurveyDialogCopyBack<CTraverseOrientDlg>(
        [&](const CTraverseOrientDlg& dialog) { book.orientation = dialog.Correction(); }, book.orientation);
}

int surveyTraverseHeightDialog(std::span<TraverseHeightEntry> table) {
    return RunSurveyDialogCopyBack<CTraverseHeightDlg>(
        [&](const CTraverseHeightDlg& dialog) {
            const auto& entries = dialog.Entries();
            // The copy has no bound of its own: it fits because the dialog gets the table's size
            // as its capacity. Table entries past the copied ones keep what they held.
            std::copy(entries.begin(), entries.end(), table.begin());
            // The starting station is an entry but not a leg: 5 entries make 4 legs.
            heightingCommandSettings().legCount = static_cast<int>(entries.size()) - 1;
        },
        static_cast<int>(table.size()));
}

int surveyLMatrixDialog(int count, const AdjustMisclosure* residuals, const AdjustObservation* observations) {
    return RunSurveyDialog<CLMatrixDlg>(count, residuals, observations);
}

// The dialog opens with the stored settings, so what weights holds on entry is not shown.
int surveyNetAdjustDialog(NetAdjustWeights& weights) {
    return RunSurveyDialogCopyBack<CNetAdjustDlg>([&](const CNetAdjustDlg& dialog) { weights = dialog.Weights(); },
                                                  surveyReadNetAdjustSettings());
}

/*
 * Runs the tacheometry dialogs on the caller's data. Each runner passes RunSurveyDialogCopyBack
 * the starting values and a callback that copies the result out of the dialog, and returns what
 * that call returns.
 */
#include "survey/adjustments/tache_dialog_runners.h"

#include <algorithm>

#include "survey/adjustments/tache_orient_dlg.h"
#include "survey/adjustments/tache_orient_edit_dlg.h"
#include "survey/adjustments/tache_setup_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_books.h"

int surveyTacheOrientDialog(TacheOrientSet& set, double& correction) {
    return RunSurveyDialogCopyBack<CTacheOrientDlg>(
        [&](const CTacheOrientDlg& dialog) {
            // The whole set is replaced, edited entries and enabled flags included, and the
            // correction is also handed over separately.
            set = dialog.Set();
            correction = set.correction;
        },
        set);
}

int surveyTacheOrientEditDialog(TacheOrientSet& set) {
    // With a count of 3 a current of 3 is refused, and 0 comes back without a dialog being shown.
    if (set.current < 0 || set.current >= std::min(set.count, kTacheMaxOrientations))
        return 0;
    TacheOrientEntry& entry = set.entries[set.current];
    return RunSurveyDialogCopyBack<CTacheOrientEditDlg>(
        [&](const CTacheOrientEditDlg& dialog) { entry = dialog.Entry(); }, entry);
}

int surveyTacheSetupDialog(TacheSetup& setup) {
    // Held by reference, so that the callback changes the shared book settings themselves.
    TacheBookSettings& book = tacheBookSettings();
    return RunSurveyDialogCopyBack<CTacheSetupDlg>(
        [&](const CTacheSetupDlg& dialog) {
            setup = dialog.Setup();
            book.suffix = dialog.Suffix();
            book.baseSurface = dialog.Surface();
        },
        setup, book.suffix, static_cast<std::uint16_t>(book.baseSurface));
}

#include "survey/entry/point_dialog_runners.h"

#include <algorithm>
#include <span>

#include "survey/entry/coord_detail_dlg.h"
#include "survey/entry/name_settings_dlg.h"
#include "survey/entry/point_select_dlg.h"
#include "survey/entry/select_details_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_calculations.h"

int surveyPointSelectDialog(unsigned* references, int maximum, int& count) {
    return RunSurveyDialogCopyBack<CPointSelectDlg>(
        [&](const CPointSelectDlg& dialog) {
            std::copy(dialog.References().begin(), dialog.References().end(), references);
            count = static_cast<int>(dialog.References().size());
        },
        references != nullptr ? maximum : 0);
}

int surveySelectDetailsDialog() {
    CALC_SOLUTION& calculation = surveyCalcState().solution;
    return RunSurveyDialogCopyBack<CSelectDetailsDlg>(
        [&](const CSelectDetailsDlg& dialog) { calculation.solution = dialog.Solution(); }, calculation);
}

int surveyCoordDetailDialog(COORD_CONVERSION& conversion) {
    return RunSurveyDialogCopyBack<CCoordDetailDlg>(
        [&](const CCoordDetailDlg& dialog) {
            // Only the four constants are the dialog's; the rest of the record stays the caller's.
            conversion.oldYConstant = dialog.Values().oldYConstant;
            conversion.oldXConstant = dialog.Values().oldXConstant;
            conversion.newYConstant = dialog.Values().newYConstant;
            conversion.newXConstant = dialog.Values().newXConstant;
        },
        conversion);
}

int surveyNameSettingsDialog(int count, ADJ_STATION* stations) {
    const std::span<ADJ_STATION> caller(
        stations, stations != nullptr ? static_cast<std::size_t>(std::max(count, 0)) : 0);
    return RunSurveyDialogCopyBack<CNameSettingsDlg>(
        [&](const CNameSettingsDlg& dialog) {
            std::copy(dialog.Stations().begin(), dialog.Stations().end(), caller.begin());
        },
        std::span<const ADJ_STATION>(caller));
}

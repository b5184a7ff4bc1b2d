/*
 * Runs the two surface dialogs on the shared point parameters. Both start from the surface pair
 * held in the job defaults and pass the runner a callback that copies the dialog's values into the
 * parameters, where the commands read them.
 */
#include "survey/points/surface_dialog_runners.h"

#include <utility>

#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_runner.h"
#include "survey/points/dual_surface_dlg.h"
#include "survey/points/surface_detail_dlg.h"
#include "survey/points/surface_pair.h"

namespace {

// Overwrites the pair in the shared parameters, so surfaces put there before the dialog call are
// lost; the other parameters stay.
SurveyPointParams& ParamsFromProject() {
    SurveyPointParams& params = surveyPointParams();
    const SurveySurfacePair pair = surveyReadSurfacePair();
    params.baseSurface = pair.base;
    params.workSurface = pair.work;
    return params;
}

}  // namespace

int surveySurfaceDetailDialog(bool withSearchDistance) {
    SurveyPointParams& params = ParamsFromProject();
    CSurfaceDetailDlg::Values values{params.dialogTitle, params.fromLabel,   params.toLabel,
                                     params.baseSurface, params.workSurface, params.searchDistance};
    return RunSurveyDialogCopyBack<CSurfaceDetailDlg>(
        [&](const CSurfaceDetailDlg& dialog) {
            params.baseSurface = dialog.Taken().baseSurface;
            params.workSurface = dialog.Taken().workSurface;
            // Copied in either mode: without a search distance the dialog returns the one it was
            // given, so the parameter does not change.
            params.searchDistance = dialog.Taken().searchDistance;
        },
        std::move(values), withSearchDistance);
}

int surveyDualSurfaceDialog() {
    SurveyPointParams& params = ParamsFromProject();
    return RunSurveyDialogCopyBack<CDualSurfaceDlg>(
        [&](const CDualSurfaceDlg& dialog) {
            params.baseSurface = dialog.BaseSurface();
            params.workSurface = dialog.WorkSurface();
        },
        params.baseSurface, params.workSurface);
}

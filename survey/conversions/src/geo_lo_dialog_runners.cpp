#include "survey/conversions/geo_lo_dialog_runners.h"

#include "survey/conversions/geo_lo_detail_dlg.h"
#include "survey/conversions/lo_destination_dlg.h"
#include "survey/conversions/lo_geo_detail_dlg.h"
#include "survey/conversions/lo_lo_detail_dlg.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_conversions.h"

int surveyLoDestinationDialog() {
    ConversionState& state = conversionState();
    return RunSurveyDialogCopyBack<CLoDestinationDlg>(
        [&](const CLoDestinationDlg& dialog) { state.destinationLo = dialog.Lo(); }, state.destinationLo);
}

int surveyGeoLoDetailDialog(CONVDETAIL& detail) {
    ConversionState& state = conversionState();
    return RunSurveyDialogCopyBack<CGeoLoDetailDlg>(
        [&](const CGeoLoDetailDlg& dialog) {
            detail = dialog.Detail();
            state.dmsFormat = dialog.Format();
        },
        detail, state.dmsFormat);
}

int surveyLatitudeDetailDialog(CONVDETAIL& detail, CLatitudeDetailDlg::Store store) {
    detail.longitude = 0;
    detail.latitude = 0;
    const auto surface = static_cast<std::uint16_t>(coordConvertCommandSettings().baseSurface);
    return RunSurveyDialog<CLatitudeDetailDlg>(detail, conversionState().dmsFormat, surface, store);
}

int surveyLoGeoDetailDialog(CONVDETAIL& detail) {
    ConversionState& state = conversionState();
    return RunSurveyDialogCopyBack<CLoGeoDetailDlg>(
        [&](const CLoGeoDetailDlg& dialog) {
            detail = dialog.Detail();
            state.allPoints = dialog.AllPoints();
            state.dmsFormat = dialog.Format();
        },
        detail, state.dmsFormat);
}

int surveyLoLoDetailDialog(CONVDETAIL& detail) {
    ConversionState& state = conversionState();
    return RunSurveyDialogCopyBack<CLoLoDetailDlg>(
        [&](const CLoLoDetailDlg& dialog) {
            detail = dialog.Detail();
            state.allPoints = dialog.AllPoints();
        },
        detail);
}

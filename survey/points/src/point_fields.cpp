#include "survey/points/point_fields.h"

#include "database/points/database_utilities.h"
#include "survey/entry/survey_dialog.h"

void SurveyPointFields::Attach(CDialog& dialog) {
    dialog.SetDlgItemText(kYLabel, dbfAxisName(0));
    dialog.SetDlgItemText(kXLabel, dbfAxisName(1));
    dialog.SetDlgItemText(kHeightLabel, dbfAxisName(2));
    name.SubclassDlgItem(kName, &dialog);
    surveyCoordinateField(y, dialog, kY, SurveyAxis::kY, 0);
    surveyCoordinateField(x, dialog, kX, SurveyAxis::kX, 0);
    surveyCoordinateField(height, dialog, kHeight, SurveyAxis::kHeight, 0);
    surface.SubclassDlgItem(kSurface, &dialog);
    surface.SetSurface(1);
}

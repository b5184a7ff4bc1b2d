/*
 * Builds and binds the fields of one point for a dialog. Controls supplies the template rows, and
 * Attach later ties the member controls to the windows made from them. The two meet only through
 * the control ids, so Attach needs a dialog whose template holds these rows and whose windows
 * already exist.
 */
#include "survey/points/point_fields.h"

#include "database/points/database_utilities.h"
#include "survey/entry/survey_dialog.h"

std::vector<DlgControl> SurveyPointFields::Controls(std::initializer_list<DlgControl> besideName,
                                                    std::initializer_list<DlgControl> buttons) {
    // The caller's besideName rows go between the name edit and the coordinates, its buttons after
    // the surface list.
    std::vector<DlgControl> controls{
        {-1, DlgKind::Static, "Name", nullptr, 10, 10, 60, 8},
        {kName, DlgKind::Edit, "", nullptr, 74, 8, 90, 12},
    };
    controls.insert(controls.end(), besideName);
    controls.insert(controls.end(), {
                                        {kYLabel, DlgKind::Static, "", nullptr, 10, 30, 60, 8},
                                        {kY, DlgKind::Edit, "", nullptr, 74, 28, 90, 12},
                                        {kXLabel, DlgKind::Static, "", nullptr, 10, 46, 60, 8},
                                        {kX, DlgKind::Edit, "", nullptr, 74, 44, 90, 12},
                                        {kHeightLabel, DlgKind::Static, "", nullptr, 10, 62, 60, 8},
                                        {kHeight, DlgKind::Edit, "", nullptr, 74, 60, 90, 12},
                                        {-1, DlgKind::Static, "Surface", nullptr, 10, 80, 60, 8},
                                        {kSurface, DlgKind::ComboDropList, "", nullptr, 74, 78, 90, 120},
                                    });
    controls.insert(controls.end(), buttons);
    return controls;
}

void SurveyPointFields::Attach(CDialog& dialog) {
    // The template leaves these three labels blank; axes 0, 1 and 2 name the y, x and height rows.
    dialog.SetDlgItemText(kYLabel, dbfAxisName(0));
    dialog.SetDlgItemText(kXLabel, dbfAxisName(1));
    dialog.SetDlgItemText(kHeightLabel, dbfAxisName(2));
    name.SubclassDlgItem(kName, &dialog);
    surveyCoordinateField(y, dialog, kY, SurveyAxis::kY, 0);
    surveyCoordinateField(x, dialog, kX, SurveyAxis::kX, 0);
    surveyCoordinateField(height, dialog, kHeight, SurveyAxis::kHeight, 0);
    surface.SubclassDlgItem(kSurface, &dialog);
    // The surface can be set only once the combo is bound to its window.
    surface.SetSurface(1);
}

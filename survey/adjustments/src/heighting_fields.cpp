/*
 * Attaches edit controls to their dialog items and converts between what the user types and what
 * the settings hold.
 */
#include "survey/adjustments/heighting_fields.h"

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "platform/ui/dialog.h"
#include "survey/entry/dms_angle.h"

void surveyHeightingNameField(CNamesEdit& edit, CDialog& dialog, int id, const char* name) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetAllowSuffixes(true);
    edit.SetName(name);
}

// Radians are shown as degrees, minutes and seconds; surveyHeightingAngle is the way back.
void surveyHeightingAngleField(CFloatEdit& edit, CDialog& dialog, int id, double radians) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(-360.0, 360.0, "%.4lf");
    edit.SetValue(coreRadDms(radians, 1));
}

double surveyHeightingAngle(CFloatEdit& edit) {
    return surveyDmsToRadians(edit.GetValue());
}

void surveyHeightingMetresField(CFloatEdit& edit, CDialog& dialog, int id, double low, double high,
                                double value) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(low, high, "%.3lf");
    edit.SetValue(value);
}

// Emptied first, so an edit that writes nothing gives "". The result points into the caller's
// buffer and lasts only until that is reused.
const char* surveyHeightingName(const CNamesEdit& edit, char (&buffer)[17]) {
    buffer[0] = '\0';
    edit.GetName(buffer);
    return buffer;
}

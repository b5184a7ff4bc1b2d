/*
 * Sets up and reads the controls that the calculation dialogs share. The field functions attach a
 * control, set its limits and show a value, converting radians to the typed angle form; the
 * reading functions convert back. The destination surface goes to and from the shared state
 * directly.
 */
#include "survey/calculations/calc_dialog.h"

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/dialog.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

void NameField(CNamesEdit& edit, CDialog& dialog, int id, const std::string& name, bool suffixes) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetAllowSuffixes(suffixes);
    edit.SetName(name.c_str());
}

}  // namespace

void surveyCalcStationField(CNamesEdit& edit, CDialog& dialog, int id, const std::string& name) {
    NameField(edit, dialog, id, name, true);
}

void surveyCalcTargetField(CNamesEdit& edit, CDialog& dialog, int id, const std::string& name) {
    NameField(edit, dialog, id, name, false);
}

void surveyCalcAngleField(CFloatEdit& edit, CDialog& dialog, int id, double radians) {
    edit.SubclassDlgItem(id, &dialog);
    // Angles are typed as D.MMSS, so four decimals reach whole seconds: 45.3015 is 45 degrees 30
    // minutes 15 seconds.
    edit.SetParameters(-360.0, 360.0, "%.4lf");
    edit.SetValue(coreRadDms(radians, 1));
}

void surveyCalcDistanceField(CFloatEdit& edit, CDialog& dialog, int id, double metres) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(0.001, 100000.0, "%.3lf");
    edit.SetValue(metres);
}

void surveyCalcSurfaceField(CSurfaceCombo& combo, CDialog& dialog, int id) {
    combo.SubclassDlgItem(id, &dialog);
    combo.SetSurface(surveyCalcState().destinationSurface);
}

std::string surveyCalcName(const CNamesEdit& edit) {
    // Room for 16 characters and the terminator.
    char name[17] = {};
    edit.GetName(name);
    return name;
}

double surveyCalcAngleValue(CFloatEdit& edit) {
    return coreDmsRad(edit.GetValue());
}

// An invalid surface gets the focus and leaves the stored one as it was; callers must stop on
// false.
bool surveyCalcTakeSurface(CDialog& dialog, CSurfaceCombo& combo) {
    const std::uint16_t surface = combo.GetSurface();
    if (dbfValidSurface(surface) == 0) {
        dialog.GotoDlgCtrl(&combo);
        return false;
    }
    surveyCalcState().destinationSurface = surface;
    return true;
}

void surveyCalcFocus(CDialog& dialog, CEdit& edit) {
    dialog.GotoDlgCtrl(&edit);
    // Selects the whole text, so that typing replaces it.
    edit.SetSel(0, -1);
}

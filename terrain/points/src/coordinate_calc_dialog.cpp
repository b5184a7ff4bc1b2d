/*
 * Helpers that keep the next point name in terrainFamilies() and directions in radians, while the
 * dialogs' fields show text and degrees.
 */
#include "coordinate_calc_dialog.h"

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "platform/ui/dialog.h"
#include "terrain_families.h"

void terrainCalcProposeName(CDialog& dialog, CNamesEdit& edit, int id) {
    char* name = terrainFamilies().graphical.nextName;
    dbfIncrString(name);
    edit.SubclassDlgItem(id, &dialog);
    edit.SetName(name);
}

void terrainCalcTakeName(const CNamesEdit& edit) {
    edit.GetName(terrainFamilies().graphical.nextName);
}

bool terrainCalcFieldsCorrected(std::initializer_list<CFloatEdit*> fields) {
    bool corrected = false;
    for (CFloatEdit* field : fields) {
        field->GetValue();
        // TakeCorrection stands first so that || cannot skip it: each field's correction is taken
        // even after an earlier one was found.
        corrected = field->TakeCorrection() || corrected;
    }
    return corrected;
}

void terrainCalcShowDirection(CDialog& dialog, CFloatEdit& edit, int id, double least, double radians) {
    edit.SubclassDlgItem(id, &dialog);
    // Four decimals hold minutes and seconds: 30.5 degrees shows as 30.3000.
    edit.SetParameters(least, 360, "%.4lf");
    edit.SetValue(coreRadDms(radians, 1));
}

double terrainCalcReadDirection(CFloatEdit& edit) {
    return coreDmsRad(edit.GetValue());
}

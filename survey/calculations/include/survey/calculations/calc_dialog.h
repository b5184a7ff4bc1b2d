#pragma once
// What the calculation dialogs share: their help pages, the "Process" and
// "Close" buttons (OK runs the calculation again on every press, Cancel
// ends the dialog), the fields taken from and put back into the calculation
// state, and the focus put on a field with its whole text selected after a
// Process. A dialog derives from CSurveyDialog with its page and tool tips;
// a control without a tip of its own shows an empty one.

#include <cstdint>
#include <string>

#include "platform/ui/dialog_template.h"
#include "platform/win/windefs.h"

class CDialog;
class CEdit;
class CFloatEdit;
class CNamesEdit;
class CSurfaceCombo;

// Help pages under "Survey/Dialogs/".
inline constexpr const char* kJoinCalcHelp = "Join_Calculations_Dialog.htm";
inline constexpr const char* kPolarCalcHelp = "Polar_Calculation_Dialog.htm";
inline constexpr const char* kResectionCalcHelp = "Resection_Calculation_Dialog.htm";
inline constexpr const char* kIntersectCalcHelp = "Intersection_Calculation_Dialog.htm";
inline constexpr const char* kTrilaterateCalcHelp = "Trilateration_Calculation_Dialog.htm";
inline constexpr const char* kArcLineCalcHelp = "Arc-Line_Intersection_Dialog.htm";
inline constexpr const char* kParallelCalcHelp = "Parallel_Point_Dialog.htm";
inline constexpr const char* kDoublePolarCalcHelp = "Double_Polar_Dialog.htm";
inline constexpr const char* kDPolarOrientHelp = "Orientation_Dialog.htm";
inline constexpr const char* kPlacingJoinCalcHelp = "Placing_Joins_Dialog.htm";
inline constexpr const char* kPlacingJoinExtraHelp = "Additional_Joins_Dialog.htm";

// The tips of the new point's name and of its destination surface.
inline constexpr const char* kCalcTargetTip = "Name of the point to be created";
inline constexpr const char* kCalcSurfaceTip = "Surface on which the new point should be created";

// The buttons of a dialog that stays open, at (x, y) in dialog units.
inline DlgControl surveyCalcProcessButton(int x, int y) {
    return {IDOK, DlgKind::DefPushButton, "Process", nullptr, x, y, 50, 14};
}
inline DlgControl surveyCalcCloseButton(int x, int y) {
    return {IDCANCEL, DlgKind::PushButton, "Close", nullptr, x, y, 50, 14};
}

// A station's name: suffixes allowed.
void surveyCalcStationField(CNamesEdit& edit, CDialog& dialog, int id, const std::string& name);
// The name of the point to be created: no suffixes.
void surveyCalcTargetField(CNamesEdit& edit, CDialog& dialog, int id, const std::string& name);
// A direction or angle in D.MMSS from -360 to 360 ("%.4lf"), shown from radians.
void surveyCalcAngleField(CFloatEdit& edit, CDialog& dialog, int id, double radians);
// A distance from 0.001 to 100000 metres ("%.3lf").
void surveyCalcDistanceField(CFloatEdit& edit, CDialog& dialog, int id, double metres);
// The destination surface box on the state's destination surface.
void surveyCalcSurfaceField(CSurfaceCombo& combo, CDialog& dialog, int id);

std::string surveyCalcName(const CNamesEdit& edit);
// A D.MMSS field's value in radians.
double surveyCalcAngleValue(CFloatEdit& edit);
// The chosen surface into the state; false, with the focus on the box, when
// dbfValidSurface refuses it (an inactive one the user would not activate).
bool surveyCalcTakeSurface(CDialog& dialog, CSurfaceCombo& combo);
// The focus on edit with its whole text selected.
void surveyCalcFocus(CDialog& dialog, CEdit& edit);

/*
 * Takes circle left and right readings and instrument heights at two stations, with a slope
 * distance and a rejection limit, and passes them on for processing. OnInitDialog fills the fields
 * from the shared heighting command settings and OnOK writes them back there. The callback
 * m_process is handed only the two target readings, as these have no place in the settings. OnOK
 * does not close the dialog itself, so one pair of stations can follow another.
 */
#include "survey/adjustments/simul_height_dlg.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using S = CSimulHeightDlg;

// The target group repeats the base group 117 units to the right, so a row moved in one has to be
// moved in the other to stay level.
const DlgTemplate kTemplate{
    S::kResourceId,
    "Simultaneous Heighting",
    {
        {-1, DlgKind::GroupBox, "Base station", nullptr, 7, 5, 110, 80},
        {-1, DlgKind::Static, "Name", nullptr, 14, 20, 45, 8},
        {S::kBase, DlgKind::Edit, "", nullptr, 60, 18, 50, 12},
        {-1, DlgKind::Static, "Circle left", nullptr, 14, 36, 45, 8},
        {S::kBaseLeft, DlgKind::Edit, "", nullptr, 60, 34, 50, 12},
        {-1, DlgKind::Static, "Circle right", nullptr, 14, 52, 45, 8},
        {S::kBaseRight, DlgKind::Edit, "", nullptr, 60, 50, 50, 12},
        {-1, DlgKind::Static, "Inst. height", nullptr, 14, 68, 45, 8},
        {S::kBaseInstrument, DlgKind::Edit, "", nullptr, 60, 66, 50, 12},
        {-1, DlgKind::GroupBox, "Target station", nullptr, 124, 5, 110, 80},
        {-1, DlgKind::Static, "Name", nullptr, 131, 20, 45, 8},
        {S::kTarget, DlgKind::Edit, "", nullptr, 177, 18, 50, 12},
        {-1, DlgKind::Static, "Circle left", nullptr, 131, 36, 45, 8},
        {S::kTargetLeft, DlgKind::Edit, "", nullptr, 177, 34, 50, 12},
        {-1, DlgKind::Static, "Circle right", nullptr, 131, 52, 45, 8},
        {S::kTargetRight, DlgKind::Edit, "", nullptr, 177, 50, 50, 12},
        {-1, DlgKind::Static, "Inst. height", nullptr, 131, 68, 45, 8},
        {S::kTargetInstrument, DlgKind::Edit, "", nullptr, 177, 66, 50, 12},
        {-1, DlgKind::Static, "Rejection limit", nullptr, 7, 95, 60, 8},
        {S::kLimit, DlgKind::Edit, "", nullptr, 70, 93, 50, 12},
        {-1, DlgKind::Static, "Slope distance", nullptr, 7, 111, 60, 8},
        {S::kSlope, DlgKind::Edit, "", nullptr, 70, 109, 50, 12},
        {IDOK, DlgKind::DefPushButton, "Process", nullptr, 184, 92, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 184, 109, 50, 14},
    },
    241,
    130,
};

// Each tip carries the id of its control, and the order here is not that of the template.
constexpr std::array<DbfToolTip, 10> kTips{{
    {S::kTarget, "Name of station 2"},
    {S::kBase, "Name of station 1"},
    {S::kLimit, "Allowable difference between CL and CR readings"},
    {S::kSlope, "Measured slope distance between the two stations"},
    {S::kBaseLeft, "CL reading to opposite station"},
    {S::kTargetLeft, "CL reading to opposite station"},
    {S::kBaseRight, "CR reading to opposite station"},
    {S::kTargetRight, "CR reading to opposite station"},
    {S::kBaseInstrument, "Instrument height of station 1"},
    {S::kTargetInstrument, "Instrument height of station 2"},
}};

// Upper limits in metres for the instrument heights and the slope distance; the lower limit given
// with them is 0.
constexpr double kHeightLimit = 10000.0;
constexpr double kSlopeLimit = 100000.0;

// The reading half a turn on, kept within the field's range of a turn.
double HalfTurnOn(double radians) {
    // One subtraction is enough for readings of up to a turn: 270 degrees becomes 450 and then 90.
    // A reading of 180 gives exactly 360 and stays so, as a full turn is still in range.
    const double turned = radians + std::numbers::pi;
    return turned > 2 * std::numbers::pi ? turned - 2 * std::numbers::pi : turned;
}

}  // namespace

struct CSimulHeightDlg::Fields {
    CNamesEdit base;
    CFloatEdit baseLeft;
    CFloatEdit baseRight;
    CFloatEdit baseInstrument;
    CNamesEdit target;
    CFloatEdit targetLeft;
    CFloatEdit targetRight;
    CFloatEdit targetInstrument;
    CFloatEdit limit;
    CFloatEdit slope;
};

CSimulHeightDlg::CSimulHeightDlg(CWnd* parent, Process process)
    : CSurveyDialog(kTemplate, parent, "Simultaneous_Heighting_Dialog.htm", kTips),
      m_process(std::move(process)),
      m_fields(std::make_unique<Fields>()) {}

// The unique_ptr to Fields can only be destroyed where that type is complete.
CSimulHeightDlg::~CSimulHeightDlg() = default;

BOOL CSimulHeightDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const HeightingCommandSettings& s = heightingCommandSettings();
    Fields& f = *m_fields;
    surveyHeightingNameField(f.base, *this, kBase, s.baseStation.c_str());
    surveyHeightingAngleField(f.baseLeft, *this, kBaseLeft, s.circleLeft);
    surveyHeightingAngleField(f.baseRight, *this, kBaseRight, s.circleRight);
    surveyHeightingMetresField(f.baseInstrument, *this, kBaseInstrument, 0, kHeightLimit, s.instrumentHeight);
    surveyHeightingNameField(f.target, *this, kTarget, s.targetStation.c_str());
    // The target readings are proposed afresh at each opening, half a turn on from the stored base
    // readings: a stored circle left of 95 degrees shows as 275 here.
    surveyHeightingAngleField(f.targetLeft, *this, kTargetLeft, HalfTurnOn(s.circleLeft));
    surveyHeightingAngleField(f.targetRight, *this, kTargetRight, HalfTurnOn(s.circleRight));
    surveyHeightingMetresField(f.targetInstrument, *this, kTargetInstrument, 0, kHeightLimit, s.targetHeight);
    // The rejection limit is compared with readings, so it is entered and held as an angle like
    // them.
    surveyHeightingAngleField(f.limit, *this, kLimit, s.rejectionLimit);
    surveyHeightingMetresField(f.slope, *this, kSlope, 0, kSlopeLimit, s.slopeDistance);
    return TRUE;
}

void CSimulHeightDlg::OnOK() {
    Fields& f = *m_fields;
    HeightingCommandSettings& s = heightingCommandSettings();
    char name[17];
    // One buffer serves both names, so the base name has to be stored in the settings before the
    // second call writes over it.
    s.baseStation = surveyHeightingName(f.base, name);
    s.targetStation = surveyHeightingName(f.target, name);
    // The settings are written before the correction check, so they hold the values just read even
    // when that check returns early.
    s.instrumentHeight = f.baseInstrument.GetValue();
    s.targetHeight = f.targetInstrument.GetValue();
    s.rejectionLimit = surveyHeightingAngle(f.limit);
    s.slopeDistance = f.slope.GetValue();
    // The settings keep the readings in radians, which HalfTurnOn relies on at the next opening.
    s.circleLeft = surveyHeightingAngle(f.baseLeft);
    s.circleRight = surveyHeightingAngle(f.baseRight);
    // Kept in locals because the settings have no members for them; they reach the processing as
    // arguments.
    const double targetLeft = surveyHeightingAngle(f.targetLeft);
    const double targetRight = surveyHeightingAngle(f.targetRight);
    // The check comes after all values are read and covers the eight number fields in one call.
    // The two names are not checked here. If a field was corrected, nothing is processed and the
    // dialog stays open with the corrected value.
    if (surveyFieldsCorrected({&f.baseInstrument, &f.targetInstrument, &f.limit, &f.slope, &f.baseLeft,
                               &f.baseRight, &f.targetLeft, &f.targetRight}))
        return;
    // An empty callback is allowed and makes the button only store the settings. When the callback
    // returns false, the focus and the names are left alone.
    if (m_process && m_process(targetLeft, targetRight)) {
        GotoDlgCtrl(&f.base);
        // Selects the whole base name, so that typing the next one replaces it.
        f.base.SetSel(0, -1);
    }
}

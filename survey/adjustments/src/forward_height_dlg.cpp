/*
 * Takes one forward height observation at a time and hands it to a processing callback. The shared
 * heighting settings are the channel: they fill the fields when the dialog opens, and each press
 * of Process writes the fields back before the callback, which has no arguments, reads them. The
 * dialog stays open after a press, so a series of targets can be worked through.
 */
#include "survey/adjustments/forward_height_dlg.h"

#include <array>
#include <utility>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/heighting_fields.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using F = CForwardHeightDlg;

// The control ids here are the ones OnInitDialog binds its edit objects to, so a field added or
// removed must change in both places. Process carries IDOK and is the default button, which sends
// the Enter key to OnOK. Captions are never looked up and share the id -1.
const DlgTemplate kTemplate{
    F::kResourceId,
    "Forward Heighting",
    {
        {-1, DlgKind::Static, "Base station", nullptr, 7, 9, 70, 8},
        {F::kBase, DlgKind::Edit, "", nullptr, 80, 7, 80, 12},
        {-1, DlgKind::Static, "Target station", nullptr, 7, 25, 70, 8},
        {F::kTarget, DlgKind::Edit, "", nullptr, 80, 23, 80, 12},
        {-1, DlgKind::Static, "Instrument height", nullptr, 7, 41, 70, 8},
        {F::kInstrument, DlgKind::Edit, "", nullptr, 80, 39, 60, 12},
        {-1, DlgKind::Static, "Target height", nullptr, 7, 57, 70, 8},
        {F::kTargetHeight, DlgKind::Edit, "", nullptr, 80, 55, 60, 12},
        {-1, DlgKind::Static, "Rejection limit", nullptr, 7, 73, 70, 8},
        {F::kLimit, DlgKind::Edit, "", nullptr, 80, 71, 60, 12},
        {-1, DlgKind::Static, "Circle left", nullptr, 7, 89, 70, 8},
        {F::kCircleLeft, DlgKind::Edit, "", nullptr, 80, 87, 60, 12},
        {-1, DlgKind::Static, "Circle right", nullptr, 7, 105, 70, 8},
        {F::kCircleRight, DlgKind::Edit, "", nullptr, 80, 103, 60, 12},
        {IDOK, DlgKind::DefPushButton, "Process", nullptr, 170, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 170, 25, 50, 14},
    },
    227,
    124,
};

// A reading on one face only is booked on face left with face right 0.
constexpr std::array<DbfToolTip, 7> kTips{{
    {F::kTarget, "Name of the point for which the height should be calculated"},
    {F::kBase, "Name of the point from which observations were made"},
    {F::kInstrument, "Height of the instrument"},
    {F::kTargetHeight, "Height of the observed target"},
    {F::kLimit, "Allowable difference between circle left and circle right readings"},
    {F::kCircleLeft, "Vertical angle on the CL. Book a single reading here with CR 0"},
    {F::kCircleRight, "Vertical angle on the CR. 0 is acceptable if only CL"},
}};

// Bounds instrument and target height to 10000 either side of zero; negative heights are accepted.
constexpr double kHeightLimit = 10000.0;

}  // namespace

// Kept out of the class and held by pointer, so the edit control types are needed only in this
// source.
struct CForwardHeightDlg::Fields {
    CNamesEdit base;
    CNamesEdit target;
    CFloatEdit instrument;
    CFloatEdit targetHeight;
    CFloatEdit limit;
    CFloatEdit circleLeft;
    CFloatEdit circleRight;
};

// The callback is moved in and may be empty; OnOK tests it before calling.
CForwardHeightDlg::CForwardHeightDlg(CWnd* parent, HeightingProcess process)
    : CSurveyDialog(kTemplate, parent, "Forward_Heighting_Dialog.htm", kTips),
      m_process(std::move(process)),
      m_fields(std::make_unique<Fields>()) {}

// Defined here because the unique_ptr can only delete Fields where that type is complete.
CForwardHeightDlg::~CForwardHeightDlg() = default;

// The base class goes first; after it each edit object is attached to its control and given the
// value of the last use.
BOOL CForwardHeightDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const HeightingCommandSettings& s = heightingCommandSettings();
    Fields& f = *m_fields;
    surveyHeightingNameField(f.base, *this, kBase, s.baseStation.c_str());
    surveyHeightingNameField(f.target, *this, kTarget, s.targetStation.c_str());
    surveyHeightingMetresField(f.instrument, *this, kInstrument, -kHeightLimit, kHeightLimit,
                               s.instrumentHeight);
    surveyHeightingMetresField(f.targetHeight, *this, kTargetHeight, -kHeightLimit, kHeightLimit,
                               s.targetHeight);
    surveyHeightingAngleField(f.limit, *this, kLimit, s.rejectionLimit);
    surveyHeightingAngleField(f.circleLeft, *this, kCircleLeft, s.circleLeft);
    surveyHeightingAngleField(f.circleRight, *this, kCircleRight, s.circleRight);
    return TRUE;
}

// The base handler is not called, so a press does not close the dialog. The settings are written
// even when the press then stops short of processing.
void CForwardHeightDlg::OnOK() {
    Fields& f = *m_fields;
    HeightingCommandSettings& s = heightingCommandSettings();
    // One buffer serves both names: surveyHeightingName returns the buffer itself, and the
    // assignment copies it into the settings before the second call overwrites it.
    char name[17];
    s.baseStation = surveyHeightingName(f.base, name);
    s.targetStation = surveyHeightingName(f.target, name);
    s.instrumentHeight = f.instrument.GetValue();
    s.targetHeight = f.targetHeight.GetValue();
    // Angles are typed in degrees, minutes and seconds but stored in radians, as the calculations
    // need them.
    s.rejectionLimit = surveyHeightingAngle(f.limit);
    s.circleLeft = surveyHeightingAngle(f.circleLeft);
    s.circleRight = surveyHeightingAngle(f.circleRight);
    // A true answer ends the press with nothing listed, and the user has to press Process again.
    if (surveyFieldsCorrected({&f.instrument, &f.targetHeight, &f.limit, &f.circleLeft, &f.circleRight}))
        return;
    // Only a successful result moves the focus to the base name and selects all of it, ready to be
    // overtyped. After a failure the focus is left alone.
    if (m_process && m_process()) {
        GotoDlgCtrl(&f.base);
        f.base.SetSel(0, -1);
    }
}

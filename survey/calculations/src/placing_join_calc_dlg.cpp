/*
 * Asks for the base station and walking distance of a placing-joins run. The fields open on the
 * values in the shared calculation state, and OnOK writes them back there once they pass the field
 * check, so the caller reads its input from that state and not from the dialog.
 */
#include "survey/calculations/placing_join_calc_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CPlacingJoinCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Placing Joins",
    {
        {-1, DlgKind::Static, "Base station", nullptr, 10, 11, 80, 8},
        {D::kBase, DlgKind::Edit, "", nullptr, 96, 9, 80, 12},
        {-1, DlgKind::Static, "Walking distance (m)", nullptr, 10, 29, 80, 8},
        {D::kWalking, DlgKind::Edit, "", nullptr, 96, 27, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 35, 50, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 101, 50, 50, 14},
    },
    186,
    71,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kBase, "Name of the point from which placing joins should be calculated"},
    {D::kWalking, "Radius around the base station which to scan for points"},
}};

}  // namespace

struct CPlacingJoinCalcDlg::Fields {
    CNamesEdit base;
    CFloatEdit walking;
};

CPlacingJoinCalcDlg::CPlacingJoinCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kPlacingJoinCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is a complete type, as the owning pointer needs that to delete it.
CPlacingJoinCalcDlg::~CPlacingJoinCalcDlg() = default;

BOOL CPlacingJoinCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const SurveyCalcState& state = surveyCalcState();
    Fields& f = *m_fields;
    surveyCalcStationField(f.base, *this, kBase, state.firstStation);
    f.walking.SubclassDlgItem(kWalking, this);
    // The radius is held to 0 to 100000 and shown to three decimals.
    f.walking.SetParameters(0.0, 100000.0, "%.3lf");
    f.walking.SetValue(state.walkingDistance);
    return TRUE;
}

void CPlacingJoinCalcDlg::OnOK() {
    Fields& f = *m_fields;
    // Read before the check but stored only after it: a field that had to be corrected leaves the
    // dialog open and the state as it was.
    const double walking = f.walking.GetValue();
    if (surveyFieldsCorrected({&f.walking}))
        return;
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = surveyCalcName(f.base);
    state.walkingDistance = walking;
    CSurveyDialog::OnOK();
}

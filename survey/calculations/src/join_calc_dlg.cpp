#include "survey/calculations/join_calc_dlg.h"

#include <array>
#include <string>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/calc_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CJoinCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Join Calculations",
    surveyCalcTypeControls(
        {
            {-1, DlgKind::Static, "Base station name", nullptr, 10, 11, 80, 8},
            {D::kBase, DlgKind::Edit, "", nullptr, 96, 9, 80, 12},
            {-1, DlgKind::Static, "Target station name", nullptr, 10, 27, 80, 8},
            {D::kTarget, DlgKind::Edit, "", nullptr, 96, 25, 80, 12},
        },
        {"Join type", 7, 44, 170, 50, 52}, {surveyCalcProcessButton(30, 80), surveyCalcCloseButton(104, 80)}),
    184,
    101,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kBase, "Name of the point from which the join should be calculated"},
    {D::kTarget, "Name of the point to which the join should be calculated"},
    kCalcTypeTips[0],
    kCalcTypeTips[1],
    kCalcTypeTips[2],
}};

void ListJoinBlock(const SURVCOORD& base, const SURVCOORD& target, double distance, double direction) {
    double baseFirst = 0, baseSecond = 0, targetFirst = 0, targetSecond = 0;
    surveyCalcListOrder(base.y, base.x, baseFirst, baseSecond);
    surveyCalcListOrder(target.y, target.x, targetFirst, targetSecond);
    surveyOutputNewLine();
    surveyOutputLine("  Join");
    surveyOutputLine("     %-16s  %12.3lf  %12.3lf          %s", base.name, baseFirst, baseSecond,
                     surveyCalcAngle(direction).c_str());
    surveyOutputLine("     %-16s  %12.3lf  %12.3lf       %12.3lf", target.name, targetFirst, targetSecond,
                     distance);
}

}  // namespace

struct CJoinCalcDlg::Fields {
    CNamesEdit base;
    CNamesEdit target;
};

CJoinCalcDlg::CJoinCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kJoinCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

CJoinCalcDlg::~CJoinCalcDlg() = default;

BOOL CJoinCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const SurveyCalcState& state = surveyCalcState();
    surveyCalcStationField(m_fields->base, *this, kBase, state.firstStation);
    surveyCalcStationField(m_fields->target, *this, kTarget, state.secondStation);
    surveyCalcCheckStandard(*this);
    return TRUE;
}

void CJoinCalcDlg::OnOK() {
    Fields& f = *m_fields;
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = surveyCalcName(f.base);
    state.secondStation = surveyCalcName(f.target);
    SURVCOORD base{}, target{};
    const unsigned baseRef = surveyCalcLookup(state.firstStation, base);
    if (baseRef == 0) {
        ErrorMessage("Base point not found", m_hWnd);
        return;
    }
    if (surveyCalcLookup(state.secondStation, target) == 0) {
        ErrorMessage("Target point not found", m_hWnd);
        return;
    }
    double distance = 0, direction = 0;
    coreSurvJoin(base.y, base.x, target.y, target.x, distance, direction);
    const CalcType type = surveyCalcCheckedType(*this);
    if (type == CalcType::kRadial) {
        m_radialBase.ListHead(baseRef, "Joins", base.name);
        surveyOutputLine("     %-16s         %s    %11.3lf", target.name, surveyCalcAngle(direction).c_str(),
                         distance);
    } else {
        ListJoinBlock(base, target, distance, direction);
    }
    if (type == CalcType::kChained) {
        state.firstStation = state.secondStation;
        state.secondStation.clear();
    }
    f.base.SetName(state.firstStation.c_str());
    f.target.SetName(state.secondStation.c_str());
    surveyCalcFocus(*this, type == CalcType::kStandard ? f.base : f.target);
}

#include "survey/calculations/intersect_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/calc_stations.h"
#include "survey/calculations/direction_intersection.h"
#include "survey/calculations/fixing_listings.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

using D = CIntersectCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Intersection Calculation",
    {
        {-1, DlgKind::Static, "First station", nullptr, 10, 11, 60, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 11, 66, 8},
        {D::kFirstDirection, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Second station", nullptr, 10, 29, 60, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 29, 66, 8},
        {D::kSecondDirection, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
        {-1, DlgKind::Static, "Target point", nullptr, 10, 51, 60, 8},
        {D::kTarget, DlgKind::Edit, "", nullptr, 76, 49, 76, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 69, 64, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 76, 67, 120, 120},
        surveyCalcProcessButton(94, 92),
        surveyCalcCloseButton(156, 92),
    },
    300,
    114,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kFirst, "Name of the first existing point"},
    {D::kSecond, "Name of the second existing point"},
    {D::kFirstDirection, "Oriented direction from the first point to the target"},
    {D::kSecondDirection, "Oriented direction from the second point to the target"},
    {D::kTarget, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

}  // namespace

struct CIntersectCalcDlg::Fields {
    CNamesEdit first;
    CFloatEdit firstDirection;
    CNamesEdit second;
    CFloatEdit secondDirection;
    CNamesEdit target;
    CSurfaceCombo surface;
};

CIntersectCalcDlg::CIntersectCalcDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, kIntersectCalcHelp, kTips), m_fields(std::make_unique<Fields>()) {}

CIntersectCalcDlg::~CIntersectCalcDlg() = default;

BOOL CIntersectCalcDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    const SurveyCalcState& state = surveyCalcState();
    surveyCalcStationField(f.first, *this, kFirst, state.firstStation);
    surveyCalcAngleField(f.firstDirection, *this, kFirstDirection, state.angle1);
    surveyCalcStationField(f.second, *this, kSecond, state.secondStation);
    surveyCalcAngleField(f.secondDirection, *this, kSecondDirection, state.angle2);
    surveyCalcTargetField(f.target, *this, kTarget, state.targetPoint);
    surveyCalcSurfaceField(f.surface, *this, kSurface);
    return TRUE;
}

void CIntersectCalcDlg::OnOK() {
    Fields& f = *m_fields;
    const double firstDirection = surveyCalcAngleValue(f.firstDirection);
    const double secondDirection = surveyCalcAngleValue(f.secondDirection);
    if (surveyFieldsCorrected({&f.firstDirection, &f.secondDirection}))
        return;
    if (!surveyCalcTakeSurface(*this, f.surface))
        return;
    SurveyCalcState& state = surveyCalcState();
    state.firstStation = surveyCalcName(f.first);
    state.secondStation = surveyCalcName(f.second);
    state.targetPoint = surveyCalcName(f.target);
    state.angle1 = firstDirection;
    state.angle2 = secondDirection;
    CalcStation stations[] = {{state.firstStation, "First base point not found"},
                              {state.secondStation, "Second base point not found"}};
    if (!surveyCalcLookupStations(stations))
        return;
    const SURVCOORD& first = stations[0].point;
    const SURVCOORD& second = stations[1].point;
    const auto point =
        surveyIntersectDirections({first.x, first.y}, state.angle1, {second.x, second.y}, state.angle2);
    if (!point) {
        ErrorMessage("Directions are parallel", m_hWnd);
    } else {
        SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point->y, point->x, 0);
        if (surveyCalcAddPoint(rec) != 0)
            surveyListIntersection(first, second, rec);
    }
    surveyCalcFocus(*this, f.first);
}

#include "survey/calculations/intersect_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/direction_intersection.h"
#include "survey/calculations/fixing_listings.h"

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

constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First base point not found"},
    {D::kSecond, &SurveyCalcState::secondStation, "Second base point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle1},
    {D::kSecondDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle2},
};

const CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

}  // namespace

CIntersectCalcDlg::CIntersectCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kIntersectCalcHelp, kTips, kLayout) {}

void CIntersectCalcDlg::OnOK() {
    const std::vector<CalcStation> stations = TakeFixing();
    if (stations.empty())
        return;
    const SurveyCalcState& state = surveyCalcState();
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
    FocusFirstStation();
}

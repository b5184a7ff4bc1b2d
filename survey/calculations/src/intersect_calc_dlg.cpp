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

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kFirst, "Name of the first existing point"},
    {D::kSecond, "Name of the second existing point"},
    {D::kFirstDirection, "Oriented direction from the first point to the target"},
    {D::kSecondDirection, "Oriented direction from the second point to the target"},
    {D::kTarget, kCalcTargetTip},
    {D::kSurface, kCalcSurfaceTip},
}};

constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First base point not found"},
    {D::kSecond, &SurveyCalcState::secondStation, "Second base point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle1},
    {D::kSecondDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle2},
};

constexpr CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

const DlgTemplate kTemplate = surveyCalcFixingTemplate(D::kResourceId, "Intersection Calculation",
                                                       {
                                                           {"First station", D::kFirst, 0, 9},
                                                           {"Observed direction", D::kFirstDirection, 1, 9},
                                                           {"Second station", D::kSecond, 0, 27},
                                                           {"Observed direction", D::kSecondDirection, 1, 27},
                                                       },
                                                       {"Target point", 60, 49}, kLayout);

}  // namespace

CIntersectCalcDlg::CIntersectCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kIntersectCalcHelp, kTips, kLayout) {}

void CIntersectCalcDlg::Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) {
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
}

#include "survey/calculations/arc_line_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/arc_line_cuts.h"
#include "survey/calculations/calc_adoption.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/calc_solutions_listing.h"

namespace {

using D = CArcLineCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Arc-Line Intersection",
    {
        {-1, DlgKind::Static, "Station name", nullptr, 10, 11, 60, 8},
        {D::kStation, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 11, 66, 8},
        {D::kDirection, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Arc centre name", nullptr, 10, 29, 60, 8},
        {D::kCentre, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Arc radius", nullptr, 164, 29, 66, 8},
        {D::kRadius, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
        {-1, DlgKind::Static, "Target point name", nullptr, 10, 51, 64, 8},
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
    {D::kStation, "Name of the point from which the direction was observed"},
    {D::kDirection, "Oriented direction from the base point to the target point"},
    {D::kCentre, "Name of the point from which the distance was measured"},
    {D::kRadius, "Horizontal distance measured from the arc centre to the target point"},
    {D::kTarget, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

constexpr CalcFixingStation kStations[] = {
    {D::kStation, &SurveyCalcState::firstStation, "Base point not found"},
    {D::kCentre, &SurveyCalcState::secondStation, "Arc point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle1},
    {D::kRadius, CalcObservedKind::kDistance, &SurveyCalcState::distance1},
};

const CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

}  // namespace

CArcLineCalcDlg::CArcLineCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kArcLineCalcHelp, kTips, kLayout) {}

void CArcLineCalcDlg::OnOK() {
    const std::vector<CalcStation> stations = TakeFixing();
    if (stations.empty())
        return;
    const SurveyCalcState& state = surveyCalcState();
    const SURVCOORD& station = stations[0].point;
    const SURVCOORD& centre = stations[1].point;
    const ArcLineCuts cuts =
        surveyArcLineCuts({station.x, station.y}, state.angle1, {centre.x, centre.y}, state.distance1);
    if (!cuts.intersect) {
        ErrorMessage("Elements will not intersect", m_hWnd);
    } else {
        const std::array<CalcPlanPoint, 2> solutions{cuts.first, cuts.second};
        surveyCalcListSolutions("Arc-Line Intersection", {station, centre}, solutions);
        if (const int adopted = surveyCalcAdopt(solutions); adopted != 0) {
            const CalcPlanPoint& point = solutions[adopted - 1];
            SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, 0);
            if (surveyCalcAddPoint(rec) != 0)
                surveyCalcListAdopted(rec);
        }
    }
    FocusFirstStation();
}

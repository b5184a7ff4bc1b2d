/*
 * Puts the arc-line intersection on the shared fixing dialog. The tables below tie each control to
 * a member of the shared calculation state, and the base class fills the fields from them, reads
 * them back and looks the stations up. Only then does Fix run: it computes the two cuts, lists
 * both and asks which to adopt. The adopted one is stored, and listed once it has been stored.
 */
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

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kStation, "Name of the point from which the direction was observed"},
    {D::kDirection, "Oriented direction from the base point to the target point"},
    {D::kCentre, "Name of the point from which the distance was measured"},
    {D::kRadius, "Horizontal distance measured from the arc centre to the target point"},
    {D::kTarget, kCalcTargetTip},
    {D::kSurface, kCalcSurfaceTip},
}};

// Fix takes entry 0 as the station sighted from and entry 1 as the arc centre, so the order here
// must stay in step with it.
constexpr CalcFixingStation kStations[] = {
    {D::kStation, &SurveyCalcState::firstStation, "Base point not found"},
    {D::kCentre, &SurveyCalcState::secondStation, "Arc point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle1},
    {D::kRadius, CalcObservedKind::kDistance, &SurveyCalcState::distance1},
};

constexpr CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

const DlgTemplate kTemplate = surveyCalcFixingTemplate(D::kResourceId, "Arc-Line Intersection",
                                                       {
                                                           {"Station name", D::kStation, 0, 9},
                                                           {"Observed direction", D::kDirection, 1, 9},
                                                           {"Arc centre name", D::kCentre, 0, 27},
                                                           {"Arc radius", D::kRadius, 1, 27},
                                                       },
                                                       {"Target point name", 64, 49}, kLayout);

}  // namespace

CArcLineCalcDlg::CArcLineCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kArcLineCalcHelp, kTips, kLayout) {}

void CArcLineCalcDlg::Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) {
    const SURVCOORD& station = stations[0].point;
    const SURVCOORD& centre = stations[1].point;
    // With the station at 0, 0, direction 0, the centre at x 100 and radius 60, the foot is at 100
    // and half the chord is 60: the first cut is at x 160, the second at x 40.
    const ArcLineCuts cuts =
        surveyArcLineCuts({station.x, station.y}, state.angle1, {centre.x, centre.y}, state.distance1);
    // Also false when the arc lies wholly behind a station outside it, or when a cut is not
    // finite.
    if (!cuts.intersect) {
        ErrorMessage("Elements will not intersect", m_hWnd);
    } else {
        const std::array<CalcPlanPoint, 2> solutions{cuts.first, cuts.second};
        surveyCalcListSolutions("Arc-Line Intersection", {station, centre}, solutions);
        // The answer counts from 1, so 2 picks solutions[1]; 0 means none was adopted and nothing
        // is stored.
        if (const int adopted = surveyCalcAdopt(solutions); adopted != 0) {
            const CalcPlanPoint& point = solutions[adopted - 1];
            SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, 0);
            if (surveyCalcAddPoint(rec) != 0)
                surveyCalcListAdopted(rec);
        }
    }
}

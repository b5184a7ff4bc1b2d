/*
 * Finds a point from its horizontal distances to two known stations. The tables tie the controls
 * to SurveyCalcState for CCalcFixingDlg, and Fix works on the stations and distances it is given.
 * Two circles generally cut twice, so unlike a calculation with a single answer this one lists
 * both solutions, has one adopted, and then stores and lists that one.
 */
#include "survey/calculations/trilaterate_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_adoption.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/fixing_listings.h"
#include "survey/calculations/trilateration.h"

namespace {

using D = CTrilaterateCalcDlg;

constexpr const char* kStationTip = "Name of the relevant station";
constexpr const char* kDistanceTip = "Horizontal distance from the relevant point to the target";

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kFirst, kStationTip},
    {D::kSecond, kStationTip},
    {D::kFirstDistance, kDistanceTip},
    {D::kSecondDistance, kDistanceTip},
    {D::kTarget, kCalcTargetTip},
    {D::kSurface, kCalcSurfaceTip},
}};

// The first row belongs with distance1 and the second with distance2; Fix pairs them by position.
constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First base point not found"},
    {D::kSecond, &SurveyCalcState::secondStation, "Second base point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstDistance, CalcObservedKind::kDistance, &SurveyCalcState::distance1},
    {D::kSecondDistance, CalcObservedKind::kDistance, &SurveyCalcState::distance2},
};

constexpr CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

const DlgTemplate kTemplate = surveyCalcFixingTemplate(D::kResourceId, "Trilateration Calculation",
                                                       {
                                                           {"First station", D::kFirst, 0, 9},
                                                           {"Measured distance", D::kFirstDistance, 1, 9},
                                                           {"Second station", D::kSecond, 0, 27},
                                                           {"Measured distance", D::kSecondDistance, 1, 27},
                                                       },
                                                       {"Target point", 60, 49}, kLayout);

}  // namespace

CTrilaterateCalcDlg::CTrilaterateCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kTrilaterateCalcHelp, kTips, kLayout) {}

void CTrilaterateCalcDlg::Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) {
    const SURVCOORD& first = stations[0].point;
    const SURVCOORD& second = stations[1].point;
    // Stations 100 apart with distances 60 and 80 give two points, 36 along the join and 48 to
    // either side. Distances 40 and 50 sum to less than 100 and give nothing, as do coincident
    // stations.
    const auto solutions =
        surveyTrilaterate({first.x, first.y}, state.distance1, {second.x, second.y}, state.distance2);
    if (!solutions) {
        ErrorMessage("Distances will not intersect", m_hWnd);
    } else {
        // Listed before the choice is made, so both solutions stay in the report even when neither
        // is adopted.
        surveyListTrilateration(first, second, *solutions);
        // The answer counts from 1, with 0 for none adopted, hence the subtraction when indexing.
        if (const int adopted = surveyCalcAdopt(*solutions); adopted != 0) {
            const CalcPlanPoint& point = (*solutions)[adopted - 1];
            SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, 0);
            // The adopted point is listed after it has been added, and not at all when adding
            // returns 0.
            if (surveyCalcAddPoint(rec) != 0)
                surveyCalcListAdopted(rec);
        }
    }
}

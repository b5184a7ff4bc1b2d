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

const DlgTemplate kTemplate{
    D::kResourceId,
    "Trilateration Calculation",
    {
        {-1, DlgKind::Static, "First station", nullptr, 10, 11, 60, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Measured distance", nullptr, 164, 11, 66, 8},
        {D::kFirstDistance, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Second station", nullptr, 10, 29, 60, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Measured distance", nullptr, 164, 29, 66, 8},
        {D::kSecondDistance, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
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

constexpr const char* kStationTip = "Name of the relevant station";
constexpr const char* kDistanceTip = "Horizontal distance from the relevant point to the target";

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kFirst, kStationTip},
    {D::kSecond, kStationTip},
    {D::kFirstDistance, kDistanceTip},
    {D::kSecondDistance, kDistanceTip},
    {D::kTarget, "Name of the point to be created"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First base point not found"},
    {D::kSecond, &SurveyCalcState::secondStation, "Second base point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstDistance, CalcObservedKind::kDistance, &SurveyCalcState::distance1},
    {D::kSecondDistance, CalcObservedKind::kDistance, &SurveyCalcState::distance2},
};

const CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

}  // namespace

CTrilaterateCalcDlg::CTrilaterateCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kTrilaterateCalcHelp, kTips, kLayout) {}

void CTrilaterateCalcDlg::OnOK() {
    const std::vector<CalcStation> stations = TakeFixing();
    if (stations.empty())
        return;
    const SurveyCalcState& state = surveyCalcState();
    const SURVCOORD& first = stations[0].point;
    const SURVCOORD& second = stations[1].point;
    const auto solutions =
        surveyTrilaterate({first.x, first.y}, state.distance1, {second.x, second.y}, state.distance2);
    if (!solutions) {
        ErrorMessage("Distances will not intersect", m_hWnd);
    } else {
        surveyListTrilateration(first, second, *solutions);
        if (const int adopted = surveyCalcAdopt(*solutions); adopted != 0) {
            const CalcPlanPoint& point = (*solutions)[adopted - 1];
            SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, point.y, point.x, 0);
            if (surveyCalcAddPoint(rec) != 0)
                surveyCalcListAdopted(rec);
        }
    }
    FocusFirstStation();
}

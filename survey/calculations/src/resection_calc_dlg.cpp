#include "survey/calculations/resection_calc_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/fixing_listings.h"
#include "survey/calculations/resection_cassini.h"

namespace {

using D = CResectionCalcDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Resection Calculation",
    {
        {-1, DlgKind::Static, "First station", nullptr, 10, 11, 60, 8},
        {D::kFirst, DlgKind::Edit, "", nullptr, 76, 9, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 11, 66, 8},
        {D::kFirstDirection, DlgKind::Edit, "", nullptr, 232, 9, 60, 12},
        {-1, DlgKind::Static, "Second station", nullptr, 10, 29, 60, 8},
        {D::kSecond, DlgKind::Edit, "", nullptr, 76, 27, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 29, 66, 8},
        {D::kSecondDirection, DlgKind::Edit, "", nullptr, 232, 27, 60, 12},
        {-1, DlgKind::Static, "Third station", nullptr, 10, 47, 60, 8},
        {D::kThird, DlgKind::Edit, "", nullptr, 76, 45, 76, 12},
        {-1, DlgKind::Static, "Observed direction", nullptr, 164, 47, 66, 8},
        {D::kThirdDirection, DlgKind::Edit, "", nullptr, 232, 45, 60, 12},
        {-1, DlgKind::Static, "Target point", nullptr, 10, 69, 60, 8},
        {D::kTarget, DlgKind::Edit, "", nullptr, 76, 67, 76, 12},
        {-1, DlgKind::Static, "Destination surface", nullptr, 10, 87, 64, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 76, 85, 120, 120},
        surveyCalcProcessButton(94, 110),
        surveyCalcCloseButton(156, 110),
    },
    300,
    132,
};

constexpr const char* kStationTip = "Name of the relevant observed point";
constexpr const char* kDirectionTip = "Direction from the station to the observed point";

constexpr std::array<DbfToolTip, 8> kTips{{
    {D::kFirst, kStationTip},
    {D::kSecond, kStationTip},
    {D::kThird, kStationTip},
    {D::kFirstDirection, kDirectionTip},
    {D::kSecondDirection, kDirectionTip},
    {D::kThirdDirection, kDirectionTip},
    {D::kTarget, "Name of the point to be created (the station)"},
    {D::kSurface, "Surface on which the new point should be created"},
}};

constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First base point not found"},
    {D::kSecond, &SurveyCalcState::secondStation, "Second base point not found"},
    {D::kThird, &SurveyCalcState::thirdStation, "Third base point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle1},
    {D::kSecondDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle2},
    {D::kThirdDirection, CalcObservedKind::kDirection, &SurveyCalcState::angle3},
};

const CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

}  // namespace

CResectionCalcDlg::CResectionCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kResectionCalcHelp, kTips, kLayout) {}

void CResectionCalcDlg::OnOK() {
    const std::vector<CalcStation> stations = TakeFixing();
    if (stations.empty())
        return;
    const SurveyCalcState& state = surveyCalcState();
    const std::array<SURVCOORD, 3> points{stations[0].point, stations[1].point, stations[2].point};
    const std::array<double, 3> observed{state.angle1, state.angle2, state.angle3};
    const auto fix = surveyResectCassini({points[0].x, points[0].y}, observed[0], {points[1].x, points[1].y},
                                         observed[1], {points[2].x, points[2].y}, observed[2]);
    if (!fix) {
        ErrorMessage("Point lies on the danger circle", m_hWnd);
    } else {
        SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, fix->point.y, fix->point.x, 0);
        if (surveyCalcAddPoint(rec) != 0)
            surveyListResection(points, observed, rec, fix->correction);
    }
    FocusFirstStation();
}

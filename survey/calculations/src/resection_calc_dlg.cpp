/*
 * Solves a three-point resection: the occupied point is found from the directions observed at it
 * to three known stations. The constant tables tie each control to a member of SurveyCalcState,
 * and the constructor hands them to CCalcFixingDlg. Fix then receives the stations with the state,
 * calls surveyResectCassini, and stores and lists the one point that results.
 */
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
    {D::kSurface, kCalcSurfaceTip},
}};

// Fix reads stations[0] to stations[2] beside angle1 to angle3, so these rows and those of
// kObservations must keep the same order.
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

constexpr CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

const DlgTemplate kTemplate = surveyCalcFixingTemplate(D::kResourceId, "Resection Calculation",
                                                       {
                                                           {"First station", D::kFirst, 0, 9},
                                                           {"Observed direction", D::kFirstDirection, 1, 9},
                                                           {"Second station", D::kSecond, 0, 27},
                                                           {"Observed direction", D::kSecondDirection, 1, 27},
                                                           {"Third station", D::kThird, 0, 45},
                                                           {"Observed direction", D::kThirdDirection, 1, 45},
                                                       },
                                                       {"Target point", 60, 67}, kLayout);

}  // namespace

CResectionCalcDlg::CResectionCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kResectionCalcHelp, kTips, kLayout) {}

// Needs at least three stations, since indexing a span is not checked.
void CResectionCalcDlg::Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) {
    const std::array<SURVCOORD, 3> points{stations[0].point, stations[1].point, stations[2].point};
    const std::array<double, 3> observed{state.angle1, state.angle2, state.angle3};
    const auto fix = surveyResectCassini({points[0].x, points[0].y}, observed[0], {points[1].x, points[1].y},
                                         observed[1], {points[2].x, points[2].y}, observed[2]);
    // The solver also gives no result when two stations coincide or the point is not finite, so
    // this message covers those cases too.
    if (!fix) {
        ErrorMessage("Point lies on the danger circle", m_hWnd);
    } else {
        // The new point takes y before x, the reverse of CalcPlanPoint: a fix at x 100, y 20 is
        // passed as 20, 100. Its height is 0.
        SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, fix->point.y, fix->point.x, 0);
        // A return of 0 skips the listing. The correction listed turns observed directions into
        // oriented ones: a third direction of 350° whose computed bearing is 20° gives -330°,
        // brought to 30°.
        if (surveyCalcAddPoint(rec) != 0)
            surveyListResection(points, observed, rec, fix->correction);
    }
}

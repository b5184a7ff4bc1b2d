#include "survey/calculations/parallel_calc_dlg.h"

#include <array>
#include <span>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "survey/calculations/calc_dialog.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/parallel_point.h"
#include "survey/entry/survey_output.h"

namespace {

using D = CParallelCalcDlg;

constexpr std::array<DbfToolTip, 7> kTips{{
    {D::kFirst, "Name of a point that falls on line 1"},
    {D::kMiddle, "Name of the point at the intersection of line 1 and line 2"},
    {D::kLast, "Name of a point on line 2"},
    {D::kFirstOffset, "Horizontal distance from this line to the first offset line"},
    {D::kSecondOffset, "Horizontal distance from this line to the second offset line"},
    {D::kTarget, kCalcTargetTip},
    {D::kSurface, kCalcSurfaceTip},
}};

void ListPointLine(const SURVCOORD& point) {
    double first = 0, second = 0;
    surveyCalcListOrder(point.y, point.x, first, second);
    surveyOutputLine("                                   %-16s %12.3lf %12.3lf", point.name, first, second);
}

void ListParallelPoint(std::span<const CalcStation> points, double firstOffset, double secondOffset,
                       const ParallelPoint& result, const SURVCOORD& rec) {
    const SURVCOORD& middle = points[1].point;
    surveyOutputNewLine();
    surveyOutputLine("  Parallel Line");
    surveyOutputNewLine();
    surveyOutputLine("  Offset %.3lf from %s to %s  and  %.3lf from %s to %s", firstOffset,
                     points[0].point.name, middle.name, secondOffset, middle.name, points[2].point.name);
    ListPointLine(middle);
    surveyOutputLine("  %-16s to %-16s   %s %10.3lf", middle.name, rec.name,
                     surveyCalcAngle(result.direction).c_str(), result.distance);
    ListPointLine(rec);
    surveyOutputLine("                                   ================ ============ ============");
}

constexpr CalcFixingStation kStations[] = {
    {D::kFirst, &SurveyCalcState::firstStation, "First point not found"},
    {D::kMiddle, &SurveyCalcState::secondStation, "Intersection point not found"},
    {D::kLast, &SurveyCalcState::thirdStation, "Third point not found"},
};

constexpr CalcFixingObservation kObservations[] = {
    {D::kFirstOffset, CalcObservedKind::kOffset, &SurveyCalcState::distance1},
    {D::kSecondOffset, CalcObservedKind::kOffset, &SurveyCalcState::distance2},
};

constexpr CalcFixingLayout kLayout{kStations, kObservations, D::kTarget, D::kSurface};

const DlgTemplate kTemplate =
    surveyCalcFixingTemplate(D::kResourceId, "Parallel Point",
                             {
                                 {"First point", D::kFirst, 0, 9},
                                 {"Middle point", D::kMiddle, 0, 27},
                                 {"Last point", D::kLast, 0, 45},
                                 // Each offset beside the end of its line that it follows from.
                                 {"Offset from line 1", D::kFirstOffset, 1, 18},
                                 {"Offset from line 2", D::kSecondOffset, 1, 36},
                             },
                             {"Target point", 64, 67}, kLayout);

}  // namespace

CParallelCalcDlg::CParallelCalcDlg(CWnd* parent)
    : CCalcFixingDlg(kTemplate, parent, kParallelCalcHelp, kTips, kLayout) {}

void CParallelCalcDlg::Fix(std::span<const CalcStation> points, const SurveyCalcState& state) {
    const SURVCOORD& first = points[0].point;
    const SURVCOORD& middle = points[1].point;
    const SURVCOORD& last = points[2].point;
    const ParallelPoint result = surveyParallelPoint({first.x, first.y}, {middle.x, middle.y},
                                                     {last.x, last.y}, state.distance1, state.distance2);
    // A corner named again as an end gives no line on that side.
    const bool corner =
        points[0].reference == points[1].reference || points[2].reference == points[1].reference;
    if (!result.accepted || corner) {
        InfoMessage("This data is doubtful", m_hWnd);
    } else {
        SURVCOORD rec = surveyCalcNewPoint(state.targetPoint, result.point.y, result.point.x, 0);
        if (surveyCalcAddPoint(rec) != 0)
            ListParallelPoint(points, state.distance1, state.distance2, result, rec);
    }
}

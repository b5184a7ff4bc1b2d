/*
 * Reports pairs of points that lie within a radius of each other and, for option 2, within a
 * height difference too. After the two dialogs, one scan clears old marks and a second looks
 * around each unmarked point for its first match. Marks left from earlier would hide points, so
 * the comparison is skipped if Escape interrupts the clearing; the report is closed either way.
 */
#include "survey/points/point_compare.h"

#include <cmath>
#include <cstdio>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/surface_filter.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/entry/survey_work.h"
#include "survey/points/mark_pass.h"
#include "survey/points/point_screen_runners.h"

namespace {

void OpenReport(const SurveyPointParams& params) {
    char title[96];
    if (params.optionIndex == 1)
        std::snprintf(title, sizeof title, "Compare Coordinates ( Radius %.3lf )", params.radius);
    else
        std::snprintf(title, sizeof title, "Compare Coordinates ( Radius %.3lf / Difference %.3lf )",
                      params.radius, params.heightDiff);
    char first = 0, second = 0;
    surveyReportAxisLetters(first, second);
    char heading[128];
    std::snprintf(heading, sizeof heading,
                  "  Name                  %c            %c         Name               D%c     D%c    Dist    Dz",
                  first, second, first, second);
    surveyOpenPointReport(title,
                          {heading, "  ====               ========     ========     ====              ====   ====   "
                                    "====   ===="});
}

// Height counts for option 2 alone. With radius 0.5 and difference 0.1, points 0.3 apart in plan
// at heights 10.00 and 10.25 match under option 1 but not under option 2, because 0.25 is over
// 0.1.
bool Matches(const SurveyPointParams& params, const SURVCOORD& p, const SURVCOORD& q) {
    if (!surveyWithinRadius(surveyPlanDistance(p.y, p.x, q.y, q.x), params.radius))
        return false;
    return params.optionIndex != 2 || surveyWithinRadius(std::fabs(q.z - p.z), params.heightDiff);
}

// Differences are P minus Q, in the same axis order as the coordinate columns. Heights 12.5 and
// 12.0 give Dz 0.500, and the reverse pair gives -0.500. Dist is the plan distance, without
// height.
void ReportPair(const SURVCOORD& p, const SURVCOORD& q) {
    double pFirst = 0, pSecond = 0, qFirst = 0, qSecond = 0;
    surveyReportOrder(p, pFirst, pSecond);
    surveyReportOrder(q, qFirst, qSecond);
    surveyOutputLine("  %-14s%13.3lf%13.3lf     %-16s%7.3lf%7.3lf%7.3lf%7.3lf", p.name, pFirst, pSecond, q.name,
                     pFirst - qFirst, pSecond - qSecond, surveyPlanDistance(p.y, p.x, q.y, q.x), p.z - q.z);
}

// P lists its first neighbour and is marked: a marked point is examined no
// more and is no neighbour of any later point.
void Examine(const SurveyPointParams& params, SURVCOORD& p, unsigned ref) {
    const NAMEFILT& filter = surveyWork().filter;
    // The reference test keeps P from matching itself at distance 0. Returning true moves on to
    // the next neighbour, false ends the search. With A, B and C all in range and met in that
    // order, A lists B and is marked, B passes over A and lists C, and C finds both marked and
    // lists nothing: three points, two lines.
    surveyScanAround(p, params.radius, [&](SURVCOORD& q, unsigned qRef) {
        if (qRef == ref || surveyMark(q) != 0 || dbfPassesFilter(&q, &filter) == 0 || !Matches(params, p, q))
            return true;
        surveySetMark(p, ref, 1);
        ReportPair(p, q);
        return false;
    });
}

}  // namespace

void surveyPointCompare() {
    if (!surveyBeginPointCommand())
        return;
    if (surveyCompareDetailDialog() == 0 || dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    SurveyPointParams& params = surveyPointParams();
    // The marks are stored bucket after bucket.
    const CBulkBucketWrites bulk;
    // Opened after both dialogs, so cancelling either one leaves no comparison report behind.
    OpenReport(params);
    surveyShowScanStatus("Scanning site (Esc to cancel)");
    if (surveyClearMarksUnlessEscaped(params.escapeFlag)) {
        surveyScanPoints(params.escapeFlag, [&](SURVCOORD& p, unsigned ref) {
            if (surveyMark(p) == 0 && surveyPassesSurfaceFilter(p, params.baseSurface))
                Examine(params, p, ref);
            return tScanStep::kKept;
        });
    }
    surveyClosePointReport();
}

#include "survey/points/point_screen.h"

#include <optional>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/manual_details_dlg.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/entry/survey_work.h"
#include "survey/points/line_transfer.h"
#include "survey/points/mark_pass.h"
#include "survey/points/point_screen_runners.h"

namespace {

bool Candidate(const SURVCOORD& q, unsigned qRef, unsigned pRef) {
    return qRef != pRef && surveyMark(q) == 0 && dbfPassesFilter(&q, &surveyWork().filter) != 0;
}

bool Near(const SurveyPointParams& params, const SURVCOORD& p, const SURVCOORD& q) {
    return surveyWithinRadius(surveyPlanDistance(p.y, p.x, q.y, q.x), params.radius);
}

RRect SquareAround(const SURVCOORD& p, double distance) {
    RRect square;
    square.maxY = p.y + distance;
    square.minY = p.y - distance;
    square.minX = p.x - distance;
    square.maxX = p.x + distance;
    return square;
}

// Every neighbour gets P's plan position, keeping its height. The moved
// neighbour may change its reference and its bucket, so the square's walk
// goes on after the point met before it, or from the start when it was the
// first. site: the limits the whole walk runs in; a move onto P leaves every
// point inside them, so they are set back as they were rather than found
// again by a walk of every point, as the site's limits are after each move.
void SetNeighboursSame(const SurveyPointParams& params, SURVCOORD& p, unsigned pRef, RRect& site) {
    RRect square = SquareAround(p, params.radius);
    SURVCOORD q{};
    unsigned previous = 0;
    unsigned qRef = dbfStartCoord(q, &square);
    while (qRef != 0) {
        if (Candidate(q, qRef, pRef) && Near(params, p, q)) {
            q.work[0] = 1;
            q.y = p.y;
            q.x = p.x;
            dbfEditCoord(q, qRef);
            qRef = previous;
            if (qRef == 0) {
                qRef = dbfStartCoord(q, &square);
                continue;
            }
        }
        previous = qRef;
        qRef = dbfNextCoord(q, qRef);
    }
    dbfScanLimits(&site);
    // The neighbours' moves may have rewritten P's lines.
    dbfGrabCoord(p, pRef);
    surveySetMark(p, pRef, 1);
}

// P is deleted for its first neighbour, which takes P's lines when asked.
void DeleteForNeighbour(const SurveyPointParams& params, SURVCOORD& p, unsigned pRef) {
    surveyScanAround(p, params.radius, [&](SURVCOORD& q, unsigned qRef) {
        if (!Candidate(q, qRef, pRef) || !Near(params, p, q))
            return true;
        surveySetMark(p, pRef, 1);
        if (params.retainLines != 0)
            surveyMoveLines(p, pRef, qRef);
        return false;
    });
}

// The user decides for each neighbour in turn, until P is deleted or the
// screening cancelled.
void AskForEachNeighbour(SurveyPointParams& params, SURVCOORD& p, unsigned pRef) {
    surveyScanAround(p, params.radius, [&](SURVCOORD& q, unsigned qRef) {
        if (!Candidate(q, qRef, pRef) || !Near(params, p, q))
            return true;
        params.firstPoint = pRef;
        params.secondPoint = qRef;
        params.action = 0;
        if (surveyManualDetailsDialog() == 0) {
            params.escapeFlag = 1;
            return false;
        }
        const bool first = params.optionIndex == 1;
        SURVCOORD& chosen = first ? p : q;
        const unsigned chosenRef = first ? pRef : qRef;
        if (params.action == CManualDetailsDlg::kActionDelete) {
            surveySetMark(chosen, chosenRef, 1);
            return !first;
        }
        if (params.action == CManualDetailsDlg::kActionZeroHeight) {
            chosen.z = 0;
            dbfStoreCoord(chosen, chosenRef, 1);
            surveyReportPoint(chosen);
        }
        return true;
    });
}

void ShowExamined(const SURVCOORD& p) {
    if (CCadWindow* cad = surveyState().cad)
        cad->gsDisplayPoint(p.y, p.x, surveyState().defaultPen, 0, 0.0f, nullptr);
}

// false when Escape (or a cancelled pair) ended it.
bool SearchPass(SurveyPointParams& params) {
    const NAMEFILT& filter = surveyWork().filter;
    // The limits the whole walk starts in.
    RRect site;
    dbfBuckLimit(&site, 0);
    surveyScanPoints(params.escapeFlag, [&](SURVCOORD& p, unsigned ref) {
        if (surveyMark(p) != 0 || dbfPassesFilter(&p, &filter) == 0)
            return tScanStep::kKept;
        ShowExamined(p);
        if (params.screenMode == 2)
            AskForEachNeighbour(params, p, ref);
        else if (params.setSame != 0)
            SetNeighboursSame(params, p, ref, site);
        else
            DeleteForNeighbour(params, p, ref);
        return tScanStep::kKept;
    });
    return params.escapeFlag == 0;
}

void RemovalPass(SurveyPointParams& params) {
    surveyShowScanStatus("Removing points (Esc to cancel)");
    surveyScanPoints(params.escapeFlag, [](SURVCOORD& rec, unsigned) {
        if (surveyMark(rec) == 0)
            return tScanStep::kKept;
        surveyReportPoint(rec);
        return tScanStep::kRemoved;
    });
}

void OpenReport(const SurveyPointParams& params) {
    char title[64];
    std::snprintf(title, sizeof title, "Screen Points ( Radius %.3lf )", params.radius);
    surveyOpenPointReport(title);
    surveyShowScanStatus("Scanning site (Esc to cancel)");
}

void Screen(bool automatic) {
    if (!surveyBeginPointCommand() || surveyScreenDetailsDialog(automatic) == 0)
        return;
    surveyPointParams().screenMode = automatic ? 1 : 2;
    surveyScreenPoints();
}

}  // namespace

void surveyScreenPoints() {
    if (dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    SurveyPointParams& params = surveyPointParams();
    // The passes store bucket after bucket; the manual screening, which
    // waits on the user between its stores, keeps each store safe at once.
    std::optional<CBulkBucketWrites> bulk;
    if (params.screenMode != 2)
        bulk.emplace();
    OpenReport(params);
    if (surveyClearMarksUnlessEscaped(params.escapeFlag) && SearchPass(params) && params.setSame == 0)
        RemovalPass(params);
    surveyClosePointReport();
}

void surveyPointScreenAuto() {
    Screen(true);
}

void surveyPointScreenManual() {
    Screen(false);
}

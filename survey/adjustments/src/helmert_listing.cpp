/*
 * Writes a transformation to the survey report: first the common points with their residuals and
 * the fit's figures, then origins and constants, then a line for each point moved.
 * surveyHelmertListParameters has to run before surveyHelmertTransformPoint, since it ends with
 * the column heads under which the point lines fall. Coordinate pairs pass through
 * surveyTraverseListOrder before printing, so old, new and residual columns share one order.
 */
#include "survey/adjustments/helmert_listing.h"

#include <cmath>

#include "cad/window/cad_window.h"
#include "core/helmert.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_runner_keys.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_settings_readings.h"
#include "survey/entry/survey_state.h"

namespace {

// A swing this close to zero is listed without a sign.
constexpr double kSignedSwing = 1e-12;

// An axis label without a letter leaves its column head blank.
char Letter(char letter) {
    return letter != '\0' ? letter : ' ';
}

// The points array must follow the order of the fit, one entry for each common point. It may be
// null, and then the names are left blank.
void ListCommonPoints(void* transform, const unsigned* points) {
    surveyOutputLine("  Common Points :-");
    surveyOutputNewLine();
    surveyOutputLine("                         Old system               New system            Residuals");
    surveyOutputLine("                   ======================== ========================  ==============");
    const int count = helmertGetPointCount(transform);
    // The fit names the next index itself, and the loop ends when that is negative or reaches the
    // count.
    for (int index = 0; index >= 0 && index < count;) {
        double oldY = 0, oldX = 0, newY = 0, newX = 0, residualY = 0, residualX = 0;
        const int next = helmertCalcResidual(transform, index, oldY, oldX, newY, newX, residualY, residualX);
        SURVCOORD rec{};
        // A point that can no longer be read still gets its line, with an empty name, because its
        // coordinates come from the fit.
        if (points == nullptr || !dbfGrabCoord(rec, points[index]))
            rec.name[0] = '\0';
        double o[2], n[2], r[2];
        surveyTraverseListOrder(oldY, oldX, o[0], o[1]);
        surveyTraverseListOrder(newY, newX, n[0], n[1]);
        surveyTraverseListOrder(residualY, residualX, r[0], r[1]);
        surveyOutputLine("  %-16s %11.3lf%13.3lf %11.3lf%13.3lf%8.3lf%8.3lf", rec.name, o[0], o[1], n[0],
                         n[1], r[0], r[1]);
        index = next;
    }
    surveyOutputNewLine();
    int used = 0;
    double scale = 0, swing = 0, change = 0;
    helmertGetAccumulators(transform, used, scale, swing, change);
    surveyOutputLine("  Common points        %4d", used);
    surveyOutputLine("  Scale factor   %10.6lf", scale);
    int degrees = 0, minutes = 0, seconds = 0;
    // The angle is split without its sign, which is printed apart, because a swing under one
    // degree has 0 degrees and could not show it there. Minus half a degree prints as a minus,
    // then 0, 30 and 00.
    coreSurvBreak(std::fabs(swing), degrees, minutes, seconds);
    const char separator = transformCommandSettings().dmsSeparator;
    surveyOutputLine("  Swing (d.mmss) %c%3d%c%02d%c%02d", swing < -kSignedSwing ? '-' : ' ', degrees,
                     separator, minutes, separator, seconds);
    surveyOutputNewLine();
}

bool KeepParameters() {
    // Without a frame the question has no owner window; an answer other than Yes saves nothing.
    CMDIFrameWnd* frame = surveyState().frame;
    return MessageBox(frame != nullptr ? frame->m_hWnd : nullptr, "Save transformation parameters", "Save",
                      MB_YESNO) == IDYES;
}

}  // namespace

void surveyHelmertListParameters(void* transform, const unsigned* points, bool ownParameters) {
    surveyOutputLine("  Coordinate Transformation.   (Least square fit)");
    surveyOutputLine("  ===============================================");
    surveyOutputNewLine();
    HelmertParameters p;
    // Core takes each origin with its survey y first.
    helmertGetTransformParams(transform, p.sourceY, p.sourceX, p.targetY, p.targetX, p.a, p.b);
    // Only a fitted transform has common points to list. The user's own parameters were already
    // saved when their dialog closed, so they are not offered for saving again.
    if (!ownParameters) {
        ListCommonPoints(transform, points);
        if (KeepParameters())
            surveyWriteHelmertParameters(p);
    }
    const SurveyAxisLetters axis = surveyReadAxisLetters();
    CCadWindow* cad = surveyState().cad;
    // Without a drawing window the horizontal axis letter heads the first column.
    const bool northEast = cad != nullptr && cad->gsIsNorthEast() != 0;
    surveyOutputLine("  Origin shifts       %c            %c",
                     Letter(northEast ? axis.vertical : axis.horizontal),
                     Letter(northEast ? axis.horizontal : axis.vertical));
    double first = 0, second = 0;
    surveyTraverseListOrder(p.sourceY, p.sourceX, first, second);
    surveyOutputLine("           From  %11.3lf%13.3lf", first, second);
    surveyTraverseListOrder(p.targetY, p.targetX, first, second);
    surveyOutputLine("           To    %11.3lf%13.3lf", first, second);
    surveyOutputLine("  Constants           a            b");
    surveyOutputLine("                %12.10lf %12.10lf", p.a, p.b);
    surveyOutputNewLine();
    // These heads belong to the point lines that surveyHelmertTransformPoint writes afterwards.
    surveyOutputLine("                          Old system                  New system");
    surveyOutputLine("                   =========================   =========================");
}

void surveyHelmertTransformPoint(void* transform, const SURVCOORD& in, SURVCOORD& out) {
    // Copying the whole record carries over name, height and surface; only y and x are then
    // replaced. The two must be different records, because the old coordinates are still read from
    // the input after the move.
    out = in;
    helmertTransformPoint(transform, in.y, in.x, out.y, out.x);
    double oldFirst = 0, oldSecond = 0, newFirst = 0, newSecond = 0;
    surveyTraverseListOrder(in.y, in.x, oldFirst, oldSecond);
    surveyTraverseListOrder(out.y, out.x, newFirst, newSecond);
    surveyOutputLine("  %16s %11.3lf %13.3lf   %11.3lf %13.3lf", in.name, oldFirst, oldSecond, newFirst,
                     newSecond);
}

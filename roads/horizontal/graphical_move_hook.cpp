// Moving a PI, or the start or end of its curve along its tangent (which
// gives the curve a new radius), by dragging it on the CAD window. The drag
// changes only the PI array, shown as a rubber band; the drop writes the
// spreadsheet row.

#include <algorithm>
#include <cmath>

#include "cad/window/cad_window.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/graphical_edit.h"
#include "horizontal/graphical_paint.h"
#include "horizontal/graphical_snap.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_state.h"
#include "shell/module_values.h"
#include "terrain/terrain_toggles.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFarAway = 2147483647.0;
// The line laid across the tangent through the dragged point reaches this
// far to either side.
constexpr double kAcrossHalf = 1000.0;
constexpr int kPicking = 1;
constexpr int kDragging = 2;

constexpr const char* kPickPrompt = "Indicate PI or EC/BC to move";
constexpr const char* kPickAgainPrompt = "Indicate PI or BC/EC to move";
constexpr const char* kPIPrompt = "Indicate new position for PI";

double Distance(double y1, double x1, double y2, double x2) {
    return std::hypot(y1 - y2, x1 - x2);
}

// A curve's ends: the transition's outer end when the curve has one (the
// transition's points are left as they were when it has none).
void CurveStart(const HorCurveRec& pi, double& y, double& x) {
    const bool btc = !roadIsZero(pi.trIn);
    y = btc ? pi.btcY : pi.bcY;
    x = btc ? pi.btcX : pi.bcX;
}
void CurveEnd(const HorCurveRec& pi, double& y, double& x) {
    const bool etc = !roadIsZero(pi.trOut);
    y = etc ? pi.etcY : pi.ecY;
    x = etc ? pi.etcX : pi.ecX;
}

struct NearestEnd {
    double distance = kFarAway;
    int row = 0;
};

// The part of the alignment the pick takes: the PI of row s, or the start
// or end of a curve of the PIs around it, whichever is nearest; the PI
// wins a tie, the start before the end.
MovePart PickedPart(const HorCurveRec* pis, int last, int& s, double y, double x) {
    const double toPI = Distance(y, x, pis[s - 1].y, pis[s - 1].x);
    NearestEnd start, end;
    const int first = std::max(s - 2, 0);
    for (int j = first; j <= std::min(first + 2, last); ++j) {
        // The end points have no curve.
        if (j < 1 || j >= last)
            continue;
        double cy = 0.0, cx = 0.0;
        CurveStart(pis[j], cy, cx);
        if (const double d = Distance(y, x, cy, cx); d < start.distance)
            start = {d, j + 1};
        CurveEnd(pis[j], cy, cx);
        if (const double d = Distance(y, x, cy, cx); d < end.distance)
            end = {d, j + 1};
    }
    if (!roadExceeds(toPI, std::min(start.distance, end.distance)))
        return MovePart::PI;
    if (!roadExceeds(start.distance, std::min(toPI, end.distance))) {
        s = start.row;
        return MovePart::CurveStart;
    }
    s = end.row;
    return MovePart::CurveEnd;
}

void Pick(CCadWindow& cad, CHorAlignment& alignment, double y, double x) {
    HorizontalState& state = horState();
    GraphicalEditState& edit = graphicalEdit();
    int s = alignment.FindNearestPI({y, x}, 0);
    if (s <= 0)
        return;
    const HorCurveRec* pis = alignment.Rows();
    edit.movePart = PickedPart(pis, state.piCount - 1, s, y, x);
    state.currentPI = s;
    HorPIRow& row = horDialogValues().editPI;
    alignment.GetPIRow(row, s);
    const HorCurveRec& pi = pis[s - 1];
    edit.dragRadius = pi.radius;
    double cy = pi.y, cx = pi.x;
    switch (edit.movePart) {
        case MovePart::PI:
            cad.gsSetPrompt(kPIPrompt);
            break;
        case MovePart::CurveStart:
            CurveStart(pi, cy, cx);
            cad.gsSetPrompt(roadIsZero(pi.trIn) ? "Indicate new position for BCC on the current alignment"
                                                : "Indicate new position for BTC on the current alignment");
            break;
        case MovePart::CurveEnd:
            CurveEnd(pi, cy, cx);
            cad.gsSetPrompt(roadIsZero(pi.trOut) ? "Indicate new position for ECC on the current alignment"
                                                 : "Indicate new position for ETC on the current alignment");
            break;
    }
    cad.gsSetCurrCoord(cy, cx);
    // Wiped from the screen and drawn again in the exclusive-or mode, so
    // that the first rubber band takes them away.
    PaintAroundPI(cad, alignment, s, kEraseDrawMode);
    PaintAroundPI(cad, alignment, s, kXorDrawMode);
    edit.movePhase = kDragging;
    if (terrainIsSnapMode() == 0)
        cad.gsSetSnapMode(edit.savedSnap);
}

// The radius that puts the curve's start (or end) where the line across
// its tangent through the point meets the tangent; the present radius when
// it misses or no curve fits.
double RadiusAlongTangent(const HorCurveRec& pi, const HorCurveRec& far, double bearing, double transition,
                          double y, double x) {
    double ay = 0.0, ax = 0.0, by = 0.0, bx = 0.0;
    coreSurvPolar(y, x, bearing + kPi / 2.0, kAcrossHalf, ay, ax);
    coreSurvPolar(y, x, bearing - kPi / 2.0, kAcrossHalf, by, bx);
    int onAcross = 0, onTangent = 0;
    const PNT_2D_record hit =
        coreIntersectionLines(ay, ax, by, bx, far.y, far.x, pi.y, pi.x, onAcross, onTangent);
    const double halfTan = std::tan(pi.deflection / 2.0);
    if (!onAcross || !onTangent || roadIsZero(halfTan))
        return pi.radius;
    double shift = 0.0, k = 0.0, sx = 0.0, sy = 0.0;
    if (!roadIsZero(transition) && !roadIsZero(pi.radius))
        dbfQubicSpiraldata_all(transition, transition / (2.0 * pi.radius), shift, k, sx, sy);
    const double tangent = Distance(hit.x, hit.y, pi.y, pi.x);
    const double radius = (tangent - k) / halfTan - shift;
    return radius < 0.0 ? pi.radius : radius;
}

void Drag(CCadWindow& cad, CHorAlignment& alignment, double y, double x) {
    HorizontalState& state = horState();
    GraphicalEditState& edit = graphicalEdit();
    const int s = state.currentPI;
    HorCurveRec* pis = alignment.Rows();
    HorCurveRec& pi = pis[s - 1];
    PaintAroundPI(cad, alignment, s, kXorDrawMode);
    switch (edit.movePart) {
        case MovePart::PI: {
            HorPIRow& row = horDialogValues().editPI;
            row.y = pi.y = y;
            row.x = pi.x = x;
            break;
        }
        case MovePart::CurveStart:
            pi.radius = edit.dragRadius = RadiusAlongTangent(pi, pis[s - 2], pi.backBearing, pi.trIn, y, x);
            break;
        case MovePart::CurveEnd:
            pi.radius = edit.dragRadius = RadiusAlongTangent(pi, pis[s], pi.forwardBearing, pi.trOut, y, x);
            break;
    }
    alignment.ComputeCurves(state.piCount - 1, 0);
    PaintAroundPI(cad, alignment, s, kXorDrawMode);
    roadModules().horizontal.edited = 1;
}

void Drop(CCadWindow& cad, CHorAlignment& alignment, double y, double x) {
    HorizontalState& state = horState();
    GraphicalEditState& edit = graphicalEdit();
    const int s = state.currentPI;
    PaintAroundPI(cad, alignment, s, kXorDrawMode);
    SnapToSurveyPoint(cad, y, x);
    HorPIRow& row = horDialogValues().editPI;
    if (edit.movePart == MovePart::PI) {
        HorCurveRec& pi = alignment.Rows()[s - 1];
        row.y = pi.y = y;
        row.x = pi.x = x;
    } else {
        row.radius = edit.dragRadius;
    }
    row.offset = 0.0;
    alignment.PutPIRow(row, s);
    state.piCount = alignment.Compute(1);
    PaintAroundPI(cad, alignment, s, kNormalDrawMode);
    const int pen = roadModules().horizontal.centreLinePen;
    alignment.DrawTangents(s - 1, pen);
    alignment.DrawTangents(s + 1, pen);
    cad.gsSetViewDirty(true);
    edit.movePhase = kPicking;
    cad.gsSetPrompt(kPickAgainPrompt);
}

// Right button while dragging: the rubber band taken away and the PI array
// computed again from the spreadsheet, which the drag never changed.
void Abandon(CCadWindow& cad, CHorAlignment& alignment) {
    HorizontalState& state = horState();
    const int s = state.currentPI;
    PaintAroundPI(cad, alignment, s, kXorDrawMode);
    state.piCount = alignment.Compute(0);
    PaintAroundPI(cad, alignment, s, kNormalDrawMode);
    cad.gsCursorSnapPoint();
    graphicalEdit().movePhase = kPicking;
    cad.gsSetPrompt(kPickAgainPrompt);
}

}  // namespace

void GraphicalMoveHook(CCadWindow* cad, short code, double y, double x) {
    GraphicalEditState& edit = graphicalEdit();
    CHorAlignment* alignment = horState().current;
    const bool dragging = edit.movePhase == kDragging;
    switch (code) {
        case kCodeStart:
            edit.movePhase = kPicking;
            TakeOverSnap(*cad);
            cad->gsCursorSnapPoint();
            cad->gsSetPrompt(kPickPrompt);
            break;
        case kCodePoint:
            if (alignment && dragging)
                Drop(*cad, *alignment, y, x);
            else if (alignment)
                Pick(*cad, *alignment, y, x);
            break;
        case kCodeMove:
            if (alignment && dragging)
                Drag(*cad, *alignment, y, x);
            break;
        case kCodeRightDown:
            if (alignment && dragging)
                Abandon(*cad, *alignment);
            else
                cad->EndFunc();
            break;
        case kCodeEnd:
        case kCodeSuspend:
            EndGraphicalFunction(*cad);
            break;
        case kCodeResume:
            TakeOverSnap(*cad);
            if (!dragging || terrainIsSnapMode() != 0)
                cad->gsCursorSnapPoint();
            else
                cad->gsSetSnapMode(edit.savedSnap);
            cad->gsSetPrompt(dragging ? kPIPrompt : kPickAgainPrompt);
            break;
        default:
            break;
    }
}

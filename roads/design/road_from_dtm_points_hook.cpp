// Control points picked along a surveyed road: the start PI, a point on the
// first straight, then for each bend a point on its curve and two on the
// straight after it. Each bend's PI and fitted radius is appended as it is
// found; Esc appends the end and hands over to the vertical stage.

#include <cmath>

#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "design/road_from_dtm.h"
#include "design/road_from_dtm_fit.h"
#include "design/road_from_dtm_hooks.h"
#include "design/road_from_dtm_preview.h"
#include "design/road_from_dtm_rows.h"
#include "horizontal/curve_tolerance.h"
#include "platform/ui/wnd.h"

namespace {

// The values index kPrompts, so both must keep the same order and length.
enum PointsState { kIdle, kStartPI, kFirstStraight, kCurvePoint, kNextFirst, kNextSecond };

constexpr const char* kPrompts[] = {
    "",
    "Indicate the start PI",
    "Indicate a point on the first straight",
    "Indicate a point on the curve (Esc. to stop)",
    "Indicate first point on the next straight (Esc. to stop)",
    "Indicate next point on the straight (Esc. to stop)",
};

struct PointsPicking {
    int state = kIdle;
    // The PI counter: the number of the next row.
    int n = 0;
    // straight is the leg leading into the bend, curve the point on the bend, next the leg leaving
    // it. A point left at zero counts as not picked.
    PlanPoint straight[2];
    PlanPoint curve;
    PlanPoint next[2];
};

PointsPicking& Picking() {
    static PointsPicking picking;
    return picking;
}

bool NonZero(const PlanPoint& p) {
    return !roadIsZero(p.y) || !roadIsZero(p.x);
}

HWND Owner() {
    const CRoadFromDTM* extraction = roadCurrentFromDTM();
    return extraction && extraction->Parent() ? extraction->Parent()->GetSafeHwnd() : nullptr;
}

void Prompt(CCadWindow& cad, int state) {
    cad.gsSetPrompt(kPrompts[state]);
}

// Sets up a run, either from a new start PI or onwards from an existing alignment. The overwrite
// question comes before the preview, so that deleted rows are not drawn.
void Started(CCadWindow& cad) {
    PointsPicking& picking = Picking();
    picking = {};
    ForgetExtractPreviewEnd();
    INI_LIST* file = dbfGetDesFile();
    if (!file)
        return;
    const CRoadFromDTM* extraction = roadCurrentFromDTM();
    const bool fresh = roadFromDTMOverwriteAsked(*file, extraction ? extraction->Parent() : nullptr);
    DrawExtractPreview(file, cad, {});
    HorPIRow last{};
    if (fresh || !roadFromDTMLastRow(*file, last)) {
        picking.state = kStartPI;
    } else {
        // The alignment goes on from its last row.
        picking.straight[0] = {last.y, last.x};
        // Rows are numbered from 0 but named from 1. If the last row has number 4, the next gets
        // number 5 and the name PI6.
        picking.n = last.number + 1;
        picking.state = kFirstStraight;
    }
    Prompt(cad, picking.state);
}

// Fits the bend once its three points are known. On success the leaving leg becomes the leading
// leg of the next bend. On failure no row is written and straight and n stay as they were, so the
// same bend can be picked again; the state returns to kCurvePoint in both cases.
void CurveEnded(CCadWindow& cad, INI_LIST& file) {
    PointsPicking& picking = Picking();
    PickedCurve fit;
    if (FitPickedCurve(picking.straight, picking.curve, picking.next, fit)) {
        roadFromDTMAppendPI(file, picking.n + 1, fit.radius, fit.pi, picking.n);
        ++picking.n;
        picking.straight[0] = picking.next[0];
        picking.straight[1] = picking.next[1];
    } else {
        ErrorMessage("Could not fit a curve, please re-enter the curve and next straight", Owner());
        picking.next[1] = {};
    }
    DrawExtractPreview(&file, cad, picking.straight[1]);
    picking.state = kCurvePoint;
}

// Each point fills the slot of the current state and moves the state on. A new road with two bends
// takes 2 + 3 + 3 = 8 points, as CurveEnded goes back to kCurvePoint after each bend.
void Picked(CCadWindow& cad, const PlanPoint& point) {
    PointsPicking& picking = Picking();
    INI_LIST* file = dbfGetDesFile();
    if (!file || picking.state == kIdle)
        return;
    switch (picking.state) {
        case kStartPI:
            // The start PI is a row of its own with radius 0, written at once: PI1 with number 0
            // on a new alignment.
            roadFromDTMAppendPI(*file, picking.n + 1, 0.0, point, picking.n);
            ++picking.n;
            picking.straight[0] = point;
            picking.state = kFirstStraight;
            break;
        case kFirstStraight:
            picking.straight[1] = point;
            picking.state = kCurvePoint;
            break;
        case kCurvePoint:
            picking.curve = point;
            picking.state = kNextFirst;
            break;
        case kNextFirst:
            picking.next[0] = point;
            picking.state = kNextSecond;
            break;
        // This is kNextSecond. CurveEnded sets the following state itself, and the prompt after
        // the switch depends on it.
        default:
            picking.next[1] = point;
            CurveEnded(cad, *file);
            break;
    }
    Prompt(cad, picking.state);
}

void Ended(CCadWindow& cad) {
    PointsPicking& picking = Picking();
    cad.gsSetPrompt("");
    INI_LIST* file = dbfGetDesFile();
    if (!file || picking.state == kIdle)
        return;
    // Going idle before the hand-over makes a second end event return early instead of appending
    // another end row.
    picking.state = kIdle;
    // No end before a point on any straight was picked.
    if (NonZero(picking.straight[1]))
        roadFromDTMAppendPI(*file, picking.n + 1, 0.0, picking.straight[1], picking.n);
    else if (NonZero(picking.next[1]))
        roadFromDTMAppendPI(*file, picking.n + 1, 0.0, picking.next[1], picking.n);
    // The rows are saved before the vertical stage starts.
    file->Save();
    if (CRoadFromDTM* extraction = roadCurrentFromDTM())
        extraction->ExtractVertical();
}

}  // namespace

void RoadFromDTMPointsHook(CCadWindow* cad, short code, double y, double x) {
    if (!cad)
        return;
    switch (code) {
        case kCodeStart:
            Started(*cad);
            break;
        case kCodePoint:
            Picked(*cad, {y, x});
            break;
        case kCodeEnd:
            Ended(*cad);
            break;
        case kCodeResume:
            // The zero end leaves the remembered one in place, so the last leg is drawn again as
            // before.
            DrawExtractPreview(dbfGetDesFile(), *cad, {});
            Prompt(*cad, Picking().state);
            break;
        default:
            break;
    }
}

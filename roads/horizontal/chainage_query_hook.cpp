// The chainage query on the CAD window: picks go to the leg they lie beside
// and report their chainage and offset; the right button turns to choosing
// the start PI, which stands out while chosen, and ends the query from there.

#include "cad/window/cad_window.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/graphical_snap.h"
#include "horizontal/hor_state.h"
#include "roads/horizontal_tools.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"
#include "terrain/terrain_toggles.h"

namespace {

constexpr const char* kStartPrompt = "Indicate start PI";
constexpr const char* kPointPrompt = "Indicate position for chain calculation";

struct ChainageQuery {
    // 1 choosing the start PI, 2 indicating points.
    int phase = 2;
    // Finding the alignment marks its sheet modified; the query gives the
    // mark back.
    int sheetModified = 0;
};

ChainageQuery& Query() {
    static ChainageQuery query;
    return query;
}

void PointCursor(CCadWindow& cad) {
    if (terrainIsSnapMode())
        cad.gsCursorSnapPoint();
    else
        cad.gsCursorFree();
}

void TakePoint(CCadWindow& cad, CHorAlignment& alignment, PlanPoint point) {
    ChainageQuery& query = Query();
    HorizontalState& state = horState();
    if (query.phase == 1) {
        state.currentPI = alignment.FindNearestPI(point, 0);
        cad.gsSetPrompt(kStartPrompt);
        if (state.currentPI == 0)
            alignment.TellRepeatedPI();
        if (state.currentPI != 0) {
            state.operation = kHorChainageStartChosen;
            PointCursor(cad);
            query.phase = 2;
            cad.gsSetPrompt(kPointPrompt);
        }
        return;
    }
    // The legs as the sheet now stands.
    state.piCount = alignment.Compute(0);
    state.currentPI = alignment.FindSegment(point);
    SnapToSurveyPoint(cad, point.y, point.x);
    double result[2] = {};
    alignment.ChainageAtPoint(point, 1, result);
    if (CSpreadFrame* sheet = alignment.Sheet())
        sheet->Modified(query.sheetModified);
    cad.gsSetPrompt(kPointPrompt);
}

void ReleasePrompt(CCadWindow& cad) {
    cad.gsSetCursor(nullptr);
    cad.gsSetPrompt("");
    cad.gsSetHoldStdPrompt(false);
}

void CoordChainageHook(CCadWindow* cad, short code, double x, double y) {
    ChainageQuery& query = Query();
    HorizontalState& state = horState();
    CHorAlignment* alignment = state.current;
    switch (code) {
        case kCodeStart:
            query.phase = 2;
            cad->gsCursorSnapPoint();
            cad->gsSetPrompt(kPointPrompt);
            if (alignment && alignment->Sheet())
                query.sheetModified = alignment->Sheet()->Modified();
            break;
        case kCodePoint:
            // Window points run across (x) and up (y): the PI array's Y and X.
            if (alignment)
                TakePoint(*cad, *alignment, {x, y});
            break;
        case kCodeRightDown:
            if (query.phase == 1) {
                cad->EndFunc();
            } else {
                state.operation = kHorChainageStart;
                query.phase = 1;
                cad->gsCursorSnapPoint();
                cad->gsSetPrompt(kStartPrompt);
            }
            break;
        case kCodeEnd:
            ReleasePrompt(*cad);
            roadDropTemporaryAlignment();
            break;
        case kCodeSuspend:
            ReleasePrompt(*cad);
            break;
        case kCodeResume:
            if (query.phase == 1) {
                cad->gsCursorSnapPoint();
                cad->gsSetPrompt(kStartPrompt);
            } else {
                PointCursor(*cad);
                cad->gsSetPrompt(kPointPrompt);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void roadHorizontalCoordChainage() {
    if (!roadHorizontalCommandOpens())
        return;
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Query);
    if (!alignment)
        return;
    HorizontalState& state = horState();
    state.rowsRead = alignment->ReadAlignment();
    ReadHorDesignCriteria();
    if (roadModules().horizontal.elementMode == 1)
        return;
    state.escape = 0;
    state.operation = kHorChainageStart;
    alignment->SetCommandActive(true);
    if (CCadWindow* cad = roadState().cad)
        cad->FunctionHook(CoordChainageHook);
}

// TERRAINPOINTGRID's hook: one rectangle, first corner then second, with a
// rubber rectangle between them; the second corner fills it and ends the command.

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "point_edit_frame.h"
#include "point_grid_state.h"
#include "terrain/point_grids.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kFirstPrompt = "Enter first point of grid rectangle (grid generated from this corner)";
constexpr const char* kSecondPrompt = "Enter second point of grid rectangle";
constexpr int kXorDrawing = 10;
constexpr int kNormalDrawing = 13;

const char* Prompt(int state) {
    return state == 1 ? kFirstPrompt : kSecondPrompt;
}

void DrawRubberRectangle(CCadWindow* cad, PNT_2D_record to) {
    cad->gsSetDrawMode(kXorDrawing);
    terrainPointGridRectangle(terrainPointGridRectangleState().first, to);
    cad->gsSetDrawMode(kNormalDrawing);
}

// Exclusive-or drawing: drawn once more, the rectangle is gone. It is taken
// off whenever the hook stops or suspends, so that none stays on the screen.
void ShowRubberRectangle(CCadWindow* cad, bool show) {
    PointGridRectangle& r = terrainPointGridRectangleState();
    if (r.shown != show)
        DrawRubberRectangle(cad, r.cursor);
    r.shown = show;
}

void MoveRubberRectangle(CCadWindow* cad, PNT_2D_record to) {
    ShowRubberRectangle(cad, false);
    terrainPointGridRectangleState().cursor = to;
    ShowRubberRectangle(cad, true);
}

void TakeFirstCorner(CCadWindow* cad, PNT_2D_record position) {
    PointGridRectangle& r = terrainPointGridRectangleState();
    SURVCOORD found{};
    // The pick tells the nearest point even where the corner stays as clicked.
    const bool picked = pointPick(*cad, position.y, position.x, found) != 0;
    r.first = position;
    if (picked && terrainIsSnapMode() != 0) {
        r.first = {found.x, found.y};
        cad->gsCursorSnapPoint();
    }
    cad->gsSetCurrCoord(r.first.y, r.first.x);
    // The first corner stands for the rectangle's first cursor position.
    r.cursor = r.first;
    r.shown = true;
    r.state = 2;
    cad->gsSetPrompt(kSecondPrompt);
}

void TakeSecondCorner(CCadWindow* cad, PNT_2D_record position) {
    PointGridRectangle& r = terrainPointGridRectangleState();
    ShowRubberRectangle(cad, false);
    pointSnapPosition(*cad, position.y, position.x);
    r.second = position;
    cad->gsSetCurrCoord(r.second.y, r.second.x);
    r.state = 1;
    cad->gsCursorSnapPoint();
    terrainPointGridGenerate();
}

}  // namespace

PointGridRectangle& terrainPointGridRectangleState() {
    static PointGridRectangle rectangle;
    return rectangle;
}

void terrainPointGridRectangle(PNT_2D_record first, PNT_2D_record cursor) {
    CCadWindow* cad = terrainState().cad;
    PNT_2D_record a, b, second;
    terrainGridCorners(first, cursor, a, b, second);
    const long pen = terrainState().defaultPen;
    const PNT_2D_record sides[4][2] = {{first, a}, {a, second}, {first, b}, {b, second}};
    for (const auto& side : sides)
        cad->gsDisplayLine(side[0].y, side[0].x, side[1].y, side[1].x, pen, 1, 0.0f, nullptr);
}

void terrainPointGridHook(CCadWindow* cad, short code, double first, double second) {
    PointGridRectangle& r = terrainPointGridRectangleState();
    const PNT_2D_record position{second, first};
    const bool snapping = terrainIsSnapMode() != 0;
    switch (code) {
        case kCodeStart:
            r.state = 1;
            r.shown = false;
            pointHookBegin(*cad, r.snap, kFirstPrompt, snapping);
            break;
        case kCodeMove:
            if (r.state == 2)
                MoveRubberRectangle(cad, position);
            break;
        case kCodePoint:
            if (r.state == 1)
                TakeFirstCorner(cad, position);
            else
                TakeSecondCorner(cad, position);
            break;
        case kCodeRightDown:
            // A rectangle begun is taken off the screen as it is begun again.
            ShowRubberRectangle(cad, false);
            r.state = 1;
            cad->gsCursorSnapPoint();
            cad->gsSetPrompt(kFirstPrompt);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            ShowRubberRectangle(cad, false);
            pointHookFinish(*cad, r.snap);
            break;
        case kCodeResume:
            if (r.state == 2)
                ShowRubberRectangle(cad, true);
            // Without terrain snap the second corner takes the CAD window's own snaps.
            pointHookBegin(*cad, r.snap, Prompt(r.state), r.state == 1 || snapping);
            break;
        default:
            break;
    }
}

void terrainPointGrid() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    if (terrainPointGridDialog() == 1)
        terrainState().cad->FunctionHook(terrainPointGridHook);
}

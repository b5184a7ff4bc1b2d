// The verbs of the drag handles: USEHANDLES, SELECTNODES, and DRAGSCALE,
// DRAGROTATE and DRAGDRAG that a press on a frame handle or a drag of the
// selection runs.

#include <cctype>
#include <cmath>

#include "cad/base/drag_state.h"
#include "cad/base/drag_values.h"
#include "cad/base/option_bars.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

constexpr double kDegree = 57.29577951308232;
constexpr int kScaleHandlePressed = 11;
constexpr int kRotateHandlePressed = 13;

// The cursor's figure off (or on) while the drag mode changes, so that the
// preview drawn with it comes and goes whole.
void Figure(tCadView* view, int show) {
    if (view != nullptr)
        cadDrag(*view, view->Cursor().X(), view->Cursor().Y(), show);
}

bool SnapActive(tCadView* view) {
    if (view == nullptr)
        return false;
    const char letter = view->Cursor().SnapLetter();
    return letter != 0 && std::toupper(static_cast<unsigned char>(letter)) != 'F';
}

// Asks the point the pressed frame handle goes to, the selection following
// the cursor meanwhile; false when cancelled. The drag mode is 0 after.
bool AskDragPoint(tCadEngine& engine, const char* prompt, int pressed, int following, double& x, double& y) {
    tDragState& drag = cadDragState();
    tCadView* view = cadViewOf(engine);
    Figure(view, 0);
    if (drag.GetMode() == pressed)
        drag.SetMode(following, view);
    x = view != nullptr ? view->Cursor().X() : drag.pressX;
    y = view != nullptr ? view->Cursor().Y() : drag.pressY;
    const int cancelled = cadAskDrawingPoint(engine, prompt, x, y);
    Figure(view, 0);
    return cancelled == 0;
}

void EndDrag(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    cadDragState().SetMode(kDragNone, view);
    Figure(view, 1);
}

struct tMoveWalk {
    tPatternWalk walk;
    double dx = 0, dy = 0;
};

// Moves the marked elements of the objects of mark 1 without recording them
// for undo (they are copies the undo step removes whole).
void MoveCopiesUnrecorded(tCadEngine& engine, double dx, double dy) {
    tMoveWalk move;
    move.dx = dx;
    move.dy = dy;
    move.walk.kindFilter = 1;
    move.walk.data = &move;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            const auto& m = *static_cast<tMoveWalk*>(w->data);
            w->document->EraseObject(w->object);
            w->document->TransformPattern(w->object, m.dx, m.dy, 0, 0, 1, 0, 1, 1, false);
            w->document->DrawObject(w->object);
        },
        &move.walk);
}

// Transforms the marked elements of mark 1 as one undo step (the caller has
// begun it when copies come first), handles not drawn meanwhile; the drawing
// changed and shown again with its handles.
void TransformSelection(tCadEngine& engine, double dx, double dy, double bx, double by, double c, double s,
                        double sx, double sy, bool copies = false) {
    cadSingleEntityMark = 1;
    if (!copies)
        engine.ClearUndo();
    cadSuspendHandleDrawing(true);
    if (copies)
        MoveCopiesUnrecorded(engine, dx, dy);
    else
        engine.TransformMarkedPatterns(1, 1, dx, dy, bx, by, c, s, sx, sy);
    cadSuspendHandleDrawing(false);
    if (tCadView* view = cadViewOf(engine)) {
        view->SetDataDirty(true);
        view->Refresh();
    } else {
        engine.SetDataDirty(true);
    }
    cadSingleEntityMark = 0;
    cadUpdateHandles(engine, 1);
}

}  // namespace

std::int32_t cadUseHandles(tCadEngine& engine) {
    tHandleList& list = engine.handles;
    const std::int16_t previous = list.enabled;
    std::int16_t value = previous;
    if (engine.Commands().Prompts().AskShort("Use handles?", value) != 0)
        return previous;
    if (value != previous) {
        cadHideHandles(engine);
        list.SetEnabled(value != 0 ? 1 : 0);
        cadShowHandles(engine);
    }
    return previous;
}

std::int32_t cadSelectNodes(tCadEngine& engine) {
    const std::int16_t previous = engine.handles.nodeMode;
    std::int16_t value = previous;
    if (engine.Commands().Prompts().AskShort("Use Node Select Mode?", value) != 0)
        return -1;
    cadSetHandleStyle(engine, value);
    // The running input function ends, as an abort request ends it, so the
    // next pick starts in the new style.
    engine.Commands().Host().EndFunc();
    return previous;
}

std::int32_t cadDragScale(tCadEngine& engine) {
    tDragState& drag = cadDragState();
    double x, y;
    const tShownBar bar(tBarSet::Scale);
    const bool given = AskDragPoint(engine, "Move mouse and click, or type in new X and Y scale factors",
                                    kScaleHandlePressed, kDragScale, x, y);
    double fx = 1, fy = 1;
    cadDragScaleFactors(drag, x, y, fx, fy);
    const double ax = drag.anchorX, ay = drag.anchorY;
    EndDrag(engine);
    if (given)
        TransformSelection(engine, 0, 0, ax, ay, 1, 0, fx, fy);
    return 0;
}

std::int32_t cadDragRotate(tCadEngine& engine) {
    tDragState& drag = cadDragState();
    double x, y;
    const tShownBar bar(tBarSet::Rotate);
    const bool given = AskDragPoint(engine, "Enter point to rotate to, or type in rotation angle",
                                    kRotateHandlePressed, kDragRotate, x, y);
    const double angle = cadDragRotateAngle(drag, x, y) / kDegree;
    const double ax = drag.anchorX, ay = drag.anchorY;
    EndDrag(engine);
    if (given)
        TransformSelection(engine, 0, 0, ax, ay, std::cos(angle), std::sin(angle), 1, 1);
    return 0;
}

std::int32_t cadDragDrag(tCadEngine& engine) {
    tDragState& drag = cadDragState();
    tCadView* view = cadViewOf(engine);
    double x = view != nullptr ? view->Cursor().X() : drag.pressX;
    double y = view != nullptr ? view->Cursor().Y() : drag.pressY;
    const bool given = cadAskDrawingPoint(engine, "Enter point to drag to", x, y) == 0;
    double ax = drag.anchorX, ay = drag.anchorY;
    const bool control = drag.control;
    EndDrag(engine);
    if (!given) {
        cadShowHandles(engine);
        return 0;
    }
    if (SnapActive(view)) {
        cadJumpAll(*view, ax, ay);
        cadJumpAll(*view, x, y);
    }
    if (control) {
        // Control at the press: the marked elements are copied and the copies move.
        engine.ClearUndo();
        cadSingleEntityMark = 1;
        cadCopyMarkedObjects(engine, 1, 2);
        engine.ChangePatternMarks(1, 0);
        engine.ChangePatternMarks(2, 1);
        cadUpdateHandles(engine, -1);
    }
    TransformSelection(engine, x - ax, y - ay, 0, 0, 1, 0, 1, 1, control);
    return 0;
}

namespace {

const tVerbRegistration kDragHandleVerbs{
    {"USEHANDLES", cadUseHandles}, {"SELECTNODES", cadSelectNodes}, {"DRAGSCALE", cadDragScale},
    {"DRAGROTATE", cadDragRotate}, {"DRAGDRAG", cadDragDrag},
};

}  // namespace

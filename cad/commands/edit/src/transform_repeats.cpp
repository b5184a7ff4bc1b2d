// REPEAT, SCALEREPEAT and DROP: copies of the selection, each made from the
// one before, the last copy left selected.

#include <cmath>

#include "cad/base/drag_state.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "transform_steps.h"

namespace {

// How the copies of a repeat are placed: a step (scaled after each copy) from
// a point on the set, or a turn about a centre; each copy scaled about that point.
struct RepeatPlan {
    std::int16_t count = 1;
    bool rectangular = true;
    double px = 0, py = 0;  // the point on the set, or the centre
    double dx = 0, dy = 0;  // the step
    double fx = 1, fy = 1;  // the step's factors after each copy
    double c = 1, s = 0;    // the turn
    double sx = 1, sy = 1;  // the copies' factors
};

// The rectangular step or the polar turn; false when a point was cancelled.
bool AskPlacement(tCadEngine& engine, RepeatPlan& plan, bool distanceFactors) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    plan.rectangular = prompts.Confirm("Rectangular repeat? (else Polar)");
    cadCursorPosition(engine, plan.px, plan.py);
    if (plan.rectangular) {
        if (cadGetEntryPoint(engine, "Enter a point on original set", plan.px, plan.py) != 0)
            return false;
        double qx = plan.px, qy = plan.py;
        if (cadGetEntryPoint(engine, "Enter point on repeated set", qx, qy) != 0)
            return false;
        plan.dx = qx - plan.px;
        plan.dy = qy - plan.py;
        if (distanceFactors)
            prompts.AskTwoDoubles(
                "X and Y scale factors on Distances after each repeat? (else 1 1 for no scaling)", plan.fx,
                plan.fy);
        return true;
    }
    if (cadGetEntryPoint(engine, "Enter point about which to rotate", plan.px, plan.py) != 0)
        return false;
    double degrees = 360.0 / (plan.count + 1);
    prompts.AskDouble("Enter rotation angle", degrees);
    plan.c = std::cos(degrees / kDegreesPerRadian);
    plan.s = std::sin(degrees / kDegreesPerRadian);
    return true;
}

// The copies, one undo step; the last copy is the selection. The count.
std::int32_t MakeCopies(tCadEngine& engine, RepeatPlan& plan) {
    engine.ClearUndo();
    cadRecordMarked(engine, 1);
    cadHideHandles(engine);
    for (int k = 0; k < plan.count; ++k) {
        tElementFilterOn filter;
        cadCopyRecorded(engine, 1, 2);
        if (plan.rectangular) {
            engine.TransformMarkedPatterns(2, 0, plan.dx, plan.dy, plan.px, plan.py, 1, 0, plan.sx, plan.sy);
            plan.px += plan.dx;
            plan.py += plan.dy;
            plan.dx *= plan.fx;
            plan.dy *= plan.fy;
        } else {
            engine.TransformMarkedPatterns(2, 0, 0, 0, plan.px, plan.py, plan.c, plan.s, plan.sx, plan.sy);
        }
        engine.ChangePatternMarks(1, 0);
        engine.ChangePatternMarks(2, 1);
        cadUpdateHandles(engine, -1);
    }
    engine.DrawMarkedPatterns(1);
    cadMarkDataChanged(engine);
    cadShowHandles(engine);
    return plan.count;
}

bool AskCount(tCadEngine& engine, RepeatPlan& plan) {
    engine.Commands().Prompts().AskShort("Repeat how many times", plan.count);
    return plan.count > 0;
}

// Puts the transform scope back however the repeat ends.
class ScopeKept {
public:
    ScopeKept() : m_scope(cadTransformMode) {}
    ~ScopeKept() { cadTransformMode = m_scope; }
    ScopeKept(const ScopeKept&) = delete;
    ScopeKept& operator=(const ScopeKept&) = delete;

private:
    int m_scope;
};

}  // namespace

std::int32_t cadRepeat(tCadEngine& engine) {
    RepeatPlan plan;
    if (!cadRequireSelection(engine) || !AskCount(engine, plan))
        return -1;
    cadTransformMode = kTransformNormal;
    if (!AskPlacement(engine, plan, false))
        return -1;
    return MakeCopies(engine, plan);
}

std::int32_t cadScaleRepeat(tCadEngine& engine) {
    RepeatPlan plan;
    if (!cadRequireSelection(engine) || !AskCount(engine, plan))
        return -1;
    ScopeKept scope;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    cadTransformMode = prompts.Confirm("Would you like to repeat finishing too? (else no finishing repeated)")
                           ? kTransformNormal
                           : kTransformLinesArcs;
    prompts.AskTwoDoubles("X and Y scale factors on Object after each repeat? (else 1 1 for no scaling)",
                          plan.sx, plan.sy);
    if (!AskPlacement(engine, plan, true))
        return -1;
    return MakeCopies(engine, plan);
}

std::int32_t cadDrop(tCadEngine& engine) {
    if (!cadRequireSelection(engine))
        return -1;
    cadSetDragRect(engine.selectionCounters);
    double px = 0, py = 0;
    cadCursorPosition(engine, px, py);
    if (cadGetEntryPoint(engine, "Enter a point on selection set", px, py) != 0)
        return -1;
    cadTransformMode = kTransformNormal;
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragMoveMarked, px, py);
    std::int32_t copies = 0;
    double qx = px, qy = py;
    while (cadGetEntryPoint(engine, "Enter point where you would like to copy selection set", qx, qy) == 0) {
        cadHideDragFigure(engine);
        {
            // Each drop is an undo step of its own.
            tElementFilterOn filter;
            engine.ClearUndo();
            cadRecordMarked(engine, 1);
            cadCopyRecorded(engine, 1, 2);
            engine.TransformMarkedPatterns(2, 0, qx - px, qy - py, 0, 0, 1, 0, 1, 1);
        }
        engine.ChangePatternMarks(1, 0);
        engine.ChangePatternMarks(2, 1);
        cadMarkDataChanged(engine);
        px = qx, py = qy;
        engine.DrawMarkedPatterns(1);
        cadUpdateHandles(engine, 0);
        cadSetTransformDrag(engine, kDragMoveMarked, px, py);
        ++copies;
    }
    cadHideDragFigure(engine);
    cadEndTransformDrag(engine);
    return copies;
}

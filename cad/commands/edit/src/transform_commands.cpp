// MOVE, SCALE, PSCALE, ROTATE and MIRROR on the selection.

#include <cctype>
#include <cmath>

#include "cad/base/drag_state.h"
#include "cad/base/option_bars.h"
#include "cad/edit/transform_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "transform_steps.h"

namespace {

// The selection's centre point, asked after the selection is required and the
// drag box set; false when there is no selection or the point was cancelled.
bool SelectionAndCentre(tCadEngine& engine, const char* prompt, double& cx, double& cy) {
    if (!cadRequireSelection(engine))
        return false;
    cadSetDragRect(engine.selectionCounters);
    cx = cy = 0;
    cadCursorPosition(engine, cx, cy);
    return cadGetEntryPoint(engine, prompt, cx, cy) == 0;
}

// SCALE and PSCALE; the keyboard branch of PSCALE keeps the transform scope.
std::int32_t ScaleSelection(tCadEngine& engine, bool setScope) {
    double cx = 0, cy = 0;
    if (!SelectionAndCentre(engine, "Enter point about which to scale", cx, cy))
        return -1;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    if (prompts.Confirm("Enter scale from cursor (else from keyboard)"))
        return cadGetScalePoint(engine, cx, cy);
    double sx = 1, sy = 1;
    prompts.AskTwoDoubles("Enter x and y scale factors", sx, sy);
    if (sx == 0)
        sx = 1;
    if (sy == 0)
        sy = 1;
    if (setScope)
        cadTransformMode = kTransformNormal;
    cadTransformSelection(engine, 0, 0, cx, cy, 1, 0, sx, sy);
    return 0;
}

// The axis (c, s) of the mirror letter and the verb's result; false when the
// second point of an arbitrary axis was cancelled.
bool MirrorAxis(tCadEngine& engine, double cx, double cy, double& c, double& s, std::int32_t& result) {
    tMirrorSettings& settings = cadMirrorSettings();
    const int letter = std::toupper(settings.axis & 0xFF);
    if (letter == 'V' || letter == 'Y' || letter == '\r') {
        c = 0, s = 1, result = 0;
        return true;
    }
    if (letter == 'H' || letter == 'N' || letter == ' ') {
        c = 1, s = 0, result = 1;
        return true;
    }
    double x = cx, y = cy;
    if (cadGetEntryPoint(engine, "Enter other point on mirror axis", x, y) != 0)
        return false;
    const double angle = std::atan2(y - cy, x - cx);
    c = std::cos(angle), s = std::sin(angle), result = 2;
    settings.axis = 'A';
    return true;
}

// Reflects the elements of the mark across the axis through the centre: turned
// onto the x axis, reflected in it, turned back (drawn after the last step).
void Reflect(tCadEngine& engine, int mark, double cx, double cy, double c, double s) {
    engine.TransformMarkedPatterns(mark, -1, 0, 0, cx, cy, c, -s, 1, 1);
    engine.TransformMarkedPatterns(mark, -1, 0, 0, cx, cy, 1, 0, 1, -1);
    engine.TransformMarkedPatterns(mark, 0, 0, 0, cx, cy, c, s, 1, 1);
}

}  // namespace

std::int32_t cadMove(tCadEngine& engine) {
    double x = 0, y = 0;
    if (!SelectionAndCentre(engine, "Enter point that must move", x, y))
        return -1;
    double toX = 0, toY = 0;
    return cadGetMovePoint(engine, "Enter point it should move to", x, y, toX, toY);
}

std::int32_t cadScale(tCadEngine& engine) {
    return ScaleSelection(engine, true);
}

std::int32_t cadPScale(tCadEngine& engine) {
    return ScaleSelection(engine, false);
}

std::int32_t cadRotate(tCadEngine& engine) {
    double cx = 0, cy = 0;
    if (!SelectionAndCentre(engine, "Enter point about which to rotate", cx, cy))
        return -1;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    if (prompts.Confirm("Enter angle from keyboard (else from cursor)")) {
        double degrees = 0;
        prompts.AskDouble("Enter angle", degrees);
        engine.RedrawMarkedPatterns(1);
        cadTransformMode = kTransformNormal;
        const double radians = degrees / kDegreesPerRadian;
        cadTransformSelection(engine, 0, 0, cx, cy, std::cos(radians), std::sin(radians), 1, 1);
    } else if (cadGetRotatePoint(engine, cx, cy) != 0) {
        return -1;
    }
    // Then the turned selection may be moved, as an undo step of its own.
    double fromX = cx, fromY = cy;
    if (cadGetEntryPoint(engine, "Enter point that must move", fromX, fromY) != 0)
        return 1;
    cadSetDragRect(engine.selectionCounters);
    cadHideDragFigure(engine);
    cadSetTransformDrag(engine, kDragMoveMarked, fromX, fromY);
    double toX = fromX, toY = fromY;
    const int given = cadGetEntryPoint(engine, "Enter point it must move to", toX, toY);
    cadHideDragFigure(engine);
    cadEndTransformDrag(engine);
    if (given != 0)
        return 1;
    cadTransformSelection(engine, toX - fromX, toY - fromY, 0, 0, 1, 0, 1, 1);
    return 0;
}

std::int32_t cadMirror(tCadEngine& engine) {
    // With the bars in use the mirror bar holds the axis and the keep flag;
    // otherwise they are asked.
    if (!cadRequireSelection(engine))
        return -1;
    const tShownBar bar(tBarSet::Mirror);
    cadTransformMode = kTransformNormal;
    double cx = 0, cy = 0;
    cadCursorPosition(engine, cx, cy);
    if (cadGetEntryPoint(engine, "Enter point about which to mirror", cx, cy) != 0)
        return -1;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tMirrorSettings& settings = cadMirrorSettings();
    if (!bar.Shown()) {
        const int answer = prompts.AskMenu("Mirror about &Vertical, &Horizontal, or &Arbitrary axis");
        settings.axis = answer == 1 ? 'V' : answer == 2 ? 'H' : answer == 3 ? 'A' : answer;
    }
    double c = 1, s = 0;
    std::int32_t result = 0;
    if (!MirrorAxis(engine, cx, cy, c, s, result))
        return -1;
    {
        tElementFilterOn filter;
        engine.ClearUndo();
        if (!bar.Shown())
            settings.keep = prompts.Confirm("Keep old half") ? 1 : 0;
        cadHideHandles(engine);
        if (settings.keep) {
            cadCopyRecorded(engine, 1, 2);
            Reflect(engine, 2, cx, cy, c, s);
            engine.ChangePatternMarks(2, 1);
        } else {
            engine.RedrawMarkedPatterns(1);
            Reflect(engine, 1, cx, cy, c, s);
        }
    }
    engine.DrawMarkedPatterns(1);
    cadMarkDataChanged(engine);
    cadUpdateHandles(engine, -1);
    cadShowHandles(engine);
    return result;
}

// FREEHAND: strokes drawn by moving the cursor, each its own grouped object,
// kept with Enter or dropped with the Space bar.

#include <cstdio>

#include "basic_feedback.h"
#include "cad/base/cad_distances.h"
#include "cad/base/cad_library.h"
#include "cad/draw/curves.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"

double cadFreehandMinimum = 0.0;

namespace {

constexpr int kTrackStart = 1, kTrackMove = 2;
constexpr int kCursorMoved = -1, kAccepted = 0;

const char* UnitName(tCadEngine& engine) {
    const int units = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                           DrawingDefaultsLayout::kUnitsCode);
    return units >= 0 && units <= 7 ? kCadDrawingUnits[units] : "";
}

// One stroke from (x, y) while the cursor moves; the lines kept.
std::int32_t Stroke(tCadEngine& engine, tCadView& view, double x, double y, double minimum) {
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    drawing.addpat("_");
    tPatternHeader(drawing.CurrentObject()).Flags().SetGroup(true);
    const char* prompt = "Enter accepts, [Space Bar] discards";
    double px = x, py = y;
    int result = view.Input().GetPointMode(prompt, px, py, kTrackStart);
    cadBeginCommand(engine);
    cadBasicDrawOnCurrentLayer(engine);
    std::int32_t lines = 0;
    double lastX = x, lastY = y;
    // A pick mode's wait ends without a point also on Escape or DONE: only a
    // cursor move goes on with the stroke.
    while (result == kCursorMoved && cadPointInput().endedOnMove != 0) {
        const double cx = view.Cursor().X(), cy = view.Cursor().Y();
        if (cadDistance(cx, cy, lastX, lastY) > minimum) {
            if (cadAddDefaultLine(engine, lastX, lastY, cx, cy) == 0)
                ++lines;
            lastX = cx;
            lastY = cy;
        }
        result = view.Input().GetPointMode(prompt, px, py, kTrackMove);
    }
    if (result == kAccepted)
        return lines;
    engine.EraseObject(drawing.CurrentObject());
    drawing.InitCurrentPattern("_");
    return 0;
}

}  // namespace

std::int32_t cadFreehandCommand(tCadEngine& engine) {
    if (cadFreehandMinimum == 0)
        cadFreehandMinimum = 1.0;
    char prompt[128];
    std::snprintf(prompt, sizeof prompt,
                  "Enter minimum distance (in current units=%s) between freehand drawn points",
                  UnitName(engine));
    engine.Commands().Prompts().AskDistance(prompt, cadFreehandMinimum);
    const double minimum = engine.WorldToDrawingLength(cadFreehandMinimum);
    std::int32_t lines = 0;
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, "Enter start of freehand drawing", x, y) == 0) {
        // Tracking needs a window's cursor; typed points give no stroke.
        tCadView* view = cadViewOf(engine);
        if (view == nullptr)
            continue;
        lines += Stroke(engine, *view, x, y, minimum);
    }
    engine.GetVirtualDrawing().addpat("_");
    return lines;
}

// NEARPWS and FLASHWS: objects put into the workspace (object mark 1) by name
// or by picking, and the workspace flashed.

#include <string>

#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/transform_commands.h"
#include "cad/edit/workspace_names.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/store/pattern_header.h"

namespace {

constexpr int kWorkspaceNameLength = 81;

// The picks: each picked object's mark byte is toggled. The number toggled.
std::int32_t PickObjects(tCadEngine& engine) {
    std::int32_t toggled = 0;
    double x = 0, y = 0;
    cadCursorPosition(engine, x, y);
    while (cadGetEntryPoint(engine, "Select object to go to workspace", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound ||
            engine.GetVirtualDrawing().IsProtectedPattern())
            continue;
        std::uint8_t* object = nullptr;
        std::uint8_t* element = nullptr;
        if (!cadLoadPick(engine, picks.first, object, element))
            continue;
        tPatternHeader h(object);
        tLayerTable& layers = engine.GetLayerTable();
        if (h.GetLayer() != layers.GetCurrentLayer() && !layers.AllLayersOpen())
            continue;
        cadHighlightObject(engine, object);
        if (h.GetMark() == 1) {
            cadSetPatternMark(object, 0);
            cadInfoBox("object removed from workspace");
            cadDelay(75);
        } else {
            cadSetPatternMark(object, 1);
        }
        engine.GetVirtualDrawing().SetChanged(true);
        ++toggled;
    }
    return toggled;
}

}  // namespace

std::int32_t cadObjectToWorkspace(tCadEngine& engine) {
    // No key of the prompt is kept for "all objects": the answer "* *" asks for them.
    std::string answer = "Cursor";
    if (engine.Commands().Prompts().AskString(
            "object name to go to workspace (PgUp = all) or select object with cursor", answer,
            kWorkspaceNameLength) == -1)
        return -1;
    if (answer == "Cursor")
        return PickObjects(engine);
    tWorkspaceNameWalk w;
    w.selection = answer.c_str();
    engine.ForEachPattern(cadObjectNameMatches, &w.walk);
    return w.count;
}

std::int32_t cadFlashWorkspace(tCadEngine& engine) {
    cadSetXorMode();
    engine.DrawMarkedPatterns(1);
    cadSetNormalMode();
    return 0;
}

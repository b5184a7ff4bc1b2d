/*
 * Finds the window that shows a given engine by scanning the library's open windows, comparing
 * engines by address and passing over null entries.
 */
#include "cad/window/engine_window.h"

#include <strings.h>

#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"

CCadWindow* cadWindowOfEngine(tDrawingDocument& engine) {
    for (CCadWindow* window : cadLibrary().openWindows)
        if (window != nullptr && &window->Engine() == &engine)
            return window;
    return nullptr;
}

// Gives 0 for a point and 1 for any other result of the window's input; an engine without a window
// asks through its own prompts.
int cadAskDrawingPoint(tDrawingDocument& engine, const char* prompt, double& x, double& y) {
    if (CCadWindow* window = cadWindowOfEngine(engine))
        return window->Input().GetPoint(prompt, x, y) == 0 ? 0 : 1;
    return engine.Prompts().AskTwoDoubles(prompt, x, y);
}

// Paths match regardless of case, and the asking engine's own window is left out.
bool cadIsLoadedElsewhere(tDrawingDocument& engine, const std::string& path) {
    for (CCadWindow* window : cadLibrary().openWindows)
        if (window != nullptr && &window->Engine() != &engine &&
            strcasecmp(window->Engine().GetDrawingPath().c_str(), path.c_str()) == 0)
            return true;
    return false;
}

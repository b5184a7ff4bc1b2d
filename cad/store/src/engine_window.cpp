/*
 * Finds the open window that an engine belongs to, for point input and for telling whether another
 * window holds the same drawing.
 */
#include "cad/store/engine_window.h"

#include <strings.h>

#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"

CCadWindow* cadWindowOfEngine(tCadEngine& engine) {
    for (CCadWindow* window : cadLibrary().openWindows)
        if (window != nullptr && &window->Engine() == &engine)
            return window;
    return nullptr;
}

// With a window, any nonzero result of GetPoint becomes 1; without one, the prompt's own result is
// passed on.
int cadAskDrawingPoint(tCadEngine& engine, const char* prompt, double& x, double& y) {
    if (CCadWindow* window = cadWindowOfEngine(engine))
        return window->Input().GetPoint(prompt, x, y) == 0 ? 0 : 1;
    return engine.Commands().Prompts().AskTwoDoubles(prompt, x, y);
}

// Paths are compared as whole text, ignoring case.
bool cadIsLoadedElsewhere(tCadEngine& engine, const std::string& path) {
    for (CCadWindow* window : cadLibrary().openWindows)
        if (window != nullptr && &window->Engine() != &engine &&
            strcasecmp(window->Engine().GetDrawingPath().c_str(), path.c_str()) == 0)
            return true;
    return false;
}

/*
 * Shows a prompt and the wait cursor while the object lives; the destructor blanks the prompt and
 * does not bring back an earlier one.
 */
#include "map/database/map_busy_prompt.h"

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "map/database/map_state.h"

MapBusyPrompt::MapBusyPrompt(const char* prompt) {
    if (CCadWindow* cad = mapState().cad)
        cad->gsSetPrompt(prompt);
    cadSetWaitCursor(true);
}

MapBusyPrompt::~MapBusyPrompt() {
    cadSetWaitCursor(false);
    if (CCadWindow* cad = mapState().cad)
        cad->gsSetPrompt("");
}

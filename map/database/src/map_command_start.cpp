/*
 * Ends the CAD window's current function, clears its abort flag and returns nonzero when a project
 * is open.
 */
#include "map/database/map_command_start.h"

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"

int mapStartCommand() {
    if (CCadWindow* cad = mapState().cad) {
        cad->gsEndFunc();
        cad->SetAbortFlag(false);
    }
    return mapIsOpen();
}

// The test grid's corner and side, asked in the CAD window.

#include <cmath>
#include <cstdlib>

#include "cad/window/cad_window.h"
#include "point_grid_debug.h"
#include "terrain/point_grids.h"
#include "terrain_state.h"

void terrainPointDebugGrid() {
    // It has no command opening: before the library starts there is no
    // window to ask in.
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    double left = 0, top = 0;
    if (cad->gsGetPointFromUser("Indicate top left grid position", &left, &top) != 0)
        return;
    char text[1000] = "100.0";
    if (cad->gsGetTextFromPromptBar("Enter row/column size (grid is symmetrical)", text, 0) == -1)
        return;
    terrainStoreDebugGrid(std::fabs(std::strtod(text, nullptr)), left, top);
}

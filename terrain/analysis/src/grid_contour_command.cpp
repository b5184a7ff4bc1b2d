// TERRAINGRIDCONTOUR, TERRAINGRIDDIFFCONTOUR and TERRAINGRIDEXPORT.

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "terrain/grid_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Runs the three grid commands, each going on only when Opening() succeeds. Contouring reads the
// grid header before showing its dialog, and traces only when the dialog returns 1. The two
// exports start straight away and list in the report window.
bool Opening() {
    GridContourFamily& family = terrainFamilies().gridContour;
    if (!terrainCommandOpening(true, terrainInitGridContourCommand, &family.escape))
        return false;
    // The tracker stops following a line while this flag is nonzero, so a value left from an
    // earlier run would cut lines short.
    family.escape = 0;
    return true;
}

}  // namespace

void terrainDtmContour() {
    if (!Opening())
        return;
    GRIDHEADER header{};
    if (dbfReadGridHeader(&header) == 0) {
        // A missing file has had its message; one too short to hold a header has not.
        char path[MAX_PATH] = {};
        dbfFileName(path, "grd", 2, 0);
        if (coreFileExist(path) != 0)
            ErrorMessage("Error reading grid file", terrainMainWindow());
        return;
    }
    if (terrainDTMContourDialog() == 1)
        terrainGridContourSheets(header);
}

void terrainDtmDatumContour() {
    if (Opening())
        terrainDatumContourToAscii();
}

void terrainDtmAscii() {
    if (Opening())
        terrainGridToAscii();
}

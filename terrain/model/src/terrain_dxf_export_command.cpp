// TERRAINEXPORTDXF: the CAD layers and the features' layers asked for, the file
// chosen, then written with Escape read from the CAD window.

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "dxf_export_dlg.h"
#include "dxf_layer_dlg.h"
#include "platform/win/windefs.h"
#include "terrain/terrain_dxf_export.h"
#include "terrain_dxf_header.h"
#include "terrain_state.h"

void terrainExportDXF() {
    if (!terrainCommandOpening(true))
        return;
    if (terrainDXFLayerDialog() == 0 || terrainDXFExportDialog() == 0)
        return;
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, "Select DXF file to write", "DXF", "dxf", 1) == 0)
        return;
    terrainWriteDxfFile(path, [] {
        const CCadWindow* cad = terrainState().cad;
        return cad != nullptr && cad->GetAbortFlag();
    });
}

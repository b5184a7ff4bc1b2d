#include "terrain/terrain_dxf_export.h"

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/site/site_dxf_layers.h"
#include "database/site/site_export.h"
#include "dxf_export_dlg.h"
#include "dxf_layer_dlg.h"
#include "platform/win/paths.h"
#include "terrain_dxf_header.h"
#include "terrain_state.h"

namespace {

// One part of the file under its status; false when it failed or was
// cancelled.
template <class Write>
bool Part(const char* status, Write write) {
    dbfDispStatus(status, 4);
    const bool written = write();
    dbfDispStatus(nullptr, 5);
    return written;
}

bool Escaped() {
    const CCadWindow* cad = terrainState().cad;
    return cad != nullptr && cad->GetAbortFlag();
}

}  // namespace

void terrainExportDXF() {
    if (!terrainCommandOpening(true))
        return;
    if (terrainDXFLayerDialog() == 0 || terrainDXFExportDialog() == 0)
        return;
    char path[MAX_PATH] = {};
    if (dbfSelectSaveFile(path, "Select DXF file to write", "DXF", "dxf", 1) == 0)
        return;
    // Written beside the target and put in its place only when whole.
    AtomicFile file(winLocalPath(path));
    FILE* out = file.Open();
    if (out == nullptr) {
        ErrorMessage((std::string("Error opening :- ") + path).c_str(), terrainMainWindow());
        return;
    }
    // Each part reports its own failed write, once.
    const bool whole =
        Part("Writing DXF header", [&] { return terrainWriteDxfHeader(out, dbfDxfLayerList()); }) &&
        Part("Writing DXF data", [&] { return dbfSiteExport(0, out) && !Escaped(); }) &&
        Part("Writing DXF footer", [&] { return terrainWriteDxfFooter(out); });
    if (whole && !file.Commit())
        ErrorMessage("Error writing to file", terrainMainWindow());
}

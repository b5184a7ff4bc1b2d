// The terrain DXF file written whole: the header, the site's entities as the
// site display shows them, and the footer; the command that asks for it is
// terrain_dxf_export_command.cpp.

#include <cstdio>
#include <functional>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/site/site_dxf_layers.h"
#include "database/site/site_export.h"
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

}  // namespace

void terrainWriteDxfFile(const char* path, const std::function<bool()>& escaped) {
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
        Part("Writing DXF data", [&] { return dbfSiteExport(0, out) && !escaped(); }) &&
        Part("Writing DXF footer", [&] { return terrainWriteDxfFooter(out); });
    if (whole && !file.Commit())
        ErrorMessage("Error writing to file", terrainMainWindow());
}

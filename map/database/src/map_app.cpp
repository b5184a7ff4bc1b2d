/*
 * Sets up the shared MapState and opens or closes the one map project on its database. initMapAPI
 * must run before mapInit, since opening does nothing while no database object exists. Opening
 * connects and checks the project data before it sets projectOpen, which mapIsOpen reports;
 * closing takes off the window hooks before the connection ends.
 */
#include "map/database/map_app.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "map/database/map_display_settings.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_status.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/map_window_hooks.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"

void initMapAPI(CMDIFrameWnd* frame, CCadWindow* cad, COXShortcutBar* shortcutBar, COutputWnd* output) {
    MapState& s = mapState();
    s.frame = frame;
    s.cad = cad;
    s.shortcutBar = shortcutBar;
    s.output = output;
    // A repeated call takes the new windows but keeps the database object, so pointers from
    // mapGetDatabase stay valid.
    if (s.database == nullptr)
        s.database = std::make_unique<CVLDatabase>();
    if (cad != nullptr)
        s.vertexStep = cad->gsGetEffectiveVertexCount();
    s.toolTips = coreGetDefaultInt("Global", "ToolTips", 1);
}

CVLDatabase* mapGetDatabase() {
    return mapState().database.get();
}

int mapIsOpen() {
    return mapState().projectOpen;
}

namespace {

void OpenProject(const char* project) {
    MapState& s = mapState();
    // A second open is ignored, even for another project, until the first is closed.
    if (s.projectOpen != 0 || s.database == nullptr)
        return;
    mapDispStatus("Loading map project", 4);
    const int connected = s.database->Open(project != nullptr ? project : "", 1);
    mapDispStatus(nullptr, 5);
    if (connected == 0)
        return;
    // A connection alone does not make a project: failing here closes it and leaves projectOpen 0,
    // so another open can follow.
    if (s.database->ReadGGData() == 0) {
        mapError("NOT a valid MAP project database!");
        s.database->Close();
        return;
    }
    if (const MapRegistryHooks& registry = mapRegistryHooks(); registry.loadThemes != nullptr)
        registry.loadThemes(s.database.get());
    s.projectOpen = 1;
    mapVertexBuffer().Allocate(s.vertexStep);
    mapGetDisplaySettings();
    if (s.cad != nullptr) {
        s.cad->MapPaintHook(mapWindowHooks().paint);
        s.cad->MapSnapHook(mapWindowHooks().snap);
        s.cad->gsSetViewDirty(true);
    }
}

void CloseProject() {
    MapState& s = mapState();
    if (s.projectOpen == 0)
        return;
    if (CCadWindow* cad = s.cad) {
        // A paint in progress lies below this call on the one UI thread and
        // cannot end while it waits: it is stopped at its next Escape test
        // and the project stays open until a later close.
        cad->SetAbortFlag(true);
        // The abort flag stays set on this return, for the paint to see; a later full close or
        // mapStartCommand clears it.
        if (s.drawingBusy != 0)
            return;
        cad->SetAbortFlag(false);
        cad->MapPaintHook(nullptr);
        cad->MapSnapHook(nullptr);
    }
    mapCloseAllModalDialogs();
    s.database->Close();
    s.projectOpen = 0;
    // Cleared in memory only: the next open reads all three again through mapGetDisplaySettings.
    s.display.showMap = 0;
    s.display.showIndex = 0;
    s.display.showReference = 0;
    mapVertexBuffer().Free();
}

}  // namespace

void mapInit(int open, const char* project) {
    if (open != 0)
        OpenProject(project);
    else
        CloseProject();
}

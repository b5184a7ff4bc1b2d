#include "map/database/map_app.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "map/database/map_display_settings.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"

void initMapAPI(CMDIFrameWnd* frame, CCadWindow* cad, COXShortcutBar* shortcutBar, COutputWnd* output) {
    MapState& s = mapState();
    s.frame = frame;
    s.cad = cad;
    s.shortcutBar = shortcutBar;
    s.output = output;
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
    if (s.projectOpen != 0 || s.database == nullptr)
        return;
    if (s.database->Open(project != nullptr ? project : "", 1) == 0)
        return;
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
}

void CloseProject() {
    MapState& s = mapState();
    if (s.projectOpen == 0)
        return;
    s.database->Close();
    s.projectOpen = 0;
    mapVertexBuffer().Free();
}

}  // namespace

void mapInit(int open, const char* project) {
    if (open != 0)
        OpenProject(project);
    else
        CloseProject();
}

/*
 * Flips the reference, index and ID display switches and reports them. The first two live in the
 * shared map state and are saved as job defaults; the ID mode is held by the CAD window, so
 * without one it reads 0 and cannot be changed.
 */
#include "map/shell/map_toggles.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "map/database/map_state.h"

namespace {

// Returns the new value, 0 or 1: a stored 5 counts as on and turns to 0. The setting is saved even
// when there is no window to mark for redrawing.
int Toggle(int& setting, const char* key) {
    setting = setting != 0 ? 0 : 1;
    coreSetJobDefaultInt("MapDisplay", key, setting);
    if (CCadWindow* cad = mapState().cad)
        cad->gsSetViewDirty(true);
    return setting;
}

}  // namespace

int mapToggleReference() {
    return Toggle(mapState().display.showReference, "ShowReference");
}

int mapIsShowReference() {
    return mapState().display.showReference;
}

int mapToggleIndex() {
    return Toggle(mapState().display.showIndex, "ShowIndex");
}

int mapIsShowIndex() {
    return mapState().display.showIndex;
}

int mapToggleID() {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return 0;
    const int mode = cad->gsGetGisIDMode() != 0 ? 0 : 1;
    cad->gsSetGisIDMode(mode);
    return mode;
}

int mapIsIDMode() {
    CCadWindow* cad = mapState().cad;
    return cad != nullptr ? static_cast<int>(cad->gsGetGisIDMode()) : 0;
}

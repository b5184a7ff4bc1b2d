// A stored route drawn: the view refreshed once the string is written.

#include "cad/window/cad_window.h"
#include "string_route_store.h"
#include "terrain_state.h"

bool stringsStoreRoute(UI_LIST& vertices, bool closed) {
    const bool stored = stringsWriteRoute(vertices, closed);
    if (stored)
        if (CCadWindow* cad = terrainState().cad) {
            cad->gsSetViewDirty(true);
            cad->gsRefresh();
        }
    return stored;
}

// The rays command: the station looked up (or entered), the ray filter made
// and the redraw callback installed; the hook only prompts and, at the end,
// takes the callback away again.

#include <cstring>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "tache_ray_state.h"
#include "terrain/tache_rays.h"
#include "terrain_families.h"
#include "terrain_state.h"

TacheRayState& terrainTacheRayState() {
    static TacheRayState state;
    return state;
}

void terrainSetRayFilter(TacheRayState& state) {
    for (auto& pattern : state.filter)
        std::strcpy(pattern, "--");
    char* first = state.filter[0];
    first[0] = '*';
    first[1] = state.suffix;
    first[2] = '\0';
}

void terrainGraphicalTacheRays() {
    GraphicalFamily& family = terrainFamilies().graphical;
    if (!terrainCommandOpening(true, terrainInitGraphicalCommand, &family.escape))
        return;
    if (terrainRayDetailDialog() != 1)
        return;
    // The lookup may have the station entered and added; read it back by
    // reference, as the record it fills then holds only the name.
    SURVCOORD station{};
    const unsigned ref = dbfLookup(kLookupAsk, family.nextName, station);
    if (ref == 0 || !dbfGrabCoord(station, ref)) {
        ErrorMessage("Base point not found", terrainMainWindow());
        return;
    }
    TacheRayState& rays = terrainTacheRayState();
    terrainSetRayFilter(rays);
    rays.stationY = station.y;
    rays.stationX = station.x;
    rays.running = true;
    CCadWindow* cad = terrainState().cad;
    dbfSetRedrawHook(terrainTacheRaysRedraw);
    cad->gsRefresh();
    cad->FunctionHook(terrainTacheRaysHook);
}

void terrainTacheRaysHook(CCadWindow* cad, short code, double /*x*/, double /*y*/) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            cad->gsSetPrompt("Tache rays displayed...Press ESC to cancel");
            break;
        case kCodeEnd:
            // The rays stay until the next repaint, which no longer draws them.
            // The picture kept for repaints of an unchanged view holds them:
            // it is drawn afresh next time.
            dbfSetRedrawHook(nullptr);
            terrainTacheRayState().running = false;
            cad->gsSetViewDirty(true);
            [[fallthrough]];
        case kCodeSuspend:
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        default:
            break;
    }
}

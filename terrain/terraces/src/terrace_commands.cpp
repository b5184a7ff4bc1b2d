// The terrace commands: their opening, the surfaces, the display of the
// work surface's lines for the pick, and the pick itself.

#include <array>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "point_edit_frame.h"
#include "terrace_dialog_runners.h"
#include "terrace_run.h"
#include "terrace_shared.h"
#include "terrain/terraces.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kSurfaces = 128;

// What the pick changed on the screen, given back when it ends.
struct PickDisplay {
    PointHookSnap snap;
    std::array<int, kSurfaces + 1> linesShown{};  // by surface, 1..128
};

// The pick hook is a plain function with no object of its own, so the state saved at the start
// lives in this single static until End gives it back.
PickDisplay& Display() {
    static PickDisplay display;
    return display;
}

// Whether the pick shows the work surface's lines alone.
bool TerraceLinesOnly() {
    return coreGetDefaultInt("Terrain", "TerraceLineOnly", 1) != 0;
}

std::uint16_t WorkSurface() {
    return terrainFamilies().terraceState.terraceSurface;
}

// The mode is set only once the opening succeeds, and before the pick starts, because
// terrainTerracePickStart reads it to choose its dialog.
void Start(TerraceMode mode) {
    if (!terrainCommandOpening(true, terrainInitTerraceCommand, &terrainFamilies().terrace.escape))
        return;
    terrainFamilies().terraceState.mode = mode;
    terrainTerracePickStart();
}

void Pick(CCadWindow& cad, double x, double y) {
    SURVCOORD record{};
    unsigned ref = pointPick(cad, x, y, record, &terrainTerraceShared().pickFilter);
    if (ref == 0)
        return;  // the database beeped; the next pick may find one
    terrainTerraceRun(record, ref);
    cad.gsSetCursor(nullptr);
}

// Puts back the line flags saved by terrainTerracePickStart, then ends the hook with the saved
// snap.
void End(CCadWindow& cad) {
    if (TerraceLinesOnly()) {
        const PickDisplay& display = Display();
        for (int surface = 1; surface <= kSurfaces; ++surface)
            dbfSetShowLine(static_cast<unsigned short>(surface), display.linesShown[surface], 0);
    }
    // Has to follow the loop: the work surface's lines stay on even if they were off before the
    // pick. With work surface 5 hidden at the start, the loop sets it to 0 and this line sets it
    // to 1.
    dbfSetShowLine(WorkSurface(), 1, 0);
    pointHookFinish(cad, Display().snap);
}

}  // namespace

void terrainTerraceDeleteBanks() { Start(kTerraceDeleteBanks); }
void terrainTerraceFixedSlope() { Start(kTerraceFixedSlope); }
void terrainTerraceVariableSlope() { Start(kTerraceVariableSlope); }
void terrainTerraceDynamicDrag() { Start(kTerraceDynamicDrag); }
void terrainTerraceTop() { Start(kTerraceTop); }
void terrainTerraceDeleteGround() { Start(kTerraceDeleteGround); }
void terrainTerraceMerge() { Start(kTerraceMerge); }
void terrainTerraceVolume() { Start(kTerraceVolume); }

// Takes the mode from the shared state, so it can be called again without passing through Start. A
// dialog result other than 1 returns before any line flag, filter or hook is touched.
void terrainTerracePickStart() {
    const TerraceMode mode = terrainFamilies().terraceState.mode;
    const bool workSurfaceOnly = mode == kTerraceDeleteBanks || mode == kTerraceDynamicDrag;
    if ((workSurfaceOnly ? terrainSurfaceDetailsDialog() : terrainBankSurfaceDetailsDialog()) != 1)
        return;
    if (TerraceLinesOnly()) {
        PickDisplay& display = Display();
        for (int surface = 1; surface <= kSurfaces; ++surface) {
            // Each flag is saved before it is cleared; the other way round, End would bring back
            // only hidden lines.
            display.linesShown[surface] = dbfShowLine(static_cast<unsigned short>(surface));
            dbfSetShowLine(static_cast<unsigned short>(surface), 0, 0);
        }
    }
    dbfSetShowLine(WorkSurface(), 1, 0);
    // The call flips the switch, so it is made only when lines are off; unconditionally it would
    // hide them.
    if (dbfIsShowLine() == 0)
        dbfToggleLines();
    if (CCadWindow* cad = terrainState().cad)
        cad->gsRefresh();
    // Filled after the dialog, which may have changed the work surface. Pick passes this same
    // shared filter to pointPick.
    NAMEFILT& filter = terrainTerraceShared().pickFilter;
    dbfResetFilter(filter);
    filter.surface = WorkSurface();
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(terrainTerracePickHook);
}

// Suspend and resume only end and begin the point hook. The line flags are saved in
// terrainTerracePickStart and not here, since a resume would otherwise record the already hidden
// lines as the original display.
void terrainTerracePickHook(CCadWindow* cad, short code, double x, double y) {
    if (cad == nullptr)
        return;
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            pointHookBegin(*cad, Display().snap, "Snap on terrace point");
            break;
        case kCodeLeftUp:
            Pick(*cad, x, y);
            break;
        case kCodeEnd:
            End(*cad);
            break;
        case kCodeSuspend:
            pointHookFinish(*cad, Display().snap);
            break;
        default:
            break;
    }
}

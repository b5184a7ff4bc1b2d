// The long-section commands: each starts its mode's run, at once or through
// the picking hook that runs it when the picks are complete.

#include "bend_points.h"
#include "bend_points_hooks.h"
#include "cad/window/cad_window.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "long_extract.h"
#include "terrain/long_sections.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The family reset for the mode with the current road open; false when the
// command may not run.
bool Begin(int mode) {
    if (!terrainCommandOpening(true, terrainInitLongSectionCommand, &terrainFamilies().longSection.escape))
        return false;
    if (dbfRoadChangeOrExit() == 0)
        return false;
    dbfRoadInit(1, 0);
    terrainFamilies().longSectionSettings.mode = mode;
    return true;
}

void Hook(tInputFunction hook) {
    if (CCadWindow* cad = terrainState().cad)
        cad->FunctionHook(hook);
}

void BeginOnChain(int mode) {
    if (Begin(mode))
        Hook(terrainStringLongHook);
}

}  // namespace

void terrainLongSectionExtract() {
    if (Begin(kLongByBendPoints))
        terrainExtractLongSection();
}

void terrainLongSectionFast() {
    if (Begin(kLongFast))
        Hook(terrainFastLongHook);
}

void terrainLongSectionString() {
    BeginOnChain(kLongAlongChain);
}

void terrainLongSectionStringChainage() {
    BeginOnChain(kLongChainChainages);
}

void stringsLongExtractBegin() {
    BeginOnChain(kLongChainToString);
}

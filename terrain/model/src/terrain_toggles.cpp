/*
 * Flips and reports the snap and auto interpolation modes, which live in the shared terrain state.
 * A toggle does nothing and returns 0 while no database is open; otherwise it suspends the running
 * CAD function, changes the flag and returns the new value. The queries mask the stored flag
 * instead of clearing it.
 */
#include "terrain/terrain_toggles.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "terrain/auto_interp_dlg.h"
#include "terrain_state.h"

namespace {

// The running hook is told of the change (suspend, then resume), so a
// command in progress picks the new mode up and carries on.
class SuspendedFunction {
public:
    // The window is remembered, so the one suspended is also the one resumed; with no CAD window
    // both steps are skipped.
    SuspendedFunction() : m_cad(terrainState().cad) {
        if (m_cad != nullptr)
            m_cad->SuspendFunc();
    }
    ~SuspendedFunction() {
        if (m_cad != nullptr)
            m_cad->ResumeFunc();
    }
    SuspendedFunction(const SuspendedFunction&) = delete;
    SuspendedFunction& operator=(const SuspendedFunction&) = delete;

private:
    CCadWindow* m_cad;
};

int WhileOpen(int flag) {
    return dbfTerrainIsOpen() != 0 ? flag : 0;
}

}  // namespace

int terrainToggleSnap() {
    if (dbfTerrainIsOpen() == 0)
        return 0;
    TerrainState& s = terrainState();
    const SuspendedFunction suspended;
    s.snapMode = s.snapMode != 0 ? 0 : 1;
    return s.snapMode;
}

int terrainToggleAutoInterpolate() {
    if (dbfTerrainIsOpen() == 0)
        return 0;
    TerrainState& s = terrainState();
    const SuspendedFunction suspended;
    s.autoInterp = s.autoInterp != 0 ? 0 : 1;
    // The dialog appears only when switching on, with the function still suspended. A result of 0
    // takes the mode back to off, and that is what the caller gets.
    if (s.autoInterp != 0 && terrainAutoInterpDialog(&s.interpSurface, &s.interpDistance) == 0)
        s.autoInterp = 0;
    return s.autoInterp;
}

int terrainIsSnapMode() {
    return WhileOpen(terrainState().snapMode);
}

int terrainIsAutoInterp() {
    return WhileOpen(terrainState().autoInterp);
}

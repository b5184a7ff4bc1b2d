// The run a terrace pick starts, on the CAD window: the CAD function ended,
// the bank commands' dialogs asked, the terrace put back on a Cancel and the
// view redrawn.

#include <vector>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "platform/win/array.h"
#include "terrace_bank_removal.h"
#include "terrace_banks.h"
#include "terrace_dialog_runners.h"
#include "terrace_drag_hook.h"
#include "terrace_level_optimisation.h"
#include "terrace_perimeter_command.h"
#include "terrace_run.h"
#include "terrace_shared.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

int& Escape() {
    return terrainFamilies().terrace.escape;
}

void Refresh() {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsRefresh();
}

// The terrace's perimeter from its leftmost point into the library's
// perimeter, drawn as it is traced; a failure is told and its place marked.
bool TracePerimeter(unsigned start) {
    CArray<unsigned> traced;
    unsigned status = kPolyClosed;
    dbfFindPoly(start, 0, traced, status, terrainFamilies().terrace.perimPen, 1);
    if (status != kPolyClosed) {
        dbfSetErrorHook();
        const char* text = dbfPolyFailureText(status);
        ErrorMessage(text[0] != '\0' ? text : "Connecting line not found", terrainMainWindow());
        return false;
    }
    std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
    perimeter.assign(traced.GetData(), traced.GetData() + traced.GetSize());
    terrainFamilies().terraceState.perimeterCount = static_cast<unsigned>(perimeter.size());
    return perimeter.size() >= 2;
}

void ReleaseFences() {
    terrainTerraceReleaseFences(terrainTerraceVolumeState());
}

// The slopes and details of the banks about to be built: the slopes dialog
// of the command, the exclusion fences when the optimisation uses them, and
// the creation details. False when one was cancelled (the fences then let
// go).
bool AskBankSettings(std::vector<BankSlopes>& slopes) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    if (s.mode == kTerraceFixedSlope) {
        if (terrainFixedSlopeDialog(slopes) == 0)
            return false;
    } else if (terrainVariableDetailsDialog() == 0 || terrainVariableSlopeDialog(slopes) == 0) {
        return false;
    }
    if (s.optimize == 0)
        s.exclusions = 0;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    if (s.exclusions != 0) {
        ReleaseFences();
        if (terrainVolumeFenceDialog(&v.fenceNames) == 0) {
            ReleaseFences();
            return false;
        }
        terrainTerracePreloadFences(v);
    }
    if (terrainAdjustDetailsDialog() == 0) {
        if (s.exclusions != 0)
            ReleaseFences();
        return false;
    }
    return true;
}

}  // namespace

void terrainTerraceRun(SURVCOORD& record, unsigned& ref) {
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
        cad->gsSetPrompt("");
        cad->gsRefresh();
    }
    Escape() = 0;
    TerraceCommandState& s = terrainFamilies().terraceState;
    const TerraceMode mode = s.mode;
    const bool asks = mode == kTerraceFixedSlope || mode == kTerraceVariableSlope;
    // Until its dialogs are answered, a bank command keeps every change it
    // makes, so that a Cancel puts the terrace back with its old banks.
    TerraceChangeRecord changes;
    if (!terrainTerraceClearMarks(asks ? &changes : nullptr))
        return;
    if (mode > kTerraceDynamicDrag) {
        terrainTerracePerimeterCommand(record, ref);
        return;
    }
    RRect rectangle{};
    if (!asks) {
        if (terrainTerraceResetBanks(ref, rectangle) == 0 || Escape() != 0 || mode == kTerraceDeleteBanks)
            return;
        if (TracePerimeter(ref))
            terrainTerraceStartDrag();
        return;
    }
    const auto goBack = [&] {
        changes.Undo();
        Refresh();
    };
    if (terrainTerraceDetachBanks(ref, rectangle, changes) == 0)
        return Refresh();
    if (Escape() != 0 || !TracePerimeter(ref))
        return goBack();
    std::vector<BankSlopes> slopes(s.perimeterCount + 1);
    if (!AskBankSettings(slopes))
        return goBack();
    // Answered: the old banks go and the new are built.
    changes.Clear();
    TerraceFollowedRefs follow;
    follow.Follow(ref);
    follow.Follow(terrainTerraceShared().perimeter);
    terrainTerraceRemoveBankPoints(rectangle, follow, false);
    if (s.addElevation != 0) {
        dbfDispStatus("Adjusting terrace elevations (Esc to cancel)", 4);
        terrainTerraceRaise(s.elevationConstant, rectangle);
        dbfDispStatus(nullptr, 5);
    }
    s.nameCounter = 1;
    terrainTerraceBanks(s.spacing, 2 * s.searchDistance, 0, -s.searchDistance, slopes);
    // Escape during the banks ends the run: every pass would stop at once.
    if (s.optimize != 0 && Escape() == 0)
        terrainTerraceOptimiseLevel(record, ref, rectangle, slopes);
    terrainTerraceSkippedStationsReport();
}

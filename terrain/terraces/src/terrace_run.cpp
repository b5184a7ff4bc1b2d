#include "terrace_run.h"

#include <vector>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/win/array.h"
#include "terrace_bank_removal.h"
#include "terrace_banks.h"
#include "terrace_dialog_runners.h"
#include "terrace_drag.h"
#include "terrace_level_optimisation.h"
#include "terrace_marked_points.h"
#include "terrace_perimeter_command.h"
#include "terrace_shared.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Escape is read every so many points: reading it lets messages through,
// too dear to do for each of millions of points.
constexpr unsigned kEscapePollInterval = 1024;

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

bool terrainTerraceClearMarks(TerraceChangeRecord* changes, const RRect* window) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    dbfDispStatus("Resetting bank flags (Esc to cancel)", 4);
    SURVCOORD point{};
    const auto clear = [&](unsigned ref) {
        point.work[0] = 0;
        if (changes != nullptr)
            changes->StoreFlags(point, ref);
        else
            dbfStoreCoordFlags(point, ref);
    };
    bool completed = true;
    if (window != nullptr) {
        std::vector<unsigned> marked;
        completed = terrainTerraceMarkedPoints(*window, work, Escape(), marked);
        for (std::size_t k = 0; completed && k < marked.size(); ++k) {
            if (dbfGrabCoord(point, marked[k]))
                clear(marked[k]);
            if ((k + 1) % kEscapePollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0)
                completed = false;
        }
    } else {
        unsigned walked = 0;
        for (unsigned ref = dbfStartCoord(point, nullptr); ref != 0; ref = dbfNextCoord(point, ref)) {
            if (point.work[0] != 0 && dbfCheckSurface(point.surface, work) != 0)
                clear(ref);
            if (++walked % kEscapePollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0) {
                completed = false;
                break;
            }
        }
    }
    dbfDispStatus("", 5);
    return completed && dbfCheckEscape(Escape(), 1) == 0;
}

void terrainTerraceRaise(double difference, const RRect& rectangle) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    // Only the terrace's few marked points of the rectangle's ground are read.
    std::vector<unsigned> marked;
    terrainMarkedPoints(
        rectangle, [work](std::uint16_t surface) { return dbfCheckSurface(surface, work) != 0; }, nullptr, marked);
    SURVCOORD point{};
    for (const unsigned ref : marked) {
        if (!dbfGrabCoord(point, ref))
            continue;
        point.z += difference;
        dbfStoreCoord(point, ref, 0);
    }
}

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

// The commands that coordinate the alignment or list along it: each opens
// the current alignment as the direct commands do, reads the stored
// alignment when it is not read yet, and coordinates for its operation.

#include "core/messages.h"
#include "database/road/road_state.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "roads/road_app.h"
#include "roads/road_coordination.h"
#include "shell/module_values.h"
#include "shell/road_data_tests.h"
#include "spread/spread_frame.h"

namespace {

int Coordinate(int operation, int showDialog, bool designStep) {
    if (!roadHorizontalCommandOpens())
        return 0;
    CHorAlignment* alignment = roadHorizontalCommandAlignment(HorCommandForm::Direct, designStep);
    if (!alignment)
        return 0;
    HorizontalState& state = horState();
    dbfRoadSetBusyFlag(1);
    state.escape = 0;
    state.operation = operation;
    alignment->SetCommandActive(false);
    if (designStep)
        RdShowPrompt();
    if (!state.loaded) {
        state.rowsRead =
            roadModules().horizontal.elementMode ? alignment->ReadElements() : alignment->ReadAlignment();
        state.loaded = 1;
    }
    const int result = alignment->Coordinate(showDialog);
    dbfRoadSetBusyFlag(0);
    return result;
}

// An alignment spreadsheet open with edits not yet stored.
bool ModifiedSheetOpen() {
    const CHorAlignment* current = horState().current;
    return current && current->Sheet() && current->Sheet()->Modified();
}

}  // namespace

int roadHorizontalCoordinateStep(int showDialog) {
    if (!roadHasAlignmentRows() && !ModifiedSheetOpen()) {
        ErrorMessage("Cannot coordinate alignment - No Horizontal Alignment specified");
        RdSetPrompt("");
        RdShowPrompt();
        return 0;
    }
    return Coordinate(kHorCoordinate, showDialog, true);
}

void roadHorizontalCoordinate() {
    roadHorizontalCoordinateStep(1);
}

void roadHorizontalJoinData() {
    Coordinate(kHorJoinData, 1, false);
}

void roadHorizontalTangentData() {
    Coordinate(kHorTangentData, 1, false);
}

void roadHorizontalPlacingData() {
    Coordinate(kHorPlacingData, 1, false);
}

void roadHorizontalOffsetCoords() {
    Coordinate(kHorOffsetCoords, 1, false);
}

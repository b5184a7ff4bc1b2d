// The commands that coordinate the alignment or list along it: each opens
// the current alignment as the direct commands do, reads the stored
// alignment when it is not read yet, and coordinates for its operation.

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "roads/road_app.h"
#include "roads/road_coordination.h"
#include "shell/design_section.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_data_tests.h"
#include "spread/spread_frame.h"

namespace {

int Coordinate(int operation, int showDialog, bool designStep) {
    return roadHorizontalDirectCommand(operation, designStep,
                                       [showDialog](CHorAlignment& a) { return a.Coordinate(showDialog); });
}

// An alignment spreadsheet open with edits not yet stored.
bool ModifiedSheetOpen() {
    const CHorAlignment* current = horState().current;
    return current && current->Sheet() && current->Sheet()->Modified();
}

// The alignment stored for the method in force (the current alignment's,
// else the one an alignment made now takes): under the element method its
// element list, which holds no PIs.
bool StoredAlignment() {
    const int method = horState().current ? roadModules().horizontal.elementMode : roadElementMethodSetting();
    if (method == 1)
        return roadDesignSectionHasRow(dbfGetDesFile(), "HorizontalElements");
    return roadHasAlignmentRows();
}

}  // namespace

int roadHorizontalCoordinateStep(int showDialog) {
    // Without a terrain the command does nothing, as every road command.
    if (!roadHorizontalCommandOpens())
        return 0;
    if (!StoredAlignment() && !ModifiedSheetOpen()) {
        ErrorMessage("Cannot coordinate alignment - No Horizontal Alignment specified");
        RdSetPrompt("");
        RdShowPrompt();
        return 0;
    }
    return Coordinate(kHorCoordinate, showDialog, true);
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

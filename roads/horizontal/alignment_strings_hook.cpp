/*
 * Keeps two rebuild callbacks and runs the one matching the event on the design file, provided it
 * is set, the current road's strings flag is on and the road opens.
 */
#include "horizontal/alignment_strings_hook.h"

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "shell/road_list.h"

namespace {

struct Rebuilds {
    AlignmentStringsRebuild afterSave = nullptr;
    AlignmentStringsRebuild afterSheetClose = nullptr;
};

Rebuilds& StringsRebuilds() {
    // Built on first use, so a setter called while the library's statics are still being
    // initialised finds it ready.
    static Rebuilds rebuilds;
    return rebuilds;
}

void Run(AlignmentStringsRebuild rebuild) {
    if (rebuild == nullptr || roadOutputFlags(coreGetJobDefaultInt("Global", "RoadId", 1)).strings == 0)
        return;
    // Opened first: an opening may bring the design file up to date.
    if (dbfRoadOpen() == 0)
        return;
    rebuild(*dbfGetDesFile());
    dbfRoadClose();
}

}  // namespace

void horSetStringsRebuilds(AlignmentStringsRebuild afterSave, AlignmentStringsRebuild afterSheetClose) {
    StringsRebuilds() = {afterSave, afterSheetClose};
}

void horStringsAfterSave() {
    Run(StringsRebuilds().afterSave);
}

void horStringsAfterSheetClose() {
    Run(StringsRebuilds().afterSheetClose);
}

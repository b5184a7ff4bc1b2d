/*
 * Starts the record editors as index commands, each opened through RunIndexCommand and only when
 * the chainage search finds a record to show.
 */
#include "roads/road_index_records.h"

#include "database/road/section_file.h"
#include "index/chainage_index.h"
#include "index/record_editor_runners.h"

namespace {

// Whether the road has a chainage record, switched off or not.
bool RoadHasChainages() {
    double chainage = chainageIndexSettings().range.start;
    return dbfFindChainage(chainage, 1) != 0;
}

}  // namespace

void roadIndexEditChainageRecord() {
    RunIndexCommand(kIndexEditChainage, false, [](ChainageIndex&) {
        if (RoadHasChainages())
            DisplayIXChgRecDlg();
    });
}

void roadIndexEditSurfaceRecord() {
    RunIndexCommand(kIndexEditSurface, false, [](ChainageIndex&) {
        // The order matters: the layer choice sets the work layer the editor uses, and cancelling
        // it gives 0, so the editor does not open.
        if (RoadHasChainages() && DisplayIXLayerDetailsDlg() != 0)
            DisplayIXSurfEditDlg();
    });
}

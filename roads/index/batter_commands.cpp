// The two batter commands: their dialogs, then their walk.

#include "index/batter_adjust_dlg.h"
#include "index/batter_adjustment.h"
#include "index/batter_extraction.h"
#include "index/chainage_index.h"
#include "roads/road_index_updates.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"

void roadIndexBatterExtraction() {
    RunIndexCommand(kIndexBatterExtraction, true, [](ChainageIndex& index) {
        // ExtractBatters takes its range and layer from the index settings, so the dialog that
        // fills them has to come first.
        if (DisplayIXBatterDetailsDlg() != 0)
            ExtractBatters(index, chainageIndexSettings());
    });
}

void roadIndexBatterAdjustment() {
    RunIndexCommand(kIndexBatterAdjustment, true, [](ChainageIndex& index) {
        // The range is asked for first; the adjustment dialog opens only if that returned
        // non-zero, and a Cancel in it skips the walk.
        if (DisplayIXRangeDetailsDlg() != 0 && RunRoadDialog<CIXBatterAdjustDlg>() == IDOK)
            AdjustBatters(index, chainageIndexSettings());
    });
}

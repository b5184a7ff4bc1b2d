// The four chainage insertion and deletion commands: their dialogs, then
// their work. The single ones list into a report begun before the dialog.

#include "index/chainage_batch_insert_dlg.h"
#include "index/chainage_delete.h"
#include "index/chainage_entry_dlgs.h"
#include "index/chainage_index.h"
#include "index/chainage_insert.h"
#include "roads/road_index_updates.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"
#include "sections/setout_report.h"

namespace {

// The dialog's result is dropped, so the closing blank line is written after Cancel as well as
// after OK. No other step follows, so whatever a single insertion or deletion changes or lists has
// to happen while the dialog runs.
template <class Dialog>
void RunEntryDialog() {
    SetOutReportSetup();
    RunRoadDialog<Dialog>();
    SetOutLine("");
}

}  // namespace

void roadIndexDeleteChainage() {
    RunIndexCommand(kIndexDeleteChainage, false,
                    [](ChainageIndex&) { RunEntryDialog<CIXDeleteDetailsDlg>(); });
}

void roadIndexInsertChainage() {
    RunIndexCommand(kIndexInsertChainage, false,
                    [](ChainageIndex&) { RunEntryDialog<CIXInsertDetailsDlg>(); });
}

void roadIndexBatchInsert() {
    RunIndexCommand(kIndexBatchInsert, true, [](ChainageIndex& index) {
        // The dialog hands its entries over through the shared settings, so it has to close before
        // they are passed on. A result of 0 leaves the chainages as they are.
        if (DisplayIXBatchInsertDlg() != 0)
            BatchInsertChainages(index, chainageIndexSettings());
    });
}

void roadIndexBatchDelete() {
    RunIndexCommand(kIndexBatchDelete, true, [](ChainageIndex& index) {
        if (DisplayIXRangeDetailsDlg() != 0)
            BatchDeleteChainages(index, chainageIndexSettings());
    });
}

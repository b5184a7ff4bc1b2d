/*
 * Starts the index's listing, field-setting, transfer and batch switch commands, which differ in
 * the dialogs they show and the walk they run. The dialogs leave their entries in the shared
 * settings, and the walks read them from there. A dialog returning 0 ends the command before a
 * record is read or stored.
 */
#include "index/chainage_index.h"
#include "index/index_listings.h"
#include "roads/road_index.h"
#include "runners/index_runners.h"

void roadIndexListChainageRecords() {
    RunIndexCommand(kIndexListChainages, true, [](ChainageIndex& index) {
        if (DisplayIXRangeDetailsDlg() != 0)
            ListChainageRecords(index, false);
    });
}

void roadIndexListSurfaceRecords() {
    RunIndexCommand(kIndexListSurfaces, true, [](ChainageIndex& index) {
        if (DisplayIXRangeDetailsDlg() != 0)
            ListSurfaceRecords(index, SurfaceWalk::List);
    });
}

void roadIndexSetSurfaceField() {
    RunIndexCommand(kIndexSetSurfaceField, true, [](ChainageIndex& index) {
        // The field is asked for before the range. Cancelling the range leaves the new field and
        // value in the settings, but no record is changed.
        if (DisplayIXLayerFieldDlg() != 0 && DisplayIXRangeDetailsDlg() != 0)
            ListSurfaceRecords(index, SurfaceWalk::SetField);
    });
}

void roadIndexTransferSurfaceFields() {
    RunIndexCommand(kIndexTransferSurfaceFields, true, [](ChainageIndex& index) {
        if (DisplayIXLayerTransferDlg() != 0 && DisplayIXRangeDetailsDlg() != 0)
            ListSurfaceRecords(index, SurfaceWalk::Transfer);
    });
}

void roadIndexSetChainageField() {
    RunIndexCommand(kIndexSetChainageField, true, [](ChainageIndex& index) {
        if (DisplayChgFieldDlg() != 0 && DisplayIXRangeDetailsDlg() != 0)
            ListChainageRecords(index, true);
    });
}

void roadIndexBatchSwitch() {
    RunIndexCommand(kIndexBatchSwitch, false, [](ChainageIndex& index) {
        if (DisplayIXBatchSwitchDlg() != 0)
            SwitchChainageBatch(index);
    });
}

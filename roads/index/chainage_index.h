#pragma once
// The chainage index's work object: made by the first index command on the
// current road and kept, the road's files open between commands, until
// another road function takes the road over; its work section and record
// buffers. Every index command starts through RunIndexCommand.

#include "database/road/road_records.h"
#include "database/strings/xsection.h"
#include "shell/module_values.h"

// The index commands' codes, as the settings hold the one running.
enum IndexFunction : int {
    kIndexListChainages = 100,
    kIndexEditChainage = 101,
    kIndexListSurfaces = 102,
    kIndexSetSurfaceField = 103,
    kIndexEditSurface = 104,
    kIndexDeleteChainage = 105,
    kIndexInsertChainage = 106,
    kIndexBatchInsert = 107,
    kIndexTransferSurfaceFields = 108,
    kIndexBatterExtraction = 109,
    kIndexSetChainageField = 110,
    kIndexBatchSwitch = 111,
    kIndexBatchDelete = 113,
    kIndexBatterAdjustment = 114,
};

class ChainageIndex {
public:
    // Registers the release with the Database and opens the current road;
    // the settings take their starting values.
    ChainageIndex();
    ~ChainageIndex();
    ChainageIndex(const ChainageIndex&) = delete;
    ChainageIndex& operator=(const ChainageIndex&) = delete;

    // Room for 200 points, none held.
    XSECTION section{};
    CHGBASE chainageRecord{};
    // The record listed or written, and a transfer's source.
    LAYBASE layerRecord{};
    LAYBASE sourceLayerRecord{};
};

// The index commands' settings (the index module's values).
ChainageIndexSettings& chainageIndexSettings();

// The work object while it lives, else null.
ChainageIndex* chainageIndex();
// Deletes the work object and gives up the road: the close function the
// Database calls when another road function takes over.
void ReleaseChainageIndex();

// The steps every index command starts with: the CAD window's function
// ended, nothing without a terrain, the work object made unless it lives
// (nothing when a running road function may not be left), Escape cleared
// and the code set; then work runs, with the road's busy flag set around it
// when busy.
void RunIndexCommand(int functionCode, bool busy, void (*work)(ChainageIndex&));

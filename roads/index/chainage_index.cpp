/*
 * Keeps at most one ChainageIndex behind a static pointer and runs the index commands on it. A
 * command makes the object or reopens the road for the one there is, prepares the shared settings
 * and then does its work. The object outlives the command, until ReleaseChainageIndex deletes it.
 */
#include "index/chainage_index.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "shell/module_resets.h"
#include "shell/road_state.h"

namespace {

ChainageIndex*& Instance() {
    static ChainageIndex* index = nullptr;
    return index;
}

}  // namespace

ChainageIndex::ChainageIndex() {
    dbfSetCurrentClass(&ReleaseChainageIndex);
    dbfRoadInit(1, 0);
    dbfRoadOpen();
    InitIndexGlobals();
    section.capacity = kSectionCapacity;
    section.count = 0;
}

ChainageIndex::~ChainageIndex() {
    dbfRoadClose();
}

ChainageIndexSettings& chainageIndexSettings() {
    return roadModules().index;
}

ChainageIndex* chainageIndex() {
    return Instance();
}

void ReleaseChainageIndex() {
    ChainageIndex* index = Instance();
    // Cleared before the delete, so chainageIndex() already gives null while the destructor closes
    // the road.
    Instance() = nullptr;
    delete index;
    dbfSetCurrentClass(nullptr);
}

void RunIndexCommand(int functionCode, bool busy, void (*work)(ChainageIndex&)) {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return;
    if (Instance() != nullptr) {
        dbfRoadOpen();
    } else {
        // Asked before the object is made, since its constructor registers this module's own
        // release function and opens the road.
        if (dbfRoadChangeOrExit() == 0)
            return;
        Instance() = new ChainageIndex;
    }
    ChainageIndexSettings& settings = chainageIndexSettings();
    // Set only now because the constructor resets the index settings; set earlier, the function
    // code could be lost on a first command.
    settings.escapeFlag = 0;
    settings.functionCode = functionCode;
    if (busy)
        dbfRoadSetBusyFlag(1);
    work(*Instance());
    if (busy)
        dbfRoadSetBusyFlag(0);
}

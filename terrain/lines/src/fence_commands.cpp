// Defining fences by drawing them, removing fences and polyfences, and
// clipping the database by a fence.

#include <strings.h>

#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "fence_sections.h"
#include "polygon_input.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

PointFamily& Family() {
    return terrainFamilies().point;
}

// Takes the name out of its list, the names after it moving up one place,
// then the name's nodes.
void RemoveOne(const std::string& name, bool polyfence) {
    const char* list = polyfence ? kPolygonNamesSection : kFenceNamesSection;
    dbfDispStatus(((polyfence ? "Removing polyfence " : "Removing fence ") + name).c_str(), 4);
    // The shifting below relies on names[i] being the entry "Item" i+1, since the list counts from
    // 0 and the keys from 1.
    const std::vector<std::string> names = terrainFenceNames(list, true);
    bool found = false;
    // Once the name is found, each later one is written one key lower. Removing A from A, B, C
    // writes B to Item1 and C to Item2, and Item3, now a repeat, is deleted after the loop. The
    // match ignores case, and only the first one is taken out.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (found)
            coreSetJobDefault(list, ("Item" + std::to_string(i)).c_str(), names[i].c_str());
        else
            found = strcasecmp(names[i].c_str(), name.c_str()) == 0;
    }
    // A name missing from the list changes nothing, and no section of nodes is deleted on its
    // account.
    if (found) {
        coreDeleteJobItem(list, ("Item" + std::to_string(names.size())).c_str());
        terrainDeleteFenceNodes(terrainFenceSection(name, polyfence));
    }
    coreFlushJobDefault();
}

void RemoveSelected(bool polyfence) {
    // The redraw in the fence display draws from this same list, so it is emptied first and no
    // name about to be removed is left in it.
    Family().fences.names.clear();
    if (!terrainCommandOpening(true))
        return;
    std::vector<std::string> selected;
    // The list starts with nothing selected. Cancel returns before anything is changed.
    if (terrainFenceSelectDialog(&selected, polyfence ? kPolygonNamesSection : kFenceNamesSection) == 0)
        return;
    // RemoveOne reads the names afresh each time, so the positions are right even after earlier
    // removals in the same loop have moved them.
    for (const std::string& name : selected)
        RemoveOne(name, polyfence);
    dbfDispStatus(nullptr, 5);
}

}  // namespace

void terrainFenceDefine() {
    terrainStartPolygonInput(tPolygonUse::Fence);
}

void terrainFenceRemove() {
    RemoveSelected(false);
}

void terrainPolyFenceRemove() {
    RemoveSelected(true);
}

void terrainFenceClip() {
    PointFamily& f = Family();
    if (!terrainCommandOpening(true, terrainInitPointCommand, &f.escape))
        return;
    // One character more than the longest name, for the terminating zero that the dialog function
    // writes.
    char name[kFenceNameLength + 1] = {};
    // The arguments 0 and 1 ask for an existing name, picked from the fences and not from the
    // polyfences.
    if (terrainFenceNameDialog(name, 0, 1) == 0)
        return;
    CArray<PNT_2D_record> fence;
    // An unreadable fence encloses nothing: clipping outside it would take
    // every point away.
    if (dbfGrabFence(name, fence) == 0) {
        ErrorMessage((std::string("The fence ") + name +
                      " could not be read: it is not closed or has fewer "
                      "than three nodes.\nNothing has been clipped.")
                         .c_str(),
                     terrainMainWindow());
        return;
    }
    terrainClipPolygon(fence);
}

/*
 * Keeps each road's name and output flags in the project's settings under a key made from its
 * number, and builds file paths and command checks for the roads. Names and flags share the key
 * form, Road7 for road 7, in separate sections.
 */
#include "shell/road_list.h"

#include <algorithm>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "shell/design_section.h"
#include "shell/road_state.h"

namespace {

std::string RoadKey(int road) {
    return "Road" + std::to_string(road);
}

}  // namespace

int roadInRange(int road) {
    return road >= 1 && road <= dbfMaxRoads() ? road : 1;
}

std::string roadName(int road) {
    const std::string key = RoadKey(road);
    // Room for the longest name the road name edit takes, 124 characters of
    // up to three bytes each, and copies' "(Copy) " before it.
    char name[1024] = {};
    // The key is also the default, so a road never named is called Road7.
    coreGetJobDefault("RoadList", key.c_str(), key.c_str(), name, sizeof name);
    return name;
}

void roadSetName(int road, const std::string& name) {
    std::string stored = roadOneLine(name);
    // Commas become spaces, so "A1,north" is stored as "A1 north".
    std::replace(stored.begin(), stored.end(), ',', ' ');
    coreSetJobDefault("RoadList", RoadKey(road).c_str(), stored.c_str());
}

std::string roadListLine(int road) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d  ", road);
    return number + roadName(road);
}

RoadOutputFlags roadOutputFlags(int road) {
    char value[64] = {};
    coreGetJobDefault("RoadOutput", RoadKey(road).c_str(), "0,1", value, sizeof value);
    // A missing field falls back as the default text does: strings 0, sections 1.
    return {coreGetFieldInt(value, 0, 1, ','), coreGetFieldInt(value, 1, 2, ',')};
}

void roadSetOutputFlags(int road, RoadOutputFlags flags) {
    char value[32];
    std::snprintf(value, sizeof value, "%d,%d", flags.strings, flags.sections);
    coreSetJobDefault("RoadOutput", RoadKey(road).c_str(), value);
}

std::string roadFilePath(int road, const char* extension) {
    char path[MAX_PATH] = {};
    dbfFileName(path, (std::to_string(road) + "." + extension).c_str(), 2, 0);
    return path;
}

bool roadCommandHasTerrain() {
    if (CCadWindow* cad = roadState().cad) {
        // The running drawing function is ended even when no terrain turns out to be open.
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    return dbfTerrainIsOpen() != 0;
}

bool roadCommandMayStart() {
    // The terrain is tested first; without one, dbfRoadChangeOrExit is not called.
    return roadCommandHasTerrain() && dbfRoadChangeOrExit() != 0;
}

/*
 * Answers for a road's design file from one kept lookup, held between start and end, and looks up
 * another road afresh.
 */
#include "site_road_design_file.h"

#include <cstdio>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"

namespace {

struct Kept {
    int road = 0;  // 0: none kept
    std::string path;
};
Kept g_kept;

std::string LookUp(int road) {
    char name[16], path[1024] = {};
    std::snprintf(name, sizeof name, "%d", road);
    dbfFileName(path, name, 512, 0);
    return coreFileExist(path) != 0 ? path : "";
}

}  // namespace

std::string dbfRoadDesignFile(int road) {
    return road != 0 && road == g_kept.road ? g_kept.path : LookUp(road);
}

void dbfStartRoadDesignFile(int road) {
    // An empty path is kept too, so a missing file is not searched for again.
    g_kept = {road, LookUp(road)};
}

void dbfEndRoadDesignFile() {
    g_kept = {};
}

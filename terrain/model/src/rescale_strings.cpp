// Terrain strings are kept in files of their own, so the rescale's constants
// have to move them there too.

#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_edits.h"
#include "rescale_database.h"
#include "terrain/database_maintenance.h"

namespace {

// A job lists StrName1 to StrName64.
constexpr int kMostStrings = 64;
constexpr int kNameSize = 32;

}  // namespace

void terrainRescaleStrings() {
    const TerrainRescaleConstants& c = terrainRescaleConstants();
    PNT_3D_record values{c.x, c.y, c.z};
    dbfDispStatus("Shifting strings", 4);
    for (int n = 1; n <= kMostStrings; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", n);
        char name[kNameSize] = "";
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        if (name[0] == '\0')
            continue;
        // The file name is made of a copy, as unsafe characters are replaced in it.
        char fileName[kNameSize + 1];  // a list number gains a "_"
        std::memcpy(fileName, name, sizeof name);
        char file[PATH_MAX] = "";
        dbfTerrainStringsFileName(fileName, file);
        if (coreFileExist(file)) {
            dbfRescaleString(name, file, values, c.add ? 1 : 0);
        } else {
            coreDeleteJobItem("TerrainStrings", key);
            coreDeleteJobSection((std::string("StrLines_") + name).c_str());
        }
    }
    coreFlushJobDefault();
    dbfDispStatus(nullptr, 5);
}

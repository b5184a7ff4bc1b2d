#include "terrain/terrain_files.h"

#include <climits>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "terrain/database_dlg.h"
#include "terrain_state.h"

namespace {

constexpr int kPathSize = 260;

// Closes the database for the copy and copies its work copy to target; on
// success the work copy is open again. After a failed copy it stays closed,
// so the next open of the project offers to recover the work copy.
bool copyWorkCopyTo(const char* target) {
    dbfCloseDbase();
    char work[PATH_MAX] = "";
    dbfWorkFileName(work, kWorkPointDatabase);
    dbfDispStatus("Saving terrain database", 4);
    const bool copied = coreFileCopy(work, target) != 0;
    dbfDispStatus(nullptr, 5);
    return copied && dbfOpenDbase(work, 0) == 1;
}

}  // namespace

int terrainNewFile(const char* path, int open) {
    terrainCommandOpening(false);
    double centreY = 0;
    double centreX = 0;
    double diameter = 500;
    if (terrainDatabaseDialog(&centreY, &centreX, &diameter, 0) != 1)
        return 0;
    // The Database library makes the file without a word on failure, and the
    // project would go on without its terrain file unknown to the user.
    if (dbfMakeDbase(path, centreY, centreX, diameter) != 1) {
        const std::string text = std::string("Unable to create terrain database ") + path;
        ErrorMessage(text.c_str(), terrainMainWindow());
        return 0;
    }
    if (open != 0)
        dbfTerrainInit(1);
    return 1;
}

void terrainOpenFile(const char* /*path*/) {
    terrainCommandOpening(false);
    dbfTerrainInit(1);
}

void terrainRecentFile(const char* /*key*/) {
    terrainCommandOpening(false);
    dbfTerrainInit(0);
    dbfTerrainInit(1);
}

void terrainSaveFile() {
    if (!terrainCommandOpening(true))
        return;
    char project[PATH_MAX] = "";
    dbfFileName(project, "dtm", 2, 0);
    copyWorkCopyTo(project);
}

int terrainSaveAsFile(char* buffer) {
    if (!terrainCommandOpening(true))
        return 0;
    buffer[0] = '\0';
    char chosen[kPathSize] = "";
    if (dbfSelectSaveFile(chosen, "Save Terrain File As...", "Terrain", "dtm", 1) != 1)
        return 0;
    if (!copyWorkCopyTo(chosen))
        return 0;
    dbfSaved();
    coreStrncpy(buffer, chosen, kPathSize);
    return 1;
}

// The road files as the project is saved: the current road's work copies
// written back, or every road's files written under a new base name. Each
// copy goes to a temporary file that replaces the target only when whole.

#include <string>

#include "core/file_functions.h"
#include "core/ini_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "roads/road_files.h"
#include "shell/road_list.h"

namespace {

std::string WorkFile(unsigned kind) {
    char path[MAX_PATH] = {};
    dbfWorkFileName(path, kind);
    return path;
}

// Missing sources are skipped; false only when a copy failed.
bool CopyIfThere(const std::string& from, const std::string& to) {
    return !coreFileExist(from.c_str()) || coreFileCopy(from.c_str(), to.c_str()) != 0;
}

// The path without the extension of its file name.
std::string WithoutExtension(const std::string& path) {
    const std::size_t name = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && (name == std::string::npos || dot > name) ? path.substr(0, dot) : path;
}

std::string RoadFileUnder(const std::string& base, int road, const char* extension) {
    return base + "." + std::to_string(road) + "." + extension;
}

}  // namespace

void roadSaveFile() {
    if (!roadCommandMayStart() || dbfRoadIsOpen() == 0)
        return;
    const int road = dbfCurrentRoadNumber();
    const std::string sectionsWork = WorkFile(kWorkRoadSections);
    const std::string stringsWork = WorkFile(kWorkRoadStrings);
    dbfRoadClose();
    dbfDispStatus("Saving road database", 4);
    const bool sections = CopyIfThere(sectionsWork, roadFilePath(road, "sec"));
    const bool strings = CopyIfThere(stringsWork, roadFilePath(road, "str"));
    dbfDispStatus(nullptr, 5);
    // A copy that failed keeps the changed mark, so closing the road still
    // offers to save what the project's files do not hold.
    if (sections && strings)
        dbfRoadReset();
}

void roadSaveAsFile(const char* newBase) {
    if (newBase == nullptr || !roadCommandMayStart())
        return;
    const std::string base = WithoutExtension(newBase);
    int current = 0;
    std::string sectionsWork;
    std::string stringsWork;
    if (dbfRoadIsOpen() != 0) {
        current = dbfCurrentRoadNumber();
        sectionsWork = WorkFile(kWorkRoadSections);
        stringsWork = WorkFile(kWorkRoadStrings);
        dbfRoadClose();
    }
    // The design files are copied as they stand on disk.
    dbfGetDesFile()->Save();
    dbfDispStatus("Saving road files", 4);
    bool currentSaved = true;
    for (int road = 1; road <= dbfMaxRoads(); ++road) {
        const bool isCurrent = road == current;
        const bool sections = CopyIfThere(isCurrent ? sectionsWork : roadFilePath(road, "sec"),
                                          RoadFileUnder(base, road, "sec"));
        const bool strings = CopyIfThere(isCurrent ? stringsWork : roadFilePath(road, "str"),
                                         RoadFileUnder(base, road, "str"));
        CopyIfThere(roadFilePath(road, "des"), RoadFileUnder(base, road, "des"));
        if (isCurrent)
            currentSaved = sections && strings;
    }
    dbfDispStatus(nullptr, 5);
    if (current != 0 && currentSaved)
        dbfRoadReset();
}

/*
 * Finds a road's strings and design files from its number and opens the strings file. Paths are
 * worked out on each call, so they follow changes of the current road.
 */
#include "intersections/road_pair_files.h"

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/strings/open_strings_file.h"
#include "shell/road_list.h"

int intersectionCurrentRoad() {
    return coreGetJobDefaultInt("Global", "RoadId", 1);
}

std::string intersectionStringsFile(int road) {
    // Without a work copy on disk, the current road falls through to its "str" file like the
    // others.
    if (road == intersectionCurrentRoad()) {
        char work[MAX_PATH] = "";
        dbfFileName(work, "sbk", 32, 1);
        if (coreFileExist(work) != 0)
            return work;
    }
    return roadFilePath(road, "str");
}

std::string intersectionDesignFile(int road) {
    return roadFilePath(road, "des");
}

std::unique_ptr<OpenStringsFile> intersectionOpenStrings(const std::string& path, HWND owner) {
    if (coreFileExist(path.c_str()) != 0) {
        auto file = std::make_unique<OpenStringsFile>(path.c_str());
        // A file that exists but does not open ends in the same message.
        if (*file)
            return file;
    }
    ErrorMessage("The Intersecting Road you selected does not exist", owner);
    return nullptr;
}

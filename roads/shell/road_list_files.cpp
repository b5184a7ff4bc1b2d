/*
 * Checks, deletes and copies a road's files by building each path with roadFilePath. One table of
 * extensions drives three of the four functions, so they cover the same set. Both functions that
 * change files reset the Database library's design file before touching the disk.
 */
#include "shell/road_list_files.h"

#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "shell/road_list.h"

namespace {

constexpr const char* kRoadFileKinds[] = {"sec", "str", "des"};

void DeleteIfThere(const std::string& path) {
    if (coreFileExist(path.c_str()))
        coreFileDelete(path.c_str());
}

}  // namespace

// This check names its two extensions itself instead of walking the table, so a road with only a
// "str" file counts as having none.
bool roadHasFiles(int road) {
    return coreFileExist(roadFilePath(road, "sec").c_str()) ||
           coreFileExist(roadFilePath(road, "des").c_str());
}

bool roadHasAnyFile(int road) {
    for (const char* kind : kRoadFileKinds)
        if (coreFileExist(roadFilePath(road, kind).c_str()))
            return true;
    return false;
}

void roadDeleteFiles(int road) {
    dbfResetDesFile();
    for (const char* kind : kRoadFileKinds)
        DeleteIfThere(roadFilePath(road, kind));
}

void roadCopyFiles(int from, int to) {
    dbfResetDesFile();
    for (const char* kind : kRoadFileKinds) {
        const std::string source = roadFilePath(from, kind);
        const std::string target = roadFilePath(to, kind);
        if (coreFileExist(source.c_str()))
            coreFileCopy(source.c_str(), target.c_str());
        else
            DeleteIfThere(target);
    }
}

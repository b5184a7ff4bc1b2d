// The active road's two work files: opening and closing them, and the changed
// flags (byte 0 of each) read and cleared while they are closed.

#include "road_files.h"

#include <cstdint>
#include <cstdio>

#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "database/strings/road_strings.h"
#include "design_file_upgrade.h"

namespace {

constexpr double kDesignVersion = 6;

// Missing files are quietly no flag.
bool ReadFlag(const char* path, unsigned char& flag) {
    if (!coreFileExist(path))
        return false;
    FILE* file = coreFileOpen(path, "rb");
    const bool read = file != nullptr && coreFileBinRead(&flag, 1, file);
    coreFileClose(file);
    return read;
}

// Written only into a file of at least length bytes.
bool WriteFlag(const char* path, unsigned char flag, std::int64_t length) {
    if (!coreFileExist(path))
        return false;
    FILE* file = coreFileOpen(path, "r+b");
    const bool written =
        file != nullptr && coreFileLength(file) >= length && coreFileBinWrite(&flag, 1, file);
    coreFileClose(file);
    return written;
}

}  // namespace

bool MarkSectionsWorkFileChanged(const char* path) {
    // A file without a whole header is damaged, and is not to be offered for
    // saving over the road's own.
    return WriteFlag(path, 1, kRoadRecordSize);
}

bool RoadFiles::AnyRoadFile() const {
    return coreFileExist(sections) || coreFileExist(strings);
}

bool RoadFiles::AnyWorkFile() const {
    return coreFileExist(sectionsWork) || coreFileExist(stringsWork);
}

RoadFiles ActiveRoadFiles() {
    RoadFiles files;
    dbfFileName(files.sections, "sec", 32, 0);
    dbfFileName(files.strings, "str", 32, 0);
    dbfFileName(files.sectionsWork, "rbk", 32, 1);
    dbfFileName(files.stringsWork, "sbk", 32, 1);
    return files;
}

int dbfRoadOpen() {
    const RoadFiles files = ActiveRoadFiles();
    dbfStringOpenFile(files.stringsWork);
    if (!dbfRoadOpenFile(files.sectionsWork))
        return 0;
    if (dbfGetRoadDefaultDouble("Global", "Version", 0) < kDesignVersion - coreTolerance(kDesignVersion))
        UpgradeDesignFile();
    return 1;
}

int dbfRoadClose() {
    dbfRoadSectionsClose();
    dbfRoadStringsClose();
    return 0;
}

int dbfRoadEdit() {
    const RoadFiles files = ActiveRoadFiles();
    unsigned char sections = 0;
    unsigned char strings = 0;
    ReadFlag(files.sectionsWork, sections);
    ReadFlag(files.stringsWork, strings);
    return sections != 0 || strings != 0 ? 1 : 0;
}

int dbfRoadReset() {
    const RoadFiles files = ActiveRoadFiles();
    const bool sections = WriteFlag(files.sectionsWork, 0, 0);
    const bool strings = WriteFlag(files.stringsWork, 0, 0);
    return sections && strings ? 1 : 0;
}

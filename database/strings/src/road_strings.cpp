#include "database/strings/road_strings.h"

#include <string>

#include "core/file_functions.h"
#include "database/strings/strings_file.h"
#include "file_header_io.h"

namespace {

constexpr std::int16_t kStringsFileVersion = 64;

FILE* roadStrings = nullptr;
std::string roadStringsPath;

FILE* createStringsFile(const char* path) {
    FILE* file = coreFileOpen(path, "w+b");
    if (file == nullptr)
        return nullptr;
    STR_FILEHEADER header{};
    header.version = kStringsFileVersion;
    return dbfWriteStrFileHeader(file, header) ? file : coreFileClose(file);
}

}  // namespace

FILE* viewStringOpenFile(const char* path, STR_FILEHEADER& header) {
    header = {};
    FILE* file = coreFileOpen(path, "r+b");
    if (file != nullptr && !coreFileSetPointer(0, 0, file))
        return coreFileClose(file);
    dbfReadStrFileHeader(file, header);
    return file;
}

FILE* viewRoadClose(FILE* file) {
    return coreFileClose(file);
}

int dbfStringOpenFile(const char* path) {
    dbfRoadClose();
    roadStrings = coreFileExist(path) ? coreFileOpen(path, "r+b") : createStringsFile(path);
    if (roadStrings == nullptr)
        return 0;
    roadStringsPath = path;
    return 1;
}

int dbfRoadClose() {
    if (roadStrings != nullptr) {
        dbfStringsClose();
        roadStrings = coreFileClose(roadStrings);
    }
    roadStringsPath.clear();
    return 0;
}

FILE* dbfRoadStringsFile() {
    return roadStrings;
}

const char* dbfRoadStringsPath() {
    return roadStringsPath.c_str();
}

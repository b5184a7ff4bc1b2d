/*
 * Turns a slot into a family name and then a file path, and keeps the one open family file in a
 * function-local static. Opening goes through stringsOpenFamilyFile, which replaces that shared
 * handle, so a pointer from an earlier open is dead after the next one.
 */
#include "strings_family_file.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"

namespace {

FILE*& OpenFile() {
    static FILE* file = nullptr;
    return file;
}

}  // namespace

std::string stringsFamilyName(int slot) {
    char key[16];
    std::snprintf(key, sizeof key, "StrName%d", slot);
    char name[kStringNameSize] = "";
    coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
    return name;
}

std::string stringsFamilyPath(int slot) {
    const std::string name = stringsFamilyName(slot);
    if (name.empty())
        return {};
    return stringsFamilyPathOf(name);
}

std::string stringsFamilyPathOf(const std::string& family) {
    // Unsafe characters are replaced in the copy, and a list number gains a "_".
    char fileName[kStringNameSize + 1] = "";
    // Bounded by kStringNameSize, not the buffer's size: a 40-character name is cut to 31, and the
    // spare byte stays free for the "_".
    std::snprintf(fileName, kStringNameSize, "%s", family.c_str());
    char path[PATH_MAX] = "";
    dbfTerrainStringsFileName(fileName, path);
    return path;
}

FILE* stringsOpenFamilyFile(const char* path) {
    stringsCloseFamilyFile();
    FILE* file = std::fopen(path, "r+b");
    if (file != nullptr)
        dbfResetStringFile(file, path);
    // Stored even when null; the previous file is closed by then.
    OpenFile() = file;
    return file;
}

FILE* stringsOpenFamilyString(const char* path, const char* name, STR_HEADER& header, std::uint32_t& position,
                              UI_LIST& vertices) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return nullptr;
    position = dbfGetStringHeader(name, &header, file);
    // On this failure the file stays open as the family file, and header and position may already
    // be changed.
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return nullptr;
    return file;
}

FILE* stringsFamilyFile() {
    return OpenFile();
}

void stringsCloseFamilyFile() {
    // Bound by reference so that the null below clears the shared handle and a second call does
    // nothing.
    if (FILE*& file = OpenFile(); file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

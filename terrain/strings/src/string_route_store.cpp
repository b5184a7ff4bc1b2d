/*
 * Stores a route as a string in the strings file that belongs to the name in the string settings,
 * and makes that file the selected one. stringsWriteRoute finds the path and Write resets the file
 * and adds header and vertices, so what the file held before is replaced.
 */
#include "string_route_store.h"

#include <climits>
#include <cstdio>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_route_vertices.h"
#include "terrain_families.h"

namespace {

bool Write(const char* name, const char* path, UI_LIST& vertices, bool closed) {
    // Mode "r+b" does not create a file, so a missing one counts as a failure.
    FILE* file = coreFileExist(path) ? coreFileOpen(path, "r+b") : nullptr;
    if (file == nullptr)
        return false;
    dbfResetStringFile(file, path);
    stringsSetSelected(path);
    // Closed before the vertices are added below, so that the closed list is what gets stored.
    if (closed)
        stringsCloseList(vertices, file);
    dbfSetStringClosed(file, closed);
    STR_HEADER header{};
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "%s", name);
    header.master = 0;
    header.selected = 1;
    const std::uint32_t position = dbfAddStringHeader(&header, file, path);
    // The vertices need the header's position, so they are skipped when it is 0.
    const bool written = position != 0 && dbfAddStringData(position, &vertices, 0, file) != 0;
    coreFileClose(file);
    return written;
}

}  // namespace

void stringsSetSelected(const char* path) {
    dbfStringClearSelection();
    coreSetJobDefault("TerrainStrings", "Selected", path);
}

bool stringsWriteRoute(UI_LIST& vertices, bool closed) {
    const char* name = terrainFamilies().strings.name;
    char path[PATH_MAX] = "";
    const bool stored = dbfTerrainStringsFile(name, path) != 0 && Write(name, path, vertices, closed);
    // Runs even when no path was found or the writing failed.
    dbfStringsClose();
    return stored;
}

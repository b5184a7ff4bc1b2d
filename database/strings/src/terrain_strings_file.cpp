#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/site_display_strings.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "file_header_io.h"

namespace {

// Two names may make one file name (a list number is given a "_", so "7"
// and "7_" both make "7_"): a file holding strings but not the named one is
// another family's, and writing the new family into it would mix the two.
bool HeldByAnotherFamily(FILE* file, const char* name) {
    STR_FILEHEADER header{};
    if (!dbfReadStrFileHeader(file, header) || header.blocks <= 0)
        return false;
    STR_HEADER found{};
    return dbfGetStringHeader(name, &found, file) == 0;
}

}  // namespace

int dbfTerrainStringsFile(const char* name, char* fileName) {
    // A family the project cannot list would never be drawn nor picked.
    if (dbfTerrainStringSlot(name) == 0 && dbfTerrainStringSlot("") == 0) {
        char text[160];
        coreSnprintf(text, sizeof text, "The project lists 64 string families, as many as it holds: %s cannot be made.",
                     name);
        ErrorMessage(text);
        return 0;
    }
    char safeName[sizeof STR_HEADER::name];
    coreStrncpy(safeName, name, sizeof safeName);
    dbfTerrainStringsFileName(safeName, fileName);
    FILE* file = coreFileExist(fileName) ? coreFileOpen(fileName, "r+b") : dbfCreateStringsFile(fileName);
    if (file == nullptr)
        return 0;
    if (HeldByAnotherFamily(file, name)) {
        coreFileClose(file);
        char text[1024];
        coreSnprintf(text, sizeof text, "The string file %s holds another string family: %s cannot be made.",
                     fileName, name);
        ErrorMessage(text);
        return 0;
    }
    // A family listed already keeps its one slot and its plot settings.
    if (dbfTerrainStringSlot(name) == 0)
        dbfAddTerrainStringTvp(name, 0);
    coreFileClose(file);
    dbfSetShowStrings(1);
    return 1;
}

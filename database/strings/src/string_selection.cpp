/*
 * Selects and deselects a terrain string: a flag in the string's header marks it, and the
 * TerrainStrings/Selected job default remembers which file holds it. The two are changed together,
 * the flag first. An interactive pick ends in dbfStringMakeSelection, which drops the old
 * selection, sets the new one unless the same string was picked again, and redraws the strings.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/site_passes.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "selected_flags.h"

namespace {

std::string SelectedFile() {
    char path[MAX_PATH] = {};
    coreGetJobDefault("TerrainStrings", "Selected", "", path, sizeof path);
    return path;
}

void ForgetSelectedFile() {
    coreSetJobDefault("TerrainStrings", "Selected", "");
}

}  // namespace

void dbfStringClearSelection() {
    const std::string path = SelectedFile();
    if (path.empty() || coreFileExist(path.c_str()) == 0) {
        return;
    }
    FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr) {
        return;
    }
    dbfClearSelectedFlags(file);
    // The default is forgotten only once the file was opened, so a file that cannot be opened now
    // stays remembered.
    ForgetSelectedFile();
    std::fclose(file);
}

int dbfGetSelectedString(char* name) {
    name[0] = 0;
    const std::string path = SelectedFile();
    if (path.empty() || coreFileExist(path.c_str()) == 0) {
        return 0;
    }
    FILE* file = std::fopen(path.c_str(), "r+b");
    if (file == nullptr) {
        return 0;
    }
    const bool found = dbfFindSelectedBlock(file, name);
    std::fclose(file);
    return found ? 1 : 0;
}

// Returns 0 only when the strings file at path is not opened; a name that is not found still
// clears the old selection and returns 1.
int dbfStringMakeSelection(const char* path, const char* name) {
    char selected[32] = {};
    // Worked out before anything is cleared, as clearing wipes both the flag and the default. When
    // true, the block below only clears, so picking the selected string again deselects it.
    const bool already =
        dbfGetSelectedString(selected) != 0 && std::strcmp(selected, name) == 0 && SelectedFile() == path;
    {
        OpenStringsFile strings(path);
        if (!strings) {
            return 0;
        }
        // The selection in this very file is cleared through the open handle,
        // so that what is read next is what was written.
        if (SelectedFile() == path) {
            dbfClearSelectedFlags(strings.File());
            ForgetSelectedFile();
        } else {
            dbfStringClearSelection();
        }
        STR_HEADER header;
        if (!already && dbfGetStringHeader(name, &header, strings.File()) != 0) {
            header.selected = 1;
            dbfAddStringHeader(&header, strings.File(), path);
            coreSetJobDefault("TerrainStrings", "Selected", path);
        }
    }
    // The strings are drawn by the site display's strings pass.
    if (tSitePass plotStrings = dbfSitePass(SitePass::kStrings)) {
        int escaped = 0;
        plotStrings(escaped);
    }
    return 1;
}

void dbfStringSelect() {
    char name[32] = {};
    char path[MAX_PATH] = {};
    int index = 0;
    double distance = 0;
    if (dbfGetClosestString("Indicate near vertex to select/deselect string (Escape to cancel)", true, true,
                            name, path, index, distance) == 0) {
        return;
    }
    // A section's name is cut back to its string's: "EDGE-2" becomes "EDGE".
    if (char* dash = std::strchr(name, '-')) {
        *dash = 0;
    }
    dbfStringMakeSelection(path, name);
}

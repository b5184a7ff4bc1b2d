/*
 * Holds the single edit state of the process and sets it by parts. Callers share it by reference,
 * so a change made through one is seen by all. Clearing and resetting cover different fields, and
 * neither stands in for the other.
 */
#include "strings_edit_state.h"

#include <algorithm>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/strings/plot_settings.h"
#include "strings_chain.h"

StringEditState& stringsEditState() {
    static StringEditState state;
    return state;
}

void stringsClearEditState() {
    StringEditState& s = stringsEditState();
    s.dragReference = {};
    s.path[0] = '\0';
    s.name[0] = '\0';
}

void stringsResetEditState() {
    StringEditState& s = stringsEditState();
    s.shown = 0;
    s.pen = 0;
    s.lineType = 0;
    s.width = 0;
    s.start = s.end = s.previous = s.reference = s.direction = {};
    s.picked = 0;
    s.offsetLine = false;
    s.baseOffset = 0;
    s.band = 1;
    s.forward = 1;
    s.right = 1;
}

void stringsReadPlotStyle(const char* name, FILE* file) {
    // The section comes from the master's name and the key is the string's own, so a family shares
    // one section.
    const std::string section = dbfPlotSection(stringsMasterName(name, file).c_str());
    char line[256] = "";
    coreGetJobDefault(section.c_str(), name, "", line, sizeof line);
    StringEditState& s = stringsEditState();
    s.shown = coreGetFieldInt(line, 1, 1, ',');
    s.band = coreGetFieldInt(line, 0, 2, ',');
    s.pen = coreGetFieldInt(line, 255, 3, ',');
    // Stored 3 becomes 2; a stored 0 would give -1 and is held at 0.
    s.lineType = std::max(coreGetFieldInt(line, 1, 4, ',') - 1, 0);
    s.width = coreGetFieldDouble(line, 0, 5, ',');
}

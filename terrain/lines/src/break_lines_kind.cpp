/*
 * Holds what differs between the two kinds of line, so that commands can share one body and take
 * the kind as data. The prompts and flags are constant. The pair of line types is not:
 * terrainReadBreakLineTypes replaces it, and terrainBreakLineType answers from it until the next
 * read.
 */
#include "break_lines_kind.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/site/site_quick_contours.h"

const BreakLineKind kBreakLineKind{
    0,
    "Break Line: Snap on start point",
    "Break Line: Snap on next point",
    "Indicate break line to remove",
    "Are you sure you want to delete ALL visible break lines?",
    "Deleting all visible break lines (Esc to cancel)",
};

const BreakLineKind kFeatureLineKind{
    1,
    "Feature Line: Snap on start point",
    "Feature Line: Snap on next point",
    "Indicate feature line to remove",
    "Are you sure you want to delete ALL visible feature lines?",
    "Deleting all visible feature lines (Esc to cancel)",
};

namespace {

// Index 0 is for break lines and 1 for feature lines; these values serve until the first read.
int g_lineTypes[2] = {21, 1};

}  // namespace

int terrainBreakLineType(int feature) {
    return g_lineTypes[feature != 0 ? 1 : 0];
}

void terrainReadBreakLineTypes() {
    char text[64];
    coreGetJobDefault("Terrain", "LineTypes", "21,1", text, sizeof text);
    // A job text of "5,3" gives break lines type 5 and feature lines type 3.
    g_lineTypes[0] = coreGetFieldInt(text, 21, 1, ',');
    g_lineTypes[1] = coreGetFieldInt(text, 1, 2, ',');
}

// Callers wipe with draw 0 before they change the line and draw with 1 afterwards.
void terrainLineContours(unsigned a, unsigned b, int draw) {
    dbfRadialCont(a, b, draw);
    dbfRadialCont(b, a, draw);
}

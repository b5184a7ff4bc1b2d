/*
 * Holds the state shared by the traverse reduction and the small helpers its steps use to read
 * rows, look up points and notice Esc. Station names are not kept but read from the book through
 * the station's row each time.
 */
#include "survey/adjustments/traverse_state.h"

#include <cstring>

#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/fieldbooks/traverse_row.h"

TraverseReductionState& traverseReduction() {
    static TraverseReductionState state;
    return state;
}

// A row that cannot be read comes back as a default row, not one half filled.
TraverseRow surveyTraverseRow(int r) {
    TraverseRow row;
    if (surveyTraverseReadRow(row, r) == 0)
        return TraverseRow{};
    return row;
}

std::string surveyStationName(const TraverseStations& stations, int k) {
    return surveyTraverseRow(stations[k].row).name;
}

unsigned surveyTraverseLookUp(const std::string& name, SURVCOORD& rec) {
    // Names are cut to 16 characters; the zero-filled seventeenth keeps the key terminated, which
    // strncpy alone would not.
    char key[17] = "";
    std::strncpy(key, name.c_str(), 16);
    const unsigned ref = dbfLookup(kLookupAsk, key, rec);
    // A point asked for comes back by reference only: its record is read.
    if (ref == 0)
        return 0;
    dbfGrabCoord(rec, ref);
    return ref;
}

bool surveyTraverseEscape() {
    int& escape = surveyTraverseBook().EscapeFlag();
    // A flag already set short-circuits the check, so one Esc stops every later step as well.
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// Reads the flag without checking for a new key press.
bool surveyTraverseEscaped() {
    return surveyTraverseBook().EscapeFlag() != 0;
}

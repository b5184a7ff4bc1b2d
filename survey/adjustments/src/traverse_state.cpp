#include "survey/adjustments/traverse_state.h"

#include "database/points/site_display.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/fieldbooks/traverse_row.h"

TraverseReductionState& traverseReduction() {
    static TraverseReductionState state;
    return state;
}

TraverseRow surveyTraverseRow(int r) {
    TraverseRow row;
    if (surveyTraverseReadRow(row, r) == 0)
        return TraverseRow{};
    return row;
}

std::string surveyStationName(const TraverseStations& stations, int k) {
    return surveyTraverseRow(stations[k].row).name;
}

bool surveyTraverseEscape() {
    int& escape = surveyTraverseBook().EscapeFlag();
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

bool surveyTraverseEscaped() {
    return surveyTraverseBook().EscapeFlag() != 0;
}

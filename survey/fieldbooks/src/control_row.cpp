/*
 * Reads control observations from the control book's sheet, one row at a time, and finds where
 * each setup starts by walking those rows down to the first blank one.
 */
#include <algorithm>
#include <climits>

#include "survey/fieldbooks/control_book.h"
#include "survey/fieldbooks/field_book_cells.h"

namespace {

enum ControlColumn { kCode = 1, kName, kHorLeft, kHorRight, kDist, kVerLeft, kVerRight };

}  // namespace

int surveyControlReadRow(ControlObservation& row, int r) {
    row = ControlObservation{};
    FieldBookRowCells cells(surveyControlBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kName, row.name);
    row.horizontalLeft = cells.angle(kHorLeft);
    row.horizontalRight = cells.angle(kHorRight);
    row.distance = cells.number(kDist);
    row.verticalLeft = cells.angle(kVerLeft);
    row.verticalRight = cells.angle(kVerRight);
    return cells.empty() ? 0 : 1;
}

ControlSetups surveyControlFindSetups() {
    ControlSetups setups;
    setups.firstRow = INT_MAX;
    ControlObservation row;
    int r = 1;
    for (; surveyControlReadRow(row, r) != 0; ++r) {
        if (row.code != '{')
            continue;
        setups.rows.push_back(r);
        setups.firstRow = std::min(setups.firstRow, r);
        setups.lastRow = std::max(setups.lastRow, r);
    }
    // The row that ended the walk closes the last setup: with "{" in rows 1 and 5 and row 9 blank,
    // rows holds 1, 5, 9. An empty book leaves the single entry 1, and firstRow stays at INT_MAX.
    setups.rows.push_back(r);
    return setups;
}

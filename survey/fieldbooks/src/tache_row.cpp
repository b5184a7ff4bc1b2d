/*
 * Reads one sheet row of the tacheometry book into a TacheObservation. The output is reset first,
 * so a row outside the sheet returns 0 without leaving values of an earlier row behind.
 */
#include "survey/fieldbooks/tache_row.h"

#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/tache_book.h"

namespace {

enum TacheColumn { kCode = 1, kName, kHorizontal, kVertical, kDistance, kHeight };

}  // namespace

int surveyTacheReadRow(TacheObservation& row, int r) {
    row = TacheObservation{};
    FieldBookRowCells cells(surveyTacheBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kName, row.name);
    row.horizontal = cells.angle(kHorizontal);
    row.vertical = cells.angle(kVertical);
    row.distance = cells.number(kDistance);
    row.height = cells.number(kHeight);
    return cells.empty() ? 0 : 1;
}

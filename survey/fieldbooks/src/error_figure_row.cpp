/*
 * Reads one row of the error figure sheet, giving a direction in radians and a distance as it
 * stands.
 */
#include "survey/fieldbooks/error_figure_row.h"

#include "core/survey_functions.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/field_book_cells.h"

namespace {

enum ErrorFigureColumn { kCode = 1, kBase, kTarget, kValue };

}  // namespace

int surveyErrorFigureReadRow(ErrorFigureRow& row, int r) {
    row = ErrorFigureRow{};
    FieldBookRowCells cells(surveyErrorFigureBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kBase, row.base);
    cells.name(kTarget, row.target);
    // Read whatever the letter is, so a lone number still makes the row count as filled, though
    // row.value is set only for "%" and "*".
    const double value = cells.number(kValue);
    if (row.code == '%')
        row.value = coreDmsRad(value);
    else if (row.code == '*')
        row.value = value;
    return cells.empty() ? 0 : 1;
}

/*
 * Reads a traverse row from the sheet, with angles in radians, and converts such angles back to
 * the sheet's DDD.MMSS form. A row outside the sheet or with nothing in it returns 0, which is
 * what ends a walk down the book.
 */
#include "survey/fieldbooks/traverse_row.h"

#include <cmath>

#include "core/survey_functions.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

// The sheet's columns: code, name, then the numbers.
enum TraverseColumn { kCode = 1, kName, kHorLeft, kHorRight, kDist, kVerLeft, kVerRight, kHeight };

}  // namespace

double surveyTraverseSheetDms(double radians) {
    const double dms = coreRadDms(radians, 1);
    // A full turn comes back from the conversion as 0; the size of the radians tells it from a
    // true zero, so 2 pi gives 360, -2 pi gives -360 and 0 stays 0.
    return dms == 0.0 && std::fabs(radians) > M_PI ? std::copysign(360.0, radians) : dms;
}

int surveyTraverseReadRow(TraverseRow& row, int r) {
    row = TraverseRow{};
    FieldBookRowCells cells(surveyTraverseBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kName, row.name);
    row.horizontalLeft = cells.angle(kHorLeft);
    row.horizontalRight = cells.angle(kHorRight);
    row.distance = cells.number(kDist);
    row.verticalLeft = cells.angle(kVerLeft);
    row.verticalRight = cells.angle(kVerRight);
    row.height = cells.number(kHeight);
    return cells.empty() ? 0 : 1;
}

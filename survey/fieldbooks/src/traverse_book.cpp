/*
 * Describes the traverse book to the shared CFieldBook code as one table of columns, formats, code
 * letters and functions, and sends the New, Load, Save and List commands to the single book built
 * from it. File lines enter the sheet through FillTraverseRow; TraverseRecordLine goes the other
 * way, reading a row in radians and turning its angles back to DDD.MMSS. The row count and file
 * name live in the book's settings, which the table reaches through functions returning
 * references.
 */
#include "survey/fieldbooks/traverse_book.h"

#include <array>
#include <cstdio>
#include <string>

#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_listing.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {

// The order here is the sheet's column order, which kFormats, kNumberFields and the column enum of
// the row reader count from 1; a column moved here must move in all of them.
constexpr std::array<FieldBookColumn, 8> kColumns{{{"Cd", 3},
                                                   {"Name", 10},
                                                   {"Hor.CL", 9},
                                                   {"Hor.CR", 9},
                                                   {"Dist", 9},
                                                   {"Ver.CL", 9},
                                                   {"Ver.CR", 9},
                                                   {"Hgt.", 7}}};
// Angles need four decimals because minutes and seconds sit there: 45.3010 is 45 degrees 30
// minutes 10 seconds.
constexpr std::array<FieldBookFormat, 4> kFormats{
    {{3, 4, "0.0000"}, {5, 5, "0.000"}, {6, 7, "0.0000"}, {8, 8, "0.000"}}};

// A file line's fields after the letter and name, by the sheet column they fill.
constexpr std::array<FieldBookNumberField, 6> kNumberFields{
    {{3, 3, true}, {4, 4, true}, {5, 5, false}, {6, 6, true}, {7, 7, true}, {8, 8, false}}};

// Returned by reference, so that a caller can change the setting itself and not a copy.
int& TraverseRowCount() {
    return traverseBookSettings().maxRows;
}

std::string& TraverseFileName() {
    return traverseBookSettings().name;
}

int ReadTraverseCode(int r, char& code) {
    TraverseRow row;
    const int found = surveyTraverseReadRow(row, r);
    // Set even when no row is found; the reader has reset the row by then, so code never keeps the
    // caller's old letter.
    code = row.code;
    return found;
}

int FillTraverseRow(CSpreadFrame& sheet, int r, const char* line) {
    return surveyBookFillRow(sheet, r, line, kNumberFields);
}

std::string TraverseRecordLine(int r) {
    TraverseRow row;
    surveyTraverseReadRow(row, r);
    char line[1024];
    // The order must match what kNumberFields reads back: both horizontal angles, the distance,
    // both vertical angles, the height.
    std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.4lf,%.3lf,%.4lf,%.4lf,%.3lf", row.code, row.name,
                  surveyTraverseSheetDms(row.horizontalLeft), surveyTraverseSheetDms(row.horizontalRight), row.distance,
                  surveyTraverseSheetDms(row.verticalLeft), surveyTraverseSheetDms(row.verticalRight), row.height);
    return line;
}

const FieldBookKind kTraverseKind{
    .title = "Traverse Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Traverse_Menu.htm",
    .loadTitle = "Select Traverse fieldbook",
    .saveTitle = "Save Traverse As...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = "{%uon",
    .rowPerLine = true,
    .closeHook = surveyTraverseCloseHook,
    .readSettings = surveyInitTraverseBook,
    .rowCount = TraverseRowCount,
    .fileName = TraverseFileName,
    .readCode = ReadTraverseCode,
    .fillRow = FillTraverseRow,
    .recordLine = TraverseRecordLine,
    .listHeading = surveyTraverseListHeading,
    .listRow = surveyTraverseListRow,
};

}  // namespace

CFieldBook& surveyTraverseBook() {
    // Built on the first call and kept from then on, so the commands, the close hook and the row
    // reader all reach the same book.
    static CFieldBook book(kTraverseKind);
    return book;
}

void surveyNewTraverse() {
    surveyTraverseBook().New();
}

void surveyLoadTraverse() {
    surveyTraverseBook().Load();
}

void surveySaveTraverse() {
    surveyTraverseBook().Save();
}

void surveyListTraverse() {
    surveyTraverseBook().List();
}

void surveyTraverseCloseHook() {
    surveyTraverseBook().CloseHook();
}

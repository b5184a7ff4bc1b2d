/*
 * Sets up the control network field book as a table of columns, number formats and callbacks
 * handed to the shared CFieldBook class, whose one instance serves the new, load, save, list and
 * close commands. The callbacks go through surveyControlReadRow to get a row out of the sheet, and
 * through surveyBookFillRow to put a file line into it. The row count and file name are kept in
 * controlBookSettings(), not here. Saving and loading must agree on the order of a line's fields.
 */
#include "survey/fieldbooks/control_book.h"

#include <array>
#include <cstdio>
#include <string>

#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

constexpr std::array<FieldBookColumn, 7> kColumns{{{"Cd", 3},
                                                   {"Name", 10},
                                                   {"Hor.CL", 9},
                                                   {"Hor.CR", 9},
                                                   {"Dist", 9},
                                                   {"Ver.CL", 9},
                                                   {"Ver.CR", 9}}};
// First and last column, then the format: angles need four decimals to hold the minutes and
// seconds of DDD.MMSS, the distance has three.
constexpr std::array<FieldBookFormat, 3> kFormats{{{3, 4, "0.0000"}, {5, 5, "0.000"}, {6, 7, "0.0000"}}};

// A file line's fields after the letter and name, by the sheet column they fill.
constexpr std::array<FieldBookNumberField, 5> kNumberFields{
    {{3, 3, true}, {4, 4, true}, {5, 5, false}, {6, 6, true}, {7, 7, true}}};

// A reference, so a caller that assigns to it changes the setting itself.
int& ControlRowCount() {
    return controlBookSettings().maxRows;
}

std::string& ControlFileName() {
    return controlBookSettings().name;
}

int ReadControlCode(int r, char& code) {
    ControlObservation row;
    const int found = surveyControlReadRow(row, r);
    code = row.code;
    return found;
}

// The result is the number of unsound values that were put as 0.
int FillControlRow(CSpreadFrame& sheet, int r, const char* line) {
    return surveyBookFillRow(sheet, r, line, kNumberFields);
}

// The fields stand in the order kNumberFields reads them back, so a change here needs one there. A
// direction of 90 degrees 30 minutes 15 seconds is written as 90.3015, and a full turn stays
// 360.0000. A value not observed is written as zero, where the listing shows a blank.
std::string ControlRecordLine(int r) {
    ControlObservation row;
    surveyControlReadRow(row, r);
    char line[1024];
    std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.4lf,%.3lf,%.4lf,%.4lf", row.code, row.name,
                  surveyTraverseSheetDms(row.horizontalLeft), surveyTraverseSheetDms(row.horizontalRight), row.distance,
                  surveyTraverseSheetDms(row.verticalLeft), surveyTraverseSheetDms(row.verticalRight));
    return line;
}

bool ControlListHeading(COutputWnd& output) {
    output.Add("  Control Network Data Listing");
    output.Add("  ============================");
    output.NewLine();
    output.NewLine();
    output.Add("  Type   Name               Hor CL    Hor CR    Dist.     Ver CL    Ver CR");
    output.Add("  ====   ====              ========  ========  ========  ========  ========");
    return true;
}

// The field widths match the heading's underlines. A blank line sets each set-up apart from the
// rows before it, and every letter other than "{" is listed as "NetAdj".
void ControlListRow(int r, COutputWnd& output) {
    ControlObservation row;
    surveyControlReadRow(row, r);
    if (row.code == '{')
        output.NewLine();
    char line[4096];
    std::snprintf(line, sizeof line, "  %-7s%-16s  %8s  %8s  %8s  %8s  %8s", row.code == '{' ? "Setup" : "NetAdj",
                  row.name, surveyBookListAngle(row.horizontalLeft).c_str(),
                  surveyBookListAngle(row.horizontalRight).c_str(), surveyBookListValue(row.distance, "%.3lf").c_str(),
                  surveyBookListAngle(row.verticalLeft).c_str(), surveyBookListAngle(row.verticalRight).c_str());
    output.Add(line);
}

// The initializers must keep the order of the members in FieldBookKind, or this does not compile.
// A letter added to the two here also needs its own case in ControlListRow.
const FieldBookKind kControlKind{
    .title = "Control Network Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Control_Network_Menu.htm",
    .loadTitle = "Select Control Network fieldbook",
    .saveTitle = "Save Control As...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = "{n",
    // Only the set-ups and observations take rows.
    .rowPerLine = false,
    .closeHook = surveyControlCloseHook,
    .readSettings = surveyInitControlBook,
    .rowCount = ControlRowCount,
    .fileName = ControlFileName,
    .readCode = ReadControlCode,
    .fillRow = FillControlRow,
    .recordLine = ControlRecordLine,
    .listHeading = ControlListHeading,
    .listRow = ControlListRow,
    .quietWithoutBook = true,
};

}  // namespace

// Built on the first call and shared by every later one, so all commands act on the same book.
CFieldBook& surveyControlBook() {
    static CFieldBook book(kControlKind);
    return book;
}

void surveyNewControl() {
    surveyControlBook().New();
}

void surveyLoadControl() {
    surveyControlBook().Load();
}

void surveySaveControl() {
    surveyControlBook().Save();
}

void surveyListControl() {
    surveyControlBook().List();
}

void surveyControlCloseHook() {
    surveyControlBook().CloseHook();
}

/*
 * Describes the tache section field book to the shared CFieldBook: columns, formats, row letters
 * and the functions that read, fill, save and list a row. The book calls these through the
 * kSectionKind table, while the menu functions pass straight on to the one book object. Row data
 * comes from surveySectionReadRow, and the row count and file name live in the section book
 * settings.
 */
#include "survey/fieldbooks/section_book.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/survey_functions.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/section_row.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

constexpr std::array<FieldBookColumn, 5> kColumns{
    {{"Cd", 3}, {"Name", 10}, {"V.Angle", 9}, {"Dist", 8}, {"Stadia", 7}}};
// The first two numbers are the sheet columns a format covers: column 3, the angle, has four
// decimals, and columns 4 and 5 have three. SectionRecordLine saves with the same decimals.
constexpr std::array<FieldBookFormat, 2> kFormats{{{3, 3, "0.0000"}, {4, 5, "0.000"}}};

// A file line's fields after the letter and name, by the sheet column they fill.
constexpr std::array<FieldBookNumberField, 3> kNumberFields{{{3, 3, true}, {4, 4, false}, {5, 5, false}}};

// Returned by reference, like the file name below, so the book works on the setting itself and not
// on a copy.
int& SectionRowCount() {
    return sectionBookSettings().maxRows;
}

std::string& SectionFileName() {
    return sectionBookSettings().name;
}

int ReadSectionCode(int r, char& code) {
    SectionObservation row;
    const int found = surveySectionReadRow(row, r);
    // The code is handed over even when no row was found; the return value tells which.
    code = row.code;
    return found;
}

int FillSectionRow(CSpreadFrame& sheet, int r, const char* line) {
    return surveyBookFillRow(sheet, r, line, kNumberFields);
}

std::string SectionRecordLine(int r) {
    SectionObservation row;
    surveySectionReadRow(row, r);
    char line[512];
    // The angle is held in radians and has to go back to its sheet form before it is saved. The
    // fields follow the order in which kNumberFields fills the columns on loading.
    std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.3lf,%.3lf", row.code, row.name,
                  surveyTraverseSheetDms(row.vertical), row.distance, row.stadia);
    return line;
}

bool SectionListHeading(COutputWnd& output) {
    output.Add("  Cross Section Field Book Listing");
    output.Add("  ================================");
    return true;
}

void SectionListRow(int r, COutputWnd& output) {
    SectionObservation row;
    surveySectionReadRow(row, r);
    std::string code, comment;
    surveySectionSplitName(row.name, code, comment);
    char line[512];
    // The letter decides what the number cells mean: a '#' row keeps its chainage in distance, and
    // a '{' row its instrument height in stadia. Other rows are readings and use all three cells.
    if (row.code == '#') {
        output.Add("");
        std::snprintf(line, sizeof line, "  Chainage : %11.3lf", row.distance);
        output.Add(line);
        output.Add("  ----------------------");
    } else if (row.code == '{') {
        output.Add("");
        std::snprintf(line, sizeof line, "  Reductions from : %-16s  HI %6.3lf", code.c_str(), row.stadia);
        output.Add(line);
        output.Add("");
    } else {
        std::snprintf(line, sizeof line, "  %c %-2s   %s   %9.3lf   %6.3lf  %s", row.code, code.c_str(),
                      surveySectionReading(row.vertical).c_str(), row.distance, row.stadia, comment.c_str());
        output.Add(line);
    }
}

// The letters are those the reduction works with: '#' opens a chainage, '{' a setup, and 'e' and
// 't' are readings that differ in how distance is reduced. A new letter needs handling in
// surveySectionMeasure and SectionListRow as well.
const FieldBookKind kSectionKind{
    .title = "Tache Section Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Tache_Sections_Menu.htm",
    .loadTitle = "Select tache section field book...",
    .saveTitle = "Save Tache Section as...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = "#{et",
    .rowPerLine = false,
    .closeHook = surveySectionCloseHook,
    .readSettings = surveyInitSectionBook,
    .rowCount = SectionRowCount,
    .fileName = SectionFileName,
    .readCode = ReadSectionCode,
    .fillRow = FillSectionRow,
    .recordLine = SectionRecordLine,
    .listHeading = SectionListHeading,
    .listRow = SectionListRow,
    .listStatus = "Listing field book (Esc to cancel)",
    .saveStatus = "Saving fieldbook data",
    .savesAsDatOnly = true,
};

}  // namespace

// Built at the first call and shared from then on, so the escape flag seen by the reduction is
// that of the book the user works in.
CFieldBook& surveySectionBook() {
    static CFieldBook book(kSectionKind);
    return book;
}

void surveyNewSection() {
    surveySectionBook().New();
}

void surveyLoadSection() {
    surveySectionBook().Load();
}

void surveySaveSection() {
    surveySectionBook().Save();
}

void surveyListSection() {
    surveySectionBook().List();
}

// A plain function, because the table above holds function pointers and cannot bind a member to
// the book.
void surveySectionCloseHook() {
    surveySectionBook().CloseHook();
}

std::string surveySectionReading(double radians) {
    int degrees = 0, minutes = 0, seconds = 0;
    coreSurvBreak(radians, degrees, minutes, seconds);
    const char separator = sectionBookSettings().dmsSeparator;
    char text[40];
    // The absolute values keep a minus sign from being repeated in the minutes and seconds.
    std::snprintf(text, sizeof text, "%3d%c%02d%c%02d", degrees, separator, std::abs(minutes), separator,
                  std::abs(seconds));
    return text;
}

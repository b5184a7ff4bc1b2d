/*
 * Describes the error figure book to the shared CFieldBook through a table of columns, letters and
 * functions, and forwards the New, Load, Save and List commands to that one book. On loading, a
 * line passes AcceptErrorFigureLine before FillErrorFigureRow puts it in the sheet; saving and
 * listing read the rows back through surveyErrorFigureReadRow. Row 1 names the station and later
 * lines are judged against it, so it has to be filled first. Directions stand in the sheet as
 * degrees, minutes and seconds, and are radians once read.
 */
#include "survey/fieldbooks/error_figure_book.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/error_figure_row.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

constexpr std::array<FieldBookColumn, 4> kColumns{{{"Cd", 3}, {"Base", 10}, {"Target", 10}, {"Dir/Dist", 9}}};
// Column 4 alone holds numbers; saving checks this same range for cells that are not numbers.
constexpr std::array<FieldBookFormat, 1> kFormats{{{4, 4, "0.0000"}}};

// StartBook calls it for each new or loaded book, so the figure state of the old book goes when
// its rows do.
void ReadErrorFigureSettings() {
    surveyInitErrorFigureBook();
    errorFigureState() = {};
}

// Handed out by reference, because StartBook clamps the count and RoomForRow raises it in the
// settings themselves.
int& ErrorFigureRowCount() {
    return errorFigureBookSettings().maxRows;
}

std::string& ErrorFigureFileName() {
    return errorFigureBookSettings().name;
}

int ReadErrorFigureCode(int r, char& code) {
    ErrorFigureRow row;
    const int found = surveyErrorFigureReadRow(row, r);
    code = row.code;
    return found;
}

std::string LineField(const char* line, int field) {
    // Read whole, then cut between two letters.
    std::string text(std::strlen(line) + 1, '\0');
    // No field is longer than its line, so the name arrives uncut. surveyBookName then trims it
    // just as it does the sheet's names, which lets the two be compared.
    coreGetField(line, "", text.data(), static_cast<int>(text.size()), field, ',');
    text.resize(std::strlen(text.c_str()));
    return surveyBookName(text);
}

// The first "{" line names the station to fix; after it only the
// observations that join that station to another one. Lines shorter than
// three characters are passed over.
bool AcceptErrorFigureLine(CSpreadFrame& sheet, int filled, const char* line) {
    // Too short for a letter and a name: not even a lone "{" names a station.
    if (std::strlen(line) < 3)
        return false;
    const char letter = coreGetFieldChar(line, ' ', 1, ',');
    if (filled == 0 || letter == '{')
        return filled == 0 && letter == '{';
    // With station A, "%,A,B,45.3" and "*,C,A,12.5" are kept, while "%,B,C,10" and "%,A,A,0" are
    // refused.
    const std::string station = surveyBookName(sheet.TextRC(1, 2));
    const std::string base = LineField(line, 2);
    const std::string target = LineField(line, 3);
    return base != target && (base == station || target == station);
}

// Returns how many values were replaced by 0. A direction of 400, or a value that is not finite,
// gives 1 and the row is still filled; a distance of 400 stands.
int FillErrorFigureRow(CSpreadFrame& sheet, int r, const char* line) {
    const char letter[2] = {coreGetFieldChar(line, ' ', 1, ','), '\0'};
    sheet.TextRC(r, 1, letter);
    sheet.TextRC(r, 2, LineField(line, 2).c_str());
    if (letter[0] == '{')
        return 0;
    sheet.TextRC(r, 3, LineField(line, 3).c_str());
    double value = coreGetFieldDouble(line, 0.0, 4, ',');
    const bool direction = letter[0] == '%';
    // No direction lies beyond a whole turn.
    const bool sound = std::isfinite(value) && (!direction || std::fabs(value) <= 360.0);
    if (!sound)
        value = 0.0;
    else if (direction)
        value = surveyTraverseSheetDms(coreDmsRad(value));
    sheet.NumberRC(r, 4, value);
    return sound ? 0 : 1;
}

// Reading the row turned a direction into radians, so it goes back to the sheet's form here. A
// station row without a target or value is written as "{,A,,0.000"; loading takes only its first
// two fields.
std::string ErrorFigureRecordLine(int r) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    char line[256];
    if (row.code == '%')
        std::snprintf(line, sizeof line, "%c,%s,%s,%.4lf", row.code, row.base, row.target,
                      surveyTraverseSheetDms(row.value));
    else
        std::snprintf(line, sizeof line, "%c,%s,%s,%.3lf", row.code, row.base, row.target, row.value);
    return line;
}

bool ErrorFigureListHeading(COutputWnd& output) {
    ErrorFigureRow first;
    surveyErrorFigureReadRow(first, 1);
    const std::string station = std::string("  Station to Fix : ") + first.base;
    output.Add("  Error Figure Field Book");
    output.Add("  =======================");
    output.NewLine();
    output.Add(station.c_str());
    output.NewLine();
    return true;
}

// The "{" row prints nothing, since the heading has already named its station.
void ErrorFigureListRow(int r, COutputWnd& output) {
    ErrorFigureRow row;
    surveyErrorFigureReadRow(row, r);
    char line[256];
    if (row.code == '%') {
        int degrees = 0, minutes = 0, seconds = 0;
        coreSurvBreak(row.value, degrees, minutes, seconds);
        const char separator = errorFigureBookSettings().dmsSeparator;
        std::snprintf(line, sizeof line, "  %-16s %-16s  %3d%c%02d%c%02d", row.base, row.target, degrees, separator,
                      minutes, separator, seconds);
    } else if (row.code == '*') {
        std::snprintf(line, sizeof line, "   %-16s %-16s             %8.3lf", row.base, row.target, row.value);
    } else {
        return;
    }
    output.Add(line);
}

const FieldBookKind kErrorFigureKind{
    .title = "Error Figure Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Error_Figure_Menu.htm",
    .loadTitle = "Select Error Figure field book...",
    .saveTitle = "Save Error Figure as...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = "{%*",
    .rowPerLine = false,
    .closeHook = surveyErrorFigureCloseHook,
    .readSettings = ReadErrorFigureSettings,
    .rowCount = ErrorFigureRowCount,
    .fileName = ErrorFigureFileName,
    .readCode = ReadErrorFigureCode,
    .fillRow = FillErrorFigureRow,
    .recordLine = ErrorFigureRecordLine,
    .listHeading = ErrorFigureListHeading,
    .listRow = ErrorFigureListRow,
    .acceptLine = AcceptErrorFigureLine,
    .listStatus = "Listing reduction (Esc to cancel)",
    .saveStatus = "Saving fieldbook data",
};

}  // namespace

// Made on the first call and shared from then on by the commands, the row reader and the close
// hook.
CFieldBook& surveyErrorFigureBook() {
    static CFieldBook book(kErrorFigureKind);
    return book;
}

ErrorFigureState& errorFigureState() {
    static ErrorFigureState state;
    return state;
}

void surveyNewErrorFigure() {
    surveyErrorFigureBook().New();
}

void surveyLoadErrorFigure() {
    surveyErrorFigureBook().Load();
}

void surveySaveErrorFigure() {
    surveyErrorFigureBook().Save();
}

void surveyListErrorFigure() {
    surveyErrorFigureBook().List();
}

void surveyErrorFigureCloseHook() {
    ErrorFigureState& figure = errorFigureState();
    if (figure.active) {
        // The figure waiting for a pick ends as cancelled.
        figure.done = true;
        // Both flags are set before EndFunc, so whatever that call sets off finds the figure
        // already ended.
        figure.cancelled = true;
        if (CCadWindow* cad = surveyState().cad)
            cad->EndFunc();
    }
    // The book may still keep its window open when a wanted save fails; the figure stays cancelled
    // even then.
    surveyErrorFigureBook().CloseHook();
}

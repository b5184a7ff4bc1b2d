/*
 * Describes the level book to the shared CFieldBook and forwards the level commands to it. Loading
 * passes each line through HoldsAComma and FillLevelRow, while saving and listing read the sheet
 * back through surveyLevelReadRow. A row is one of three sorts: a reading with a name and three
 * values, a constant with its value in the backsight column, or a "#" row with only a name. The
 * number of decimals comes from the settings, and the sheet, the file and the listing all follow
 * it.
 */
#include "survey/fieldbooks/level_book.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/level_row.h"

namespace {

enum LevelColumn { kCode = 1, kName, kBacksight, kIntermediate, kForesight };

constexpr std::array<FieldBookColumn, 5> kColumns{
    {{"Cd", 3}, {"Name", 10}, {"B.S.", 8}, {"I.S.", 8}, {"F.S.", 8}}};
// The readings' decimals follow the settings of each new book.
std::array<FieldBookFormat, 1> g_formats{{{kBacksight, kForesight, "0.000"}}};

// StartBook reads the settings before it applies the formats, so the pattern chosen here reaches
// the sheet of the same new book.
void ReadLevelSettings() {
    surveyInitLevelBook();
    g_formats[0].pattern = surveyLevelDecimals() == 4 ? "0.0000" : "0.000";
}

// A reference, since loading a long file raises the count in the settings row by row.
int& LevelRowCount() {
    return levelBookSettings().maxRows;
}

std::string& LevelFileName() {
    return levelBookSettings().name;
}

int ReadLevelCode(int r, char& code) {
    LevelObservation row;
    const int found = surveyLevelReadRow(row, r);
    code = row.code;
    return found;
}

// A line without a comma is no record, whatever its first letter (a title
// typed at the head of the file).
bool HoldsAComma(CSpreadFrame&, int, const char* line) {
    return std::strchr(line, ',') != nullptr;
}

// Only these two letters have an intermediate and a foresight taken from the file.
bool IsReading(char code) {
    return code == 'c' || code == 'i';
}

// The line's fields: the letter, backsight, intermediate, foresight, name.
int FillLevelRow(CSpreadFrame& sheet, int r, const char* line) {
    const char code = coreGetFieldChar(line, ' ', 1, ',');
    const char letter[2] = {code, '\0'};
    // Read whole, then cut to 16 bytes between two letters.
    std::string name(std::strlen(line) + 1, '\0');
    coreGetField(line, "", name.data(), static_cast<int>(name.size()), 5, ',');
    name.resize(std::strlen(name.c_str()));
    sheet.TextRC(r, kCode, letter);
    sheet.TextRC(r, kName, coreUtf8Within(name, 16).c_str());
    int notFinite = 0;
    const auto put = [&](int field, int column) {
        double value = coreGetFieldDouble(line, 0.0, field, ',');
        if (!std::isfinite(value)) {
            ++notFinite;
            value = 0.0;
        }
        sheet.NumberRC(r, column, value);
    };
    // A constant keeps its single value in the backsight column; a "#" row passes both tests by
    // and gets no numbers.
    if (IsReading(code) || surveyLevelIsConstant(code))
        put(2, kBacksight);
    if (IsReading(code)) {
        put(3, kIntermediate);
        put(4, kForesight);
    }
    return notFinite;
}

// Writes the fields in the order FillLevelRow reads them, so a "#" row needs four commas to keep
// its name in field 5. A constant's name is not written. Values are rounded to the book's
// decimals: at three, 1.23456 is saved as 1.235.
std::string LevelRecordLine(int r) {
    LevelObservation row;
    surveyLevelReadRow(row, r);
    const int p = surveyLevelDecimals();
    // A value takes at most 315 characters with its sign, 309 digits, point and four decimals, so
    // three of them leave 79 for the rest.
    char line[1024];
    if (row.code == '#')
        std::snprintf(line, sizeof line, "#,,,,%s", row.name);
    else if (surveyLevelIsConstant(row.code))
        std::snprintf(line, sizeof line, "%c,%.*lf,,,", row.code, p, row.backsight);
    else
        std::snprintf(line, sizeof line, "%c,%.*lf,%.*lf,%.*lf,%s", row.code, p, row.backsight, p,
                      row.intermediate, p, row.foresight, row.name);
    return line;
}

bool LevelListHeading(COutputWnd& output) {
    output.Add("  Field Book Listing");
    output.Add("  ==================");
    output.NewLine();
    output.Add("  Point                 B/S        I/S        F/S");
    output.Add("  =====                 ===        ===        ===");
    output.NewLine();
    return true;
}

const char* ReadingFormat() {
    return surveyLevelDecimals() == 4 ? "%.4lf" : "%.3lf";
}

// A reading of 0 is listed as a blank, since it counts as not observed, but a constant of 0 is
// printed as a number.
void LevelListRow(int r, COutputWnd& output) {
    LevelObservation row;
    surveyLevelReadRow(row, r);
    char line[2048];
    if (row.code == '#')
        std::snprintf(line, sizeof line, "  Chainage : %s", row.name);
    else if (surveyLevelIsConstant(row.code))
        std::snprintf(line, sizeof line, "  Variable : %c = %.*lf", row.code, surveyLevelDecimals(),
                      row.backsight);
    else
        std::snprintf(line, sizeof line, "  %-16s  %9s  %9s  %9s", row.name,
                      surveyBookListValue(row.backsight, ReadingFormat()).c_str(),
                      surveyBookListValue(row.intermediate, ReadingFormat()).c_str(),
                      surveyBookListValue(row.foresight, ReadingFormat()).c_str());
    output.Add(line);
}

// savesAsDatOnly makes a save ask for a new name when the book was loaded from a file that does
// not end in .dat. With rowPerLine false, a refused line, such as a title, never makes the sheet
// grow.
const FieldBookKind kLevelKind{
    .title = "Level Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Levelling_Menu.htm",
    .loadTitle = "Select level field book...",
    .saveTitle = "Save Level Book as...",
    .columns = kColumns,
    .formats = g_formats,
    .letters = kLevelLetters,
    .rowPerLine = false,
    .closeHook = surveyLevelCloseHook,
    .readSettings = ReadLevelSettings,
    .rowCount = LevelRowCount,
    .fileName = LevelFileName,
    .readCode = ReadLevelCode,
    .fillRow = FillLevelRow,
    .recordLine = LevelRecordLine,
    .listHeading = LevelListHeading,
    .listRow = LevelListRow,
    .acceptLine = HoldsAComma,
    .listStatus = "Listing field book (Esc to cancel)",
    .saveStatus = "Saving fieldbook data",
    .savesAsDatOnly = true,
};

}  // namespace

CFieldBook& surveyLevelBook() {
    static CFieldBook book(kLevelKind);
    return book;
}

// Any setting other than 4 counts as 3, so the callers have just two cases to handle.
int surveyLevelDecimals() {
    return levelBookSettings().heightDecimals == 4 ? 4 : 3;
}

void surveyNewLevel() {
    surveyLevelBook().New();
}

void surveyLoadLevel() {
    surveyLevelBook().Load();
}

void surveySaveLevel() {
    surveyLevelBook().Save();
}

void surveyListLevel() {
    surveyLevelBook().List();
}

// The window calls this on closing. The book then offers to save its edits and lets go of the
// window, unless a wanted save failed and the window can stay open.
void surveyLevelCloseHook() {
    surveyLevelBook().CloseHook();
}

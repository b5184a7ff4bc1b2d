#include "survey/fieldbooks/tache_book.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "core/utf8_text.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/tache_row.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

constexpr std::array<FieldBookColumn, 6> kColumns{
    {{"Cd", 3}, {"Name", 10}, {"H.Angle", 9}, {"V.Angle", 9}, {"Dist", 8}, {"Stadia", 7}}};
constexpr std::array<FieldBookFormat, 2> kFormats{{{3, 4, "0.0000"}, {5, 6, "0.000"}}};

int& TacheRowCount() {
    return tacheBookSettings().maxRows;
}

std::string& TacheFileName() {
    return tacheBookSettings().instrumentFile;
}

int ReadTacheCode(int r, char& code) {
    TacheObservation row;
    const int found = surveyTacheReadRow(row, r);
    code = row.code;
    return found;
}

int FillTacheRow(CSpreadFrame& sheet, int r, const char* line) {
    const char letter[2] = {coreGetFieldChar(line, ' ', 1, ','), '\0'};
    std::string name(std::strlen(line) + 1, '\0');
    coreGetField(line, "", name.data(), static_cast<int>(name.size()), 2, ',');
    name.resize(std::strlen(name.c_str()));
    sheet.TextRC(r, 1, letter);
    sheet.TextRC(r, 2, coreUtf8Within(name, 16).c_str());
    for (int column = 3; column <= 6; ++column) {
        double value = coreGetFieldDouble(line, 0.0, column, ',');
        if (!std::isfinite(value))
            value = 0.0;
        sheet.NumberRC(r, column, column <= 4 ? surveyTraverseSheetDms(coreDmsRad(value)) : value);
    }
    return 0;
}

std::string TacheRecordLine(int r) {
    TacheObservation row;
    surveyTacheReadRow(row, r);
    char line[512];
    std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.4lf,%.3lf,%.3lf", row.code, row.name,
                  surveyTraverseSheetDms(row.horizontal), surveyTraverseSheetDms(row.vertical), row.distance,
                  row.height);
    return line;
}

bool TacheListHeading(COutputWnd& output) {
    output.Add("  Field Book Listing");
    output.Add("  ==================");
    return true;
}

void TacheListRow(int r, COutputWnd& output) {
    TacheObservation row;
    surveyTacheReadRow(row, r);
    char line[512];
    std::snprintf(line, sizeof line, "  %c %-16s", row.code, row.name);
    output.Add(line);
}

const FieldBookKind kTacheKind{
    .title = "Tache Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Tache_Menu.htm",
    .loadTitle = "Select Tache fieldbook...",
    .saveTitle = "Save Tache As...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = "{%etp",
    .rowPerLine = false,
    .closeHook = surveyTacheCloseHook,
    .readSettings = surveyInitTacheBook,
    .rowCount = TacheRowCount,
    .fileName = TacheFileName,
    .readCode = ReadTacheCode,
    .fillRow = FillTacheRow,
    .recordLine = TacheRecordLine,
    .listHeading = TacheListHeading,
    .listRow = TacheListRow,
};

}  // namespace

CFieldBook& surveyTacheBook() {
    static CFieldBook book(kTacheKind);
    return book;
}

void surveyNewTache() {
    surveyTacheBook().New();
}

void surveyLoadTache() {
    surveyTacheBook().Load();
}

void surveySaveTache() {
    surveyTacheBook().Save();
}

void surveyListTache() {
    surveyTacheBook().List();
}

void surveyTacheCloseHook() {
    surveyTacheBook().CloseHook();
}

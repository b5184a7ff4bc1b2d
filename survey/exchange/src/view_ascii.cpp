/*
 * Lists the start of a chosen text file, at most kViewLines lines, under a column ruler in the
 * survey output. A cancelled choice or a file that does not open ends the command before the ruler
 * is written. Escape ends the listing early, but the closing steps still run.
 */
#include <cstdio>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_output.h"
#include "survey/exchange/file_format.h"
#include "survey/exchange/text_file_command.h"
#include "survey/exchange/text_import_preview.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr int kViewLines = 25;

void ListRuler() {
    surveyOutputLine("  Data Structure Review");
    surveyOutputLine("  =====================");
    surveyOutputNewLine();
    for (const char* ruler : kColumnRuler)
        surveyOutputLine("%s", ruler);
}

}  // namespace

void surveyViewAscii() {
    surveyBeginTextFileCommand();
    char path[MAX_PATH] = {};
    if (dbfSelectOpenFile(path, MAX_PATH, "Select ASCII file to view", "Data", "dat", 0) == 0)
        return;
    // Core tells a file it cannot open.
    FILE* file = coreFileOpen(path, "rt");
    if (file == nullptr)
        return;
    dbfDispStatus("Listing file (Esc to cancel)", 4);
    ListRuler();
    int escape = 0;
    std::string line;
    // The order of the tests matters: once the count is reached or Escape is seen, no further line
    // is read.
    for (int n = 0; n < kViewLines && dbfCheckEscape(escape, 1) == 0 && surveyReadTextLine(file, line); ++n)
        surveyOutputLine("%s", line.c_str());
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    // The handle is a plain pointer, so a return added between the opening and this line would
    // have to close it too.
    coreFileClose(file);
}

/*
 * Rewrites a chosen text file line by line from one column or delimiter layout into another. The
 * dialogs fill the shared conversion state first; then each source line is cut, filtered, numbered
 * and rebuilt from that state, and goes both to the survey output and to the destination file.
 * Cancelling a dialog ends the command before any line is converted. The destination takes its
 * chosen name only through Commit, which is reached when no write failed.
 */
#include "survey/exchange/file_format.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/filter_sheet.h"
#include "database/points/name_filter.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/file_conversion.h"
#include "survey/exchange/file_conversion_state.h"
#include "survey/exchange/file_format_dialogs.h"
#include "survey/exchange/text_file_command.h"
#include "survey/exchange/text_lines.h"

namespace {

// The order matters: the first dialog settles whether each side is delimited, and that picks the
// details dialog which follows. The title is set just before each details dialog because that
// dialog takes it from the shared state.
bool AskFormats(FileConversionState& state) {
    if (surveyFileFormatDialog() == 0)
        return false;
    state.title = "Source File Format";
    if (surveyFileFormatDetails(kConvertSource, state.sides[kConvertSource].delimited) == 0)
        return false;
    state.title = "Destination File Format";
    return surveyFileFormatDetails(kConvertDestination, state.sides[kConvertDestination].delimited) != 0;
}

// Only the name patterns are asked: the other pages are reset and hidden.
bool AskNamePatterns(NAMEFILT& filter) {
    return dbfFilterDetails(&filter, kFilterSurfacesPage | kFilterHeightsPage | kFilterPositionPage,
                            surveyState().frame) != 0;
}

// Every line of input converted onto output until the end, a failed write
// or Escape; false after a failed write.
bool ConvertLines(const FileConversionState& state, const NAMEFILT& filter, FILE* input, FILE* output) {
    const ConvertSide& source = state.sides[kConvertSource];
    const ConvertSide& destination = state.sides[kConvertDestination];
    int escape = 0;
    // Counts kept lines only, so the filter leaves no gaps: if the second of three lines is
    // dropped, the first and third are numbered 1 and 2.
    long number = 1;
    for (std::string line; surveyReadTextLine(input, line);) {
        ConvertItems items = surveyCutConvertItems(line, source);
        if (surveyConvertLineKept(items, source, filter)) {
            surveyNumberConvertLine(items, destination, number);
            const ConvertedLine built = surveyBuildConvertLine(items, destination);
            surveyOutputLine("%s", built.text.c_str());
            if (built.cut)
                surveyOutputLine("  Line %ld cut at %zu characters", number, kConvertLineMax);
            ++number;
            // coreTrimRStr is handed a plain char pointer, so it gets its own terminated copy to
            // work on and the built text stays as it was.
            std::vector<char> written(built.text.begin(), built.text.end());
            written.push_back('\0');
            if (coreFileTxtWrite(coreTrimRStr(written.data()), output) == 0)
                return false;
        }
        // Escape leaves the loop but not as a failure: the result is still true, so the caller
        // commits the lines converted so far.
        if (dbfCheckEscape(escape, 1) != 0)
            break;
    }
    return true;
}

}  // namespace

void surveyFileFormat() {
    surveyBeginTextFileCommand();
    FileConversionState& state = fileConversionState();
    if (!AskFormats(state))
        return;
    NAMEFILT& filter = surveyWork().filter;
    // The patterns are used on one item of the source line, so they are asked for only when the
    // source's item switch is on.
    if (state.sides[kConvertSource].itemSwitch && !AskNamePatterns(filter))
        return;

    char inputPath[MAX_PATH] = {};
    if (dbfSelectOpenFile(inputPath, MAX_PATH, "Select ASCII file to convert...", "Data", "dat", 0) == 0)
        return;
    // Core tells a file it cannot open.
    FILE* input = coreFileOpen(inputPath, "rt");
    if (input == nullptr)
        return;
    char outputPath[MAX_PATH] = {};
    FILE* output = nullptr;
    // Written beside the chosen file and put in its place at the end, so
    // that choosing the source itself loses nothing.
    const std::unique_ptr<AtomicFile> written =
        surveyOpenChosenFile(outputPath, output, "ASCII file to store to...", "Data", "dat", 0);
    if (written == nullptr) {
        // Nothing owns the input stream, so each way out after it is opened has to close it by
        // hand.
        coreFileClose(input);
        return;
    }

    dbfDispStatus("Transforming file (Esc to cancel)", 4);
    surveyOutputLine("  File Transformation");
    surveyOutputLine("  ===================");
    const bool wrote = ConvertLines(state, filter, input, output);
    if (wrote && !written->Commit())
        surveyTellUnwrittenFile();
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    coreFileClose(input);
}

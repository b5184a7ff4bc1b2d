#include "survey/conversions/goldfields_convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/goldfields_dlg.h"
#include "survey/conversions/goldfields_grids.h"
#include "survey/conversions/goldfields_input.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

namespace {

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

void TellFile(const char* what, const std::string& path) {
    ErrorMessage((what + path + "\n" + std::strerror(errno)).c_str(), Owner());
}

bool Escaped() {
    int& escape = conversionState().escape;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

void ListHeading(const GoldfieldsGrid& grid) {
    surveyOutputLine("  Goldfields Conversion");
    surveyOutputLine("  =====================");
    surveyOutputLine("  %s to LO %2d", grid.name, grid.lo);
    surveyOutputNewLine();
    surveyOutputLine("    Name               Old Y        Old X          New Y        New X          Z");
    surveyOutputLine("  ================ ============ =============  ============ ============= ==========");
}

// Every line of input converted onto output until the end, a failed write
// or Escape; false after a failed write.
bool ConvertLines(const GoldfieldsGrid& grid, FILE* input, FILE* output) {
    GoldfieldsPoint point;
    for (std::string line; coreFileTextLineRead(input, line);) {
        if (surveyReadGoldfieldsLine(line, point)) {
            double newY = 0, newX = 0;
            surveyGoldfieldsToLO(grid, point.y, point.x, newY, newX);
            surveyOutputLine("  %-16s %12.3lf %13.3lf  %12.3lf %13.3lf %10.3lf", point.name.c_str(), point.y,
                             point.x, newY, newX, point.height);
            const int put =
                std::fprintf(output, "%s,%.3lf,%.3lf,%.3lf\n", point.name.c_str(), newY, newX, point.height);
            if (put < 0)
                return false;
        }
        if (Escaped())
            break;
    }
    return true;
}

}  // namespace

void surveyConvertGoldfields() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return;
    surveyBeginFileConversion();
    surveyOutputSetup();
    ConversionState& state = conversionState();
    if (surveyGoldFieldsDialog(state.miningGrid) == 0)
        return;
    const GoldfieldsGrid& grid = surveyGoldfieldsGrids()[static_cast<std::size_t>(state.miningGrid)];

    char inputPath[MAX_PATH] = {};
    if (dbfSelectOpenFile(inputPath, MAX_PATH, "Select ASCII file to convert...", "Data", "dat", 0) == 0)
        return;
    char outputPath[MAX_PATH] = {};
    if (dbfSelectSaveFile(outputPath, "ASCII file to store to...", "Data", "dat", 0) == 0)
        return;
    FILE* input = coreFileOpen(inputPath, "rt");
    if (input == nullptr)
        return;
    // Written beside the chosen file and put in its place at the end, so
    // that choosing the input itself loses nothing; the file is the one the
    // dialog found, whatever the case the name was typed in.
    AtomicFile written(winLocalPath(outputPath));
    FILE* output = written.Open();
    if (output == nullptr) {
        TellFile("Error opening :- ", outputPath);
        coreFileClose(input);
        return;
    }

    dbfDispStatus("Converting coordinates [Goldfields] (Esc to cancel)", 4);
    ListHeading(grid);
    const bool wrote = ConvertLines(grid, input, output) && written.Commit();
    if (!wrote)
        ErrorMessage("Error writing to file", Owner());
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
    coreFileClose(input);
}

/*
 * Describes a breakline import as a set of steps and hands them to the shared import runner. The
 * steps pass their results on through layout and scan, which the lambdas capture by reference: the
 * dialogs fill the layout, the scan fills the count, and the import pass uses both.
 */
#include <optional>

#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_import_dialogs.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/breakline_file.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/line_imports.h"
#include "survey/exchange/point_limits_scan.h"

void surveyImportBreaklines() {
    ASCII_LAYOUT layout;
    PointScan scan;
    SurveyImportCommand command;
    command.choose = [&] {
        ImportCommandSettings& import = importCommandSettings();
        import.userFile.clear();
        // The && chain opens each dialog only after the one before was accepted.
        return surveyChooseImportFile("Breakline file to import", "Data", "bln") &&
               surveyBreakImportDialog(layout) == 1 && surveySurfaceSelectDialog(import, nullptr, false) == 1;
    };
    // The scan shows its own status and bar.
    command.scanStatus = nullptr;
    command.scan = [&](std::optional<ImportSquare>& square) {
        surveyImportState().lineReferences = false;
        if (!ScanBreaklineLimits(layout, importCommandSettings().userFile.c_str(), scan))
            return false;
        // A file without points still scans successfully; the square is then left as it was.
        if (scan.count > 0)
            square = scan.square;
        return true;
    };
    command.importStatus = "Adding file to database";
    command.importPass = [&] {
        // Held until the pass returns, so it spans every point added.
        const ImportBucketWrites writes;
        AddBreaklineFile(layout, importCommandSettings().userFile.c_str(), scan.count);
    };
    command.end = ImportEnd::kRefresh;
    surveyRunImport(command);
}

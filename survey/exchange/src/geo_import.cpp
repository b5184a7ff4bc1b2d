/*
 * Imports a file of geographical coordinates into the point database. The command is a set of
 * callbacks for surveyRunImport: choose the file and layout, scan it for its limits and line
 * count, then add its points. The layout and the scan result are shared between the callbacks by
 * reference. The scan must come first, because its square decides the rescale and its count drives
 * the progress bar.
 */
#include "survey/exchange/geo_import.h"

#include <climits>
#include <optional>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/ascii_import_dialogs.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr char kAddingFile[] = "Adding file to database";

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

bool ChooseGeoFile(ASCII_LAYOUT& layout) {
    char path[PATH_MAX] = "";
    if (dbfSelectOpenFile(path, sizeof path, "Geographical coordinate file to import", "Data", "dat",
                          "Comma separated values", "csv") != 1)
        return false;
    // Stored before the layout dialog opens, and read again by both the scan and the import pass.
    importCommandSettings().userFile = path;
    return surveyGeoImportDialog(layout) == 1 &&
           surveySurfaceSelectDialog(importCommandSettings(), nullptr, false) == 1;
}

}  // namespace

// Adds the points of one file to the chosen surface. False means that the file did not open, a
// point could not be added or the user cancelled; points added before a stop are not taken out
// here.
bool AddGeoFile(const ASCII_LAYOUT& layout, const char* path, long count) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return false;
    const std::uint16_t surface = importCommandSettings().destinationSurface;
    ImportProgress progress(count, ImportProgress::Hundredth(count), kAddingFile);
    bool stopped = false;
    std::string line;
    while (!stopped && surveyReadTextLine(file, line)) {
        if (!line.empty()) {
            SURVCOORD rec{};
            surveyReadLayoutGeoPoint(layout, line, rec);
            // A line that leaves the record all zero holds no point and is passed over without an
            // error, though it still counts as progress.
            if (!surveyIsZeroRecord(rec)) {
                rec.surface = surface;
                unsigned ref = 0;
                if (dbfAddCoord(rec, ref) != 1) {
                    ErrorMessage(kImportAddError, MainWindow());
                    stopped = true;
                    // The break is needed besides the flag: running on to the cancel check would
                    // overwrite stopped, and the failure would be lost.
                    break;
                }
            }
            progress.Step();
        }
        stopped = surveyImportCancelled();
    }
    coreFileClose(file);
    return !stopped;
}

void surveyImportGeoCoords() {
    // These locals are captured by reference, which works because surveyRunImport calls the
    // callbacks before it returns.
    ASCII_LAYOUT layout;
    PointScan scan;
    SurveyImportCommand command;
    command.choose = [&] { return ChooseGeoFile(layout); };
    // The scan shows its own status and bar.
    command.scanStatus = nullptr;
    command.scan = [&](std::optional<ImportSquare>& square) {
        surveyImportState().lineReferences = false;
        if (!ScanGeoLimits(layout, importCommandSettings().userFile.c_str(), scan))
            return false;
        // Without points square stays empty, and the database is then not rescaled.
        if (scan.count > 0)
            square = scan.square;
        return true;
    };
    command.importStatus = kAddingFile;
    command.importPass = [&] {
        // Must be a named object so that the changed bucket mode lasts for the whole pass; its
        // destructor puts the old mode back.
        const ImportBucketWrites writes;
        AddGeoFile(layout, importCommandSettings().userFile.c_str(), scan.count);
    };
    command.end = ImportEnd::kRefresh;
    surveyRunImport(command);
}

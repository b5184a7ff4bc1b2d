/*
 * Builds one import command for all four kinds of point import and hands it to surveyRunImport.
 * The callbacks share the locals of surveyImportPoints: choose fills the layout, scan reads the
 * file with it and leaves the point count, and the import pass needs both. The path, mode and
 * options travel through importCommandSettings() and surveyImportState() instead, so choose has to
 * come first.
 */
#include "survey/exchange/ascii_point_import.h"

#include <climits>
#include <optional>

#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/names_table.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/ascii_import_dialogs.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/serial_point_file.h"

namespace {

// The layout is fixed here, so no layout dialog is shown. skipLines is cleared after
// surveyUseExchangeOptions, so whatever that call leaves in it does not last.
bool ChooseExchangeFile(ASCII_LAYOUT& layout) {
    if (!surveyChooseImportFile("ModelMaker exchange file to import", "TVM file", "tvm"))
        return false;
    ASCII_OPTIONS& options = surveyImportState().options;
    surveyUseExchangeOptions(options);
    options.skipLines = false;
    layout = surveyExchangeLayout();
    return true;
}

bool ChooseLayoutFile(ASCII_LAYOUT& layout) {
    char path[PATH_MAX] = "";
    if (dbfSelectOpenFile(path, sizeof path, "ASCII file to import", "Data", "dat", "Comma separated values",
                          "csv") != 1)
        return false;
    // The scan and the import pass take the path from here. Declining the next dialog leaves it
    // set until another choose clears it.
    importCommandSettings().userFile = path;
    if (surveyTextImportDialog(layout) == 0)
        return false;
    if (!surveyImportState().options.filter)
        return true;
    // The project's current filter, which the sheet edits and keeps.
    NAMEFILT& filter = surveyWork().filter;
    dbfLoadNameFilter(&filter);
    // Zero cancels the whole import, not just the filter.
    return dbfFilterDetails(&filter, 0, surveyState().frame) != 0;
}

const char* ImportStatus(int mode) {
    switch (mode) {
        case kImportHeights:
            return "Updating point heights in database";
        case kImportSerial:
            return "Adding file to database (Esc to cancel)";
        default:
            return "Adding file to database";
    }
}

}  // namespace

// The callbacks capture mode, layout and scan by reference, so the command must not outlive this
// call.
void surveyImportPoints(int mode) {
    ASCII_LAYOUT layout;
    PointScan scan;
    SurveyImportCommand command;
    command.choose = [&] {
        surveyImportState().options.mode = mode;
        importCommandSettings().userFile.clear();
        return mode == kImportExchange ? ChooseExchangeFile(layout) : ChooseLayoutFile(layout);
    };
    // The scan shows its own status and bar.
    command.scanStatus = nullptr;
    command.scan = [&](std::optional<ImportSquare>& square) {
        surveyImportState().lineReferences = false;
        if (!ScanPointLimits(layout, importCommandSettings().userFile.c_str(), scan))
            return false;
        // A file without points leaves square as it came in, since scan.square then bounds
        // nothing.
        if (scan.count > 0)
            square = scan.square;
        return true;
    };
    command.importStatus = ImportStatus(mode);
    command.importPass = [&] {
        // The file's surfaces go through the map, except the exchange file's.
        // The heights add no point and ask for none, but the filter still
        // sees their surfaces: through the map the last import kept.
        if ((mode == kImportAscii || mode == kImportSerial) && surveyDestSurfDialog() == 0)
            return;
        if (mode == kImportHeights)
            importCommandSettings().surfaceMap = surveyReadSurfaceMap();
        const char* path = importCommandSettings().userFile.c_str();
        {
            // The inner braces end the life of writes once the points are added, so its destructor
            // has run before dbfSetNamesOld is called.
            const ImportBucketWrites writes;
            if (mode == kImportSerial)
                AddSerialFile(layout, path, scan.count);
            else
                AddPointFile(layout, path, scan.count);
        }
        // A layout whose name item has field 0 skips this call.
        if (layout.items[kLayoutName].field != 0)
            dbfSetNamesOld(1);
    };
    surveyRunImport(command);
}

void surveyImportAscii() {
    surveyImportPoints(kImportAscii);
}

void surveyImportSerial() {
    surveyImportPoints(kImportSerial);
}

void surveyImportHeight() {
    surveyImportPoints(kImportHeights);
}

void surveyImportMMakerExchange() {
    surveyImportPoints(kImportExchange);
}

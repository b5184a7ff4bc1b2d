/*
 * Imports a DWG file into the open drawing, with an optional second attempt in recovery mode. The
 * file is read into a database, which the driver converts while a shared import state points at
 * it. A read error or an exception becomes a message, and a message leads to the recovery
 * question. After a non-zero result the external references are loaded and the object boxes
 * checked, and a result of 0 tells the caller that nothing was loaded.
 */
#include "cad/exchange/dwg_import.h"

#include <strings.h>

#include <filesystem>
#include <map>
#include <memory>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/exchange/dwg_import_driver.h"
#include "cad/exchange/dwg_import_state.h"
#include "cad/render/image_records.h"
#include "cad/exchange/dwg_read.h"
#include "cad/exchange/dwg_services.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/store/block_create.h"
#include "cad/store/drawing_document.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/virtual_drawing.h"
#include "platform/dwg/od_db_database.h"
#include "platform/ui/message_box.h"

namespace {

// A line of the closing report: its opening and each name with its count.
void AddReportLine(std::string& report, const char* opening, const std::map<std::string, int>& counts) {
    // An empty map adds nothing, not even the opening. Counts of 2 for A and 1 for B give the
    // opening followed by " A (2), B (1).", sorted by name as the map keeps them.
    if (counts.empty())
        return;
    if (!report.empty())
        report += "\n";
    report += opening;
    const char* separator = " ";
    for (const auto& [name, n] : counts) {
        report += separator + name + " (" + std::to_string(n) + ")";
        separator = ", ";
    }
    report += ".";
}

// The closing report: the 3D notice, each kind of entity that made nothing
// and each hatch pattern that became a solid fill, named once with its
// count; empty when there is nothing to say.
std::string ImportReport(bool threeD, const tDwgImportState& state) {
    std::string report;
    // Assigned rather than appended, so it has to come before the two lists.
    if (threeD)
        report = "The imported AutoCAD drawing has 3D entities which may not display correctly in Draftmere!";
    AddReportLine(report, "These AutoCAD entities were not imported:", state.notImported);
    AddReportLine(report, "These hatch patterns are not in the hatch table and were imported as solid fills:",
                  state.patternsFilled);
    return report;
}

// Steps 5 to 9: the database in place, the driver, the name, the release.
int ImportDatabase(tDrawingDocument& engine, std::unique_ptr<OdDbDatabase> db, const std::string& path,
                   int loadFlag) {
    tDwgImportState& state = cadDwgImportState();
    // The state borrows a bare pointer while db owns the database until this function returns. It
    // is therefore cleared on both ways out, or it would dangle.
    state.database = db.get();
    engine.SetDrawingPath(path);
    int result = 0;
    try {
        result = cadImportDwgDatabase(engine, loadFlag);
    } catch (...) {
        state.database = nullptr;
        state.currentEntity = nullptr;
        // Passed on so that the caller decides: cadImportDwg offers recovery, cadRecoverDwg gives
        // up.
        throw;
    }
    engine.SetDrawingName(std::filesystem::path(path).filename().string());
    state.database = nullptr;
    state.currentEntity = nullptr;
    // The report appears just for a non-zero result, and it must wait for the driver, which runs
    // while the counts gather in the state.
    if (result != 0) {
        const std::string report = ImportReport(DWGServices::Get().threeD != 0, state);
        if (!report.empty())
            cadInfoBox("%s", report.c_str());
    }
    return result;
}

void DeleteLayerMap() {
    cadDwgImportState().layerMap.reset();
}

}  // namespace

int cadImportDwg(tDrawingDocument& engine, std::string path, int loadFlag) {
    tDwgImportState& state = cadDwgImportState();
    // The state is shared between imports, so leftovers of the previous one are cleared before
    // anything is read.
    state.signFactor = 1.0;
    state.locatedImages.clear();
    state.imagesDeclined = false;
    cadLastImagePath.clear();
    // Taken before the import adds blocks, so that cadLoadXrefs can tell the new ones from those
    // already there.
    const std::int32_t blocksBefore = engine.GetVirtualDrawing().GetBlocks().GetCount();
    state.layerMap = std::make_unique<std::unordered_map<std::string, int>>();
    DWGServices& services = DWGServices::Get();
    services.SetWindow(&engine);
    services.threeD = 0;
    services.ResetText();
    cadSetWaitCursor(true);
    int result = 0;
    std::string message;
    try {
        OdError error;
        // The false asks for a plain read; cadRecoverDwg passes true. A null result brings its
        // reason in error.
        std::unique_ptr<OdDbDatabase> db = cadReadDwgFile(path, false, error);
        if (!db)
            message = error.description;
        else
            result = ImportDatabase(engine, std::move(db), path, loadFlag);
    } catch (const std::exception& e) {
        message = std::string(e.what()).substr(0, 255);
    } catch (...) {
        message = "Error importing AutoCAD drawing";
    }
    // The failed attempt's services and maps are released before the second one starts. The layer
    // map stays, since recovery runs the same driver again.
    if (!message.empty()) {
        services.stop();
        cadFreeExchangeMaps();
        result = cadRecoverDwg(engine, path, message, loadFlag);
        // Refused or failed recovery ends here, past the xref and box steps, which need a loaded
        // drawing.
        if (result == 0) {
            cadSetWaitCursor(false);
            return 0;
        }
    }
    cadSetWaitCursor(false);
    services.stop();
    cadFreeExchangeMaps();
    if (result != 0) {
        // The maps are already freed at this point, but the layer map lives until after these two
        // steps.
        cadLoadXrefs(engine, blocksBefore, path);
        cadCheckObjectBoxes(engine);
    }
    DeleteLayerMap();
    return result;
}

// Asks first, then reads again in recovery mode. The caller never sees a negative result: -1 is
// used inside for a failed attempt and turned into 0 after the error box.
int cadRecoverDwg(tDrawingDocument& engine, const std::string& path, const std::string& message,
                  int loadFlag) {
    const std::string text = "Error(s) found in AutoCAD drawing: '" + message +
                             "'. \nSelect 'Yes' to run automatic recovery (else 'No' to abort)";
    if (MessageBox(nullptr, text.c_str(), "Error importing AutoCAD drawing", MB_YESNO | MB_ICONERROR) !=
        IDYES) {
        // On refusal the layer map is dropped here, because the caller returns at once on 0.
        DeleteLayerMap();
        return 0;
    }
    int result = 0;
    try {
        OdError error;
        std::unique_ptr<OdDbDatabase> db = cadReadDwgFile(path, true, error);
        if (db)
            result = ImportDatabase(engine, std::move(db), path, loadFlag);
        else
            result = -1;
    } catch (...) {
        // A failure of the second attempt is not thrown further, so there is no endless round of
        // recovery questions.
        result = -1;
    }
    if (result < 0) {
        cadErrorBox("File recovery failed. Aborting load!");
        DeleteLayerMap();
        return 0;
    }
    return result;
}

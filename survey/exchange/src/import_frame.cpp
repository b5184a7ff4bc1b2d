/*
 * Runs the steps shared by the imports: prepare, choose, scan, rescale, import and refresh the
 * view. Each import passes its own steps as callbacks, and a false result from choosing or
 * scanning ends the command before the database is touched. The file also holds the cancel
 * question, the progress bar and the guard for the bucket mode that the passes use.
 */
#include "survey/exchange/import_frame.h"

#include <algorithm>
#include <climits>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/import_state.h"

namespace {

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

// Clears the status and the bar, then brings the view up to date as far as the import asks.
// Without a CAD window only the database part is done.
void Close(ImportEnd end) {
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    if (end != ImportEnd::kRefreshOnly) {
        RRect limits;
        dbfBuckLimit(&limits, 0);
    }
    CCadWindow* cad = surveyState().cad;
    if (cad == nullptr)
        return;
    if (end == ImportEnd::kShowAll) {
        cad->gsSetViewDirty(true);
        cad->gsZoomAll();
    } else {
        cad->gsRefresh();
    }
}

}  // namespace

bool surveyBeginImport() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return false;
    // Reset only after the terrain check, so a refused import leaves the earlier state alone.
    surveyResetImportState();
    return true;
}

void surveyRunImport(const SurveyImportCommand& command) {
    if (!surveyBeginImport() || !command.choose())
        return;
    // The passes poll after every line; the messages need not run as often.
    const CPacedMessagePolls paced;
    // Started afresh before the scan; limits left from an earlier import would otherwise stretch
    // the new square.
    surveyStartSiteLimits(importCommandSettings().siteLimits);
    if (command.scanStatus != nullptr)
        dbfDispStatus(command.scanStatus, 4);
    std::optional<ImportSquare> square;
    const bool scanned = command.scan(square);
    if (command.scanStatus != nullptr)
        dbfDispStatus(nullptr, 5);
    if (!scanned)
        return;
    // The grid has to be enlarged before the pass, since points outside it cannot be placed. An
    // empty square means there is nothing to make room for.
    if (square)
        surveyRescaleForImport(*square, command.leastRescaleSize);
    dbfDispStatus(command.importStatus, 4);
    // The pass returns no result, so Close also runs after a cancelled or failed pass and the view
    // shows what was added.
    command.importPass();
    Close(command.end);
}

bool surveyChooseImportFile(const char* title, const char* typeName, const char* ext, bool fixExt) {
    char path[PATH_MAX] = "";
    if (dbfSelectOpenFile(path, sizeof path, title, typeName, ext, fixExt ? 1 : 0) != 1)
        return false;
    importCommandSettings().userFile = path;
    return true;
}

// Polls Escape and asks before giving up. True means the user confirmed, and the caller should
// stop its loop.
bool surveyImportCancelled() {
    int& cancel = importCommandSettings().escapeFlag;
    dbfCheckEscape(cancel, 1);
    if (cancel == 0)
        return false;
    if (ConfirmMessage("Are you sure you want to cancel this import", MainWindow()) == IDYES)
        return true;
    // Without this reset the flag would stay set and the question would come back after the next
    // line.
    cancel = 0;
    return false;
}

// A step below 1 is raised to 1, since Step divides by it.
ImportProgress::ImportProgress(long total, long step, const char* caption)
    : m_total(total), m_step(std::max(step, 1L)), m_caption(caption) {}

ImportProgress::~ImportProgress() {
    dbfDispGraph(0, 0, nullptr);
}

void ImportProgress::Step() {
    ++m_done;
    // Redraws only at each full step. With a total of 250 the step from Hundredth is 2, so the bar
    // is drawn 125 times. Both values are capped because the graph takes int.
    if (m_done % m_step == 0)
        dbfDispGraph(static_cast<int>(std::min<long>(m_done, INT_MAX)),
                     static_cast<int>(std::min<long>(m_total, INT_MAX)), m_caption);
}

long ImportProgress::Hundredth(long total) {
    return std::max(total / 100, 1L);
}

ImportBucketWrites::ImportBucketWrites() : m_before(dbfSafeBucketChangeMode(0)) {}

// Restores the mode found at the start instead of a fixed one, so these guards can be nested.
ImportBucketWrites::~ImportBucketWrites() {
    dbfSafeBucketChangeMode(m_before);
}

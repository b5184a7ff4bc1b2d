/*
 * Stores the open drawing as a DRG file or through an exchange format's exporter, and makes timed
 * backups of it. The store verbs, the backup and the DRG branch of cadStoreDrawingAs all end in
 * cadStoreDrawing, which settles name, lock and reference point, stamps the header, writes the
 * file and then updates register, flags and title. Until the file is in place the old header is
 * kept aside, so that a failed store can put it back. The times of the last store and last backup
 * are shared: the first feeds the editing minutes, the second decides when a backup is due.
 */
#include "cad/file/drawing_store.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_formats.h"
#include "cad/file/drawing_register.h"
#include "cad/file/geometry_commands.h"
#include "cad/input/cad_view.h"
#include "cad/macro/file_dialog.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_preview.h"
#include "cad/store/drg_save.h"
#include "cad/store/drg_writer.h"
#include "cad/store/geometry_file.h"
#include "cad/store/object_check_pass.h"
#include "cad/store/pattern_header.h"
#include "cad/store/zoom_defaults.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace fs = std::filesystem;

namespace {

// To the main frame: the path for its recent files, and whether to list it;
// to the drawing's own frame: the name, its title.
constexpr UINT kDrawingFileMessage = WM_USER + 6;
// The holder's line of a lock file, as much as the warning shows of it.
constexpr std::size_t kLockLineShown = 98;
// How long the window goes on being served after a write error is shown.
constexpr int kWriteErrorPauseMs = 2000;
constexpr int kMaxPath = 260;

// Holds the wait cursor for a scope, so that each early return gives the normal one back. Copying
// is barred because each copy would switch the cursor off again.
struct tWaitCursor {
    tWaitCursor() { cadSetWaitCursor(true); }
    ~tWaitCursor() { cadSetWaitCursor(false); }
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;
};

HWND FrameWindow() {
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr ? frame->m_hWnd : nullptr;
}

HWND ViewWindow(tDrawingDocument& engine) {
    CWnd* window = cadParentWindow(cadViewOf(engine));
    return window != nullptr ? window->m_hWnd : nullptr;
}

// Compares just the length of the prefix: "abackup1.SITE.DRG" starts with "ABACKUP", and a text
// shorter than the prefix doesn't match.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

// The file a drawing name stands for: extension DRG, a bare name in the
// drawing folder, a stored path found without regard to case.
std::string DrawingFilePath(const std::string& name) {
    fs::path path(cadWithDrgExtension(name));
    if (!path.has_parent_path())
        path = fs::path(GetAllPaths()->drawingFolder) / path;
    return winLocalPath(path.string());
}

// Writes the date as eight digits, 5 March 2024 as 20240305. The remainders keep each part to its
// width, and tm counts years from 1900 and months from 0.
void PutDate(std::uint8_t* header, const std::tm& now) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", (now.tm_year + 1900) % 10000, (now.tm_mon + 1) % 100,
                  now.tm_mday % 100);
    cadPutTextField(header, DrgLayout::kDateStarted, DrgLayout::kDateSize, date);
}

}  // namespace

// A write error also sounds a beep, if a sound function is set, and keeps the window served for a
// while after the notice.
void cadShowSaveFailure(const tDrgSaveResult& result) {
    const bool writeError = result.error == tDrgSaveError::WriteFailed;
    if (writeError && cadBeepSound != nullptr)
        cadBeepSound(MB_ICONERROR);
    const bool information =
        writeError || result.error == tDrgSaveError::ReplaceFailed || result.error == tDrgSaveError::Failed;
    tNotices notices{{information ? tNoticeKind::Information : tNoticeKind::Error, result.message}};
    cadShowNotices(notices);
    if (writeError)
        cadPumpMessages(kWriteErrorPauseMs);
}

// Returns 0 with a name in path, or -1 when the question is cancelled or the answer is empty.
// While a macro still has input waiting, the name is taken through the prompts, so that no dialog
// stops the macro.
int cadAskStoreName(tDrawingDocument& engine, std::string& path) {
    constexpr const char* kTitle = "Save Drawing As..";
    if (cadMacroState().InputPending())
        return engine.Prompts().AskString(kTitle, path, kMaxPath) != 0 || path.empty() ? -1 : 0;
    std::string folder = GetAllPaths()->drawingFolder;
    int type = 1;
    if (cadFileDialog(cadParentWindow(cadViewOf(engine)), kTitle, path, "DRG", folder, nullptr, type,
                      false) != 0)
        return -1;
    return path.empty() ? -1 : 0;
}

bool cadDrawingIsSuspect(tDrawingDocument& engine) {
    tWaitCursor wait;
    return cadCheckObjectBoxes(engine) != 0;
}

// Keeps a drawing that failed its check from replacing an existing file. It asks until the name
// given belongs to no file, and path then holds that name. A sound drawing passes at once; a
// cancel returns -1.
int cadSpareStoredFile(tDrawingDocument& engine, bool suspect, std::string& path) {
    while (suspect && fs::exists(path)) {
        cadWarningBox(FrameWindow(),
                      "Drawing appears corrupted. We don't want to overwrite %s  Give a fresh filename",
                      path.c_str());
        std::string fresh;
        if (cadAskStoreName(engine, fresh) != 0)
            return -1;
        path = DrawingFilePath(fresh);
    }
    return 0;
}

// Returns 1 after telling the user who holds the file, or 0 when it may be used. The create flag
// goes on to the lock check: cadStoreDrawingAs sets it, cadStoreDrawing does not.
int cadRefuseLockedDrawing(const std::string& path, bool create) {
    char holder[kLockLineShown + 1];
    int own = 0;
    if (cadCheckDrawingLock(path.c_str(), holder, sizeof holder, create, &own) == 0)
        return 0;
    cadWarningBox(nullptr, "File %s is locked by\n%s", path.c_str(), holder);
    return 1;
}

// Returns 0 with the point in x and y, or the prompt's non-zero result on a cancel. With the
// origin switch at 0 the point is 0,0 and nothing is asked. With the reference prompt turned off,
// x and y stay as the caller gave them.
int cadAskStoreReferencePoint(tDrawingDocument& engine, double& x, double& y) {
    const std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    if (cadGet<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch) == 0) {
        x = y = 0;
        return 0;
    }
    constexpr const char* kPrompt = "Enter drawing reference point";
    if (cadMacroState().InputPending())
        return cadAskDrawingPoint(engine, kPrompt, x, y);
    if (cadAutoSaveSettings().referencePrompt == 0)
        return 0;
    const auto& dialog = cadDrawingOfficeCalls().referencePointDialog;
    for (;;) {
        // A positive answer accepts the point. Zero asks for a pick in the drawing and then shows
        // the dialog again with the picked values. A negative answer, or having no dialog, leads
        // to a single pick whose result is returned.
        const int shown = dialog ? dialog(engine, x, y) : -1;
        if (shown > 0)
            return 0;
        const int cancelled = cadAskDrawingPoint(engine, kPrompt, x, y);
        if (tCadView* view = cadViewOf(engine))
            view->ShowDoneButton(false);  // the pick is one point, not a series
        if (cancelled != 0 || shown < 0)
            return cancelled;
    }
}

// Fills the header from the drawing's defaults and the arguments. The caller must have summarised
// the drawing first, because the last step copies the whole header into the drawing's start.
void cadStampDrgHeader(tDrawingDocument& engine, double referenceX, double referenceY, bool newDrawing,
                       const std::tm& now, int formatNumber) {
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* h = state.GetHeader();
    const std::uint8_t* d = state.GetDrawingDefaults();
    cadPut<float>(h, DrgLayout::kScale, static_cast<float>(cadGet<double>(d, DrawingDefaultsLayout::kScale)));
    h[DrgLayout::kPaperSize] =
        static_cast<std::uint8_t>(cadGet<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize));
    const int units = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode);
    h[DrgLayout::kUnitsCode] = static_cast<std::uint8_t>(units);
    // Units code 3 takes its factor from the drawing's defaults; for other codes cadUnitsFactor
    // supplies it.
    cadPut<double>(
        h, DrgLayout::kUnitsFactor,
        units == 3 ? cadGet<double>(d, DrawingDefaultsLayout::kUnitsFactor) : cadUnitsFactor(units));
    const bool cartesian = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch) != 0;
    const bool south = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kReverse) != 0;
    // The origin switch wins: when it is set the code is 1 whatever the reverse flag says.
    // Otherwise reverse gives 0 and no reverse gives 2.
    h[DrgLayout::kCoordSystem] = cartesian ? 1 : south ? 0 : 2;
    cadPut(h, DrgLayout::kReferenceX, referenceX);
    cadPut(h, DrgLayout::kReferenceY, referenceY);
    h[DrgLayout::kSignature] = kDrgSignature;
    cadPut(h, DrgLayout::kOriginX, cadGet<double>(d, DrawingDefaultsLayout::kOriginX));
    cadPut(h, DrgLayout::kOriginY, cadGet<double>(d, DrawingDefaultsLayout::kOriginY));
    // Editing minutes, clock minutes since the last store.
    const int minutes = cadClockMinutesBetween(cadStoreTimes().lastStore, now);
    // Adds to the total already in the header: 120 minutes stored and 15 since the last store give
    // 135.
    cadPut<std::int16_t>(
        h, DrgLayout::kEditMinutes,
        static_cast<std::int16_t>(cadGet<std::int16_t>(h, DrgLayout::kEditMinutes) + minutes));
    // A start date once set is kept. A blank field reads as 0, falls below the limit and gets
    // today's date, while 20010412 stays.
    if (newDrawing || std::atol(cadTextField(h, DrgLayout::kDateStarted)) < 19850000)
        PutDate(h, now);
    cadPut<std::int32_t>(engine.GetPrototype(kRecVersionInfo), kVersionNumberOffset, kProgramVersion);
    char format[4];
    // Padded to three places with spaces, so 7 becomes two spaces and a 7. The remainder keeps it
    // to three digits, and the four bytes copied include the closing zero.
    std::snprintf(format, sizeof format, "%3u", static_cast<unsigned>(formatNumber) % 1000);
    std::memcpy(h + DrgLayout::kFormat, format, 4);
    h[DrgLayout::kZero] = 0;
    std::memcpy(engine.GetVirtualDrawing().DrawingStart(), h, kDrgHeaderLength);
}

void cadBackupBeeps() {
    for (int i = 0; i < 5; ++i)
        cadBeep();
}

tDrawingOfficeCalls& cadDrawingOfficeCalls() {
    // Built at the first call and shared by reference, so other code can set its functions. The
    // register update has a default here; callers test a function before calling it, as it may be
    // empty.
    static tDrawingOfficeCalls calls = [] {
        tDrawingOfficeCalls office;
        office.updateRegister = [](tDrawingDocument& engine, const std::string& path, int minutes, int month,
                                   int mode) {
            cadUpdateDrawingRegister(engine, path, minutes, month, static_cast<tRegisterMode>(mode));
        };
        return office;
    }();
    return calls;
}

void cadSetDrawingTitle(tDrawingDocument& engine, const std::string& path, bool recent) {
    cadSetDrawingPath(engine, path);
    // SendMessage returns after the window has handled the message, so the pointer into path stays
    // valid for as long as the frame needs it.
    if (CWnd* frame = cadLibrary().frame; frame != nullptr && recent)
        frame->SendMessage(kDrawingFileMessage, reinterpret_cast<WPARAM>(path.c_str()), 1);
    // The title is the drawing's own frame's; the main frame keeps its mode
    // caption, and a frame that shows no drawing name ignores the message.
    tCadView* view = cadViewOf(engine);
    if (CWnd* drawingFrame = view != nullptr ? view->HostWindow().GetParent() : nullptr)
        drawingFrame->SendMessage(kDrawingFileMessage,
                                  reinterpret_cast<WPARAM>(engine.GetDrawingName().c_str()), 0);
}

// Returns -1 when a question is cancelled or no file was put in place, and 0 otherwise. A locked
// file also gives 0, after its warning. A selectionMark other than 0 leaves the drawing's flags,
// clocks and title alone.
std::int16_t cadStoreDrawing(tDrawingDocument& engine, const std::string& name, double referenceX,
                             double referenceY, int selectionMark) {
    const bool newDrawing = cadIsNewDrawing(engine);
    const bool suspect = cadDrawingIsSuspect(engine);
    std::string path = name;
    // A quick store of a drawing that has a file reuses its path and the reference point from its
    // header. A new drawing, or an empty name, leads to the name question.
    if (name == kJustSave && !newDrawing) {
        path = cadDrawingPath(engine);
        referenceX = cadGet<double>(engine.GetDrawingState().GetHeader(), DrgLayout::kReferenceX);
        referenceY = cadGet<double>(engine.GetDrawingState().GetHeader(), DrgLayout::kReferenceY);
    } else if (name.empty() || name == kJustSave) {
        path = newDrawing ? std::string() : cadDrawingPath(engine);
        if (cadAskStoreName(engine, path) != 0)
            return -1;
    }
    // The file name alone marks a backup. It then goes without reference point, description,
    // verification, register entry and title change, so the prefix must match the names
    // cadAutoBackup makes.
    const bool backup = StartsWithNoCase(fs::path(path).filename().string(), "ABACKUP");
    if (backup)
        referenceX = referenceY = 0;
    path = DrawingFilePath(path);
    if (cadRefuseLockedDrawing(path, false) != 0)
        return 0;
    if (name != kJustSave && !backup && cadAskStoreReferencePoint(engine, referenceX, referenceY) != 0)
        return -1;
    // This holds for a quick store too: a suspect drawing whose file exists is sent to a fresh
    // name.
    if (cadSpareStoredFile(engine, suspect, path) != 0)
        return -1;
    const std::tm now = cadStoreClock();
    const tAutoSaveSettings& options = cadAutoSaveSettings();
    tDrawingOfficeCalls& office = cadDrawingOfficeCalls();
    // The description typed in stays with the drawing even if the store fails.
    if (options.useDom && !backup && !cadMacroState().InputPending() && (newDrawing || options.domAllSave) &&
        office.editDrawingInfo)
        office.editDrawingInfo(engine);
    // Worked out before lastStore is moved on further down, since the register needs the minutes
    // since the previous store.
    const int minutes = cadClockMinutesBetween(cadStoreTimes().lastStore, now);
    // The header is changed only once the file is in place.
    std::uint8_t* header = engine.GetDrawingState().GetHeader();
    std::uint8_t keptHeader[kDrgHeaderLength];
    // Copied before summarising and stamping change the header. Without putting it back after a
    // failure, the editing minutes would be counted again at the next try, as lastStore has not
    // moved.
    std::memcpy(keptHeader, header, kDrgHeaderLength);
    cadSummariseDrgHeader(engine, selectionMark != 0);
    cadStampDrgHeader(engine, referenceX, referenceY, newDrawing, now, kDrgFormatNumber);
    // The file carries the view it was stored in as the last of its zoom
    // history; the drawing in memory keeps its ring as it was.
    std::uint8_t* zoom = engine.GetPrototype(kRecZoomDefaults);
    std::vector<std::uint8_t> keptZoom(zoom, zoom + kZoomDefaultsLength);
    cadPushZoomHistory(engine);
    tWaitCursor wait;
    engine.SetSaving(true);
    engine.Prompts().SetHelpText("Saving drawing...please wait");
    const tDrgSaveResult saved =
        cadSaveDrgFile(engine, path, selectionMark, !backup && cadSystemSettings().VerifyOnSave != 0,
                       [&engine] { engine.Prompts().SetHelpText("Verifying drawing...please wait"); });
    // Put back before the result is tested, so that success and failure both leave the zoom
    // history as it was.
    std::memcpy(zoom, keptZoom.data(), keptZoom.size());
    // Stored() tells whether a file is in place. A failed verification passes this test and is
    // reported further down, after the register and the title are updated.
    if (!saved.Stored()) {
        cadShowSaveFailure(saved);
        std::memcpy(header, keptHeader, kDrgHeaderLength);
        engine.SetSaving(false);
        engine.Prompts().SetHelpText("");
        return -1;
    }
    // The register and the clocks count only stores that put a file in place.
    if (!backup && options.useDom && office.updateRegister)
        office.updateRegister(engine, path, minutes, now.tm_mon + 1, newDrawing ? 1 : 2);
    if (!backup && selectionMark == 0) {
        cadStoreTimes().lastStore = now;
        cadStoreTimes().lastBackup = now;
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        vd.SetChanged(false);
        vd.SetTouched(false);
        // A file read back with other bytes than were written is no copy of
        // the drawing: it stays modified, so that it is not closed unstored.
        engine.SetDataDirty(saved.error == tDrgSaveError::VerifyFailed);
        cadSetDrawingTitle(engine, path, true);
    }
    if (!saved)
        cadShowSaveFailure(saved);  // the check: the store counts as done
    engine.SetSaving(false);
    engine.Prompts().SetHelpText("");
    // A backup writes its own geometry file, after turning the older one over.
    if (!backup && options.autoGeom)
        SaveGeometryFile(engine, path);
    return 0;
}

// The extension decides the way: one with an exporter goes to that, .DRG goes to cadStoreDrawing,
// and a missing or unknown one is stored as DRG after a question. Returns -1 on a refusal or
// failed export.
int cadStoreDrawingAs(tDrawingDocument& engine, const std::string& path) {
    tWaitCursor wait;
    const std::string extension = cadUpperExtension(path);
    const std::string current = cadDrawingPath(engine);
    // Moving to another path gives up the lock on the file used so far. The comparison is exact,
    // so a difference in case counts as another path.
    if (!current.empty() && path != current)
        cadUnlockDrawing(current.c_str());
    const tDrawingExporter* exporter = cadDrawingExporter(extension);
    // The name is kept as given: on a case-sensitive file system "site.drg"
    // and "site.DRG" are two files, and the drawing must go where it came from.
    if (cadRefuseLockedDrawing(exporter != nullptr ? path : cadWithDrgExtension(path), true) != 0)
        return 0;
    if (exporter == nullptr && extension != ".DRG") {
        const std::string question =
            "No file extension given. Save as " + GetAppInfo()->GetProduct() + " .DRG?";
        if (MessageBox(ViewWindow(engine), question.c_str(), "Warning", MB_OKCANCEL) != IDOK)
            return -1;
    }
    if (exporter == nullptr)
        return cadStoreDrawing(engine, path, 0, 0, 0);
    if ((*exporter)(engine, path) != 0)
        return -1;
    // The drawing is now the exchange file, as it would be had it been read
    // from it; a backup or start-up file never names it.
    const std::string title = fs::path(path).filename().string();
    if (!StartsWithNoCase(title, "STARTUP") && !StartsWithNoCase(title, "ABACKUP"))
        cadSetDrawingTitle(engine, path, false);
    return 0;
}

// Runs after window verbs and mostly returns early. With a setting of 10 minutes, 10 elapsed still
// waits and 11 goes ahead; a setting of 0 turns backups off.
void cadAutoBackup(tDrawingDocument& engine) {
    // Kept so that the last line can put it back: a backup doesn't make the drawing count as
    // stored.
    const bool dirty = engine.IsDataDirty();
    const tAutoSaveSettings& settings = cadAutoSaveSettings();
    const std::tm now = cadStoreClock();
    const int elapsed = cadClockMinutesBetween(cadStoreTimes().lastBackup, now);
    if (engine.GetVirtualDrawing().DrawingIsEmpty() || settings.autoBackup == 0 ||
        elapsed <= settings.autoBackup)
        return;
    bool go = true;
    if (settings.askBackup) {
        cadBackupBeeps();
        go = MessageBox(ViewWindow(engine), "About to perform Autobackup .. ", "Backup", MB_OKCANCEL) == IDOK;
    }
    // Checked before any file is renamed, so a corrupted drawing can't push out the older backups.
    if (go && cadFindBadObject(engine) != 0) {
        cadWarningBox(
            FrameWindow(),
            "Drawing appears corrupted. Autobackup aborted.\nSave this drawing, then run File/Repair");
        go = false;
    }
    if (go) {
        fs::path drawing(cadDrawingPath(engine).empty() ? engine.GetDrawingName() : cadDrawingPath(engine));
        std::string title = drawing.stem().string();
        for (char& c : title)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (title.empty())
            title = "UNTITLED";
        fs::path folder = settings.backupPath.empty() ? drawing.parent_path() : fs::path(settings.backupPath);
        std::error_code error;
        // Made absolute because cadStoreDrawing puts a bare name in the drawing folder, which need
        // not be the backup's folder.
        fs::path absolute = fs::absolute(folder.empty() ? fs::path(".") : folder, error);
        if (error || !fs::is_directory(absolute)) {
            cadErrorBox("Error creating backup store\nPlease check backup path in Save Settings");
        } else {
            // A drawing called site gives ABACKUP1.SITE.DRG for the newest backup and
            // ABACKUP2.SITE.DRG for the one before.
            fs::path first = absolute / ("ABACKUP1." + title + ".DRG");
            fs::path second = absolute / ("ABACKUP2." + title + ".DRG");
            // The second must go before the first takes its name, and the new file then takes the
            // first's place. Errors are collected and not acted on, as at the first backup neither
            // file exists.
            fs::remove(second, error);
            fs::rename(first, second, error);
            cadBackupRunning = true;  // the backup's preview holds the background only
            cadStoreDrawing(engine, first.string(), 0, 0, 0);
            cadBackupRunning = false;
            BackupGeometryFile(engine, absolute.string(), title);
        }
    }
    // Set even after a refusal or an abort, otherwise the next window verb would raise the same
    // question or warning again.
    cadStoreTimes().lastBackup = now;
    engine.SetDataDirty(dirty);
}

std::int32_t cadQuickStoreCommand(tDrawingDocument& engine) {
    return cadStoreDrawing(engine, kJustSave, 0, 0, 0);
}

// The empty name makes cadStoreDrawing ask for one, offering the current path if the drawing has a
// file.
std::int32_t cadStoreCommand(tDrawingDocument& engine) {
    return cadStoreDrawing(engine, "", 0, 0, 0);
}

namespace {

// The verbs of a window are followed by the automatic backup.
const bool backupRegistered = [] {
    // The constant exists for its initialiser, which hooks the backup in while static objects are
    // built.
    cadSetAfterWindowVerb([](tCadEngine& engine) { cadAutoBackup(engine); });
    return true;
}();

}  // namespace

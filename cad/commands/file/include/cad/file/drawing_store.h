#pragma once
// Storing a drawing as a DRG file and the automatic backups: the commands
// that ask for the name and reference point, respect the lock, write through
// the quiet DRG writer (cad/store/drg_save.h), tell the user what went wrong
// and give the frame the drawing's title. A failure to write leaves the old
// file and the drawing in memory as they were.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/drg_save.h"
#include "cad/store/drg_store.h"

class tDrawingDocument;

// Makes the path the engine's drawing (path, and name with extension), tells
// the main frame for its recent-files list (WM_USER+6 with the path) when
// recent is set, and sends the drawing window's own frame WM_USER+6 with the
// name, which that frame takes as its title.
CAD_EXPORT void cadSetDrawingTitle(tDrawingDocument& engine, const std::string& path, bool recent);

inline constexpr const char* kJustSave = "***JUSTSAVE***";

// The drawing office's part in a store, used when USEDOM is set: the
// description question (asked of new drawings, or on every store with
// DOMALLSAVE, never while a macro or typed-ahead input answers) and the
// register line of the stored file (mode 1 a new drawing, 2 an existing
// one). The register line is written by cadUpdateDrawingRegister; the
// window library sets the description question; unset, the store goes on
// without them.
struct tDrawingOfficeCalls {
    std::function<void(tDrawingDocument& engine)> editDrawingInfo;
    std::function<void(tDrawingDocument& engine, const std::string& path, int minutes, int month, int mode)>
        updateRegister;
    // The reference-point dialog of REFERENCEPROMPT (point in drawing units):
    // 1 entered, 0 to be picked in the drawing, -1 when it cannot be shown.
    std::function<int(tDrawingDocument& engine, double& x, double& y)> referencePointDialog;
};
CAD_EXPORT tDrawingOfficeCalls& cadDrawingOfficeCalls();

// 0 stored (or refused because another machine holds the lock), -1 cancelled or failed.
// A stored file whose check cannot be made or fails is reported and counts as
// stored; after a failed check the drawing stays modified.
CAD_EXPORT std::int16_t cadStoreDrawing(tDrawingDocument& engine, const std::string& name, double referenceX,
                                        double referenceY, int selectionMark);
// Stores under a path by its extension: .DRG stores the drawing; an extension
// with a registered writer (drawing_formats.h) is written by it, and the
// drawing takes the path as its name (unless a STARTUP or ABACKUP file);
// others ask, captioned "Warning", whether to store as DRG. The drawing's old
// lock goes, the new path is locked. 0 stored or locked elsewhere, else the
// store's result or -1.
CAD_EXPORT int cadStoreDrawingAs(tDrawingDocument& engine, const std::string& path);
// The steps the DOS drawing store shares with the store:
// the name asked as "Save Drawing As..": typed while a macro or typed-ahead
// input answers, else in the save dialog starting in the drawing folder;
// path holds the proposed name. Non-zero when cancelled or left empty;
CAD_EXPORT int cadAskStoreName(tDrawingDocument& engine, std::string& path);
// the object check pass under the wait cursor: true when an object failed;
CAD_EXPORT bool cadDrawingIsSuspect(tDrawingDocument& engine);
// a suspect drawing never replaces a stored file: while path exists the
// user is warned and asked for a fresh name. Non-zero when that is cancelled;
CAD_EXPORT int cadSpareStoredFile(tDrawingDocument& engine, bool suspect, std::string& path);
// 0, or the warning "File %s is locked by" shown and non-zero, when another
// machine holds the path (create: lock it for this one when free);
CAD_EXPORT int cadRefuseLockedDrawing(const std::string& path, bool create);
// the reference point of a cartesian drawing: asked while answers are typed
// ahead or a macro runs; with REFERENCEPROMPT the dialog until it gives one,
// picked in the drawing whenever the user asks to (or when there is no
// dialog); else as given. Other drawings take 0,0. Non-zero when cancelled;
CAD_EXPORT int cadAskStoreReferencePoint(tDrawingDocument& engine, double& x, double& y);
// the header's fields from the drawing defaults, the reference point and the
// clock (editing minutes since the last store, the date started of a new
// drawing or one from before 1985, the version record, the format number
// written "%3d"), copied to the start of the store.
CAD_EXPORT void cadStampDrgHeader(tDrawingDocument& engine, double referenceX, double referenceY,
                                  bool newDrawing, const std::tm& now, int formatNumber);

// A failure of writing as the user is told: a write error with the error
// beep, an information box and two seconds of the window served; a failed
// replacement or other fault as information, the rest as errors.
CAD_EXPORT void cadShowSaveFailure(const tDrgSaveResult& result);

// The automatic backup run after each verb.
CAD_EXPORT void cadAutoBackup(tDrawingDocument& engine);
// Five plain system beeps: a backup is about to be asked for.
CAD_EXPORT void cadBackupBeeps();

// Verbs SAVE and STORE.
CAD_EXPORT std::int32_t cadQuickStoreCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadStoreCommand(tDrawingDocument& engine);

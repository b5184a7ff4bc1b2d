#pragma once
// Storing a drawing as a DRG file and the automatic backups. A store writes a
// temporary file beside the target, checks its CRC-32 against the bytes
// written, keeps the old file as the "BAK" copy and renames the new one into
// place; any failure leaves the old file and the drawing in memory as they were.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

class tDrawingDocument;

// The store options of section [Storedef] (process-wide).
struct tAutoSaveSettings {
    std::int16_t autoBackup = 10;  // minutes between backups, 0 off
    std::int16_t askBackup = 0;
    std::string backupPath;  // empty: beside the drawing
    std::int16_t referencePrompt = 0;
    std::int16_t autoGeom = 0;
    std::int16_t useDom = 0;
    std::int16_t domAllSave = 0;
    bool verifyOnSave = true;  // [SETTINGS] VerifyOnSave
};
tAutoSaveSettings& cadAutoSaveSettings();

// The clock of stores and backups (the local time); tests replace it.
extern std::tm (*cadStoreClock)();
// Times of the last store and of the last backup (process-wide).
struct tStoreTimes {
    std::tm lastStore{};
    std::tm lastBackup{};
};
tStoreTimes& cadStoreTimes();
void cadResetStoreTimes();
// Clock minutes from one time to another, wrapping across midnight.
int cadClockMinutesBetween(const std::tm& from, const std::tm& to);

// The full path of an engine's drawing file (empty for a new drawing).
const std::string& cadDrawingPath(tDrawingDocument& engine);
void cadSetDrawingPath(tDrawingDocument& engine, const std::string& path);
bool cadIsNewDrawing(tDrawingDocument& engine);
// Makes the path the engine's drawing (path, and name with extension), tells
// the frame for its recent-files list (WM_USER+6 with the path) when recent is
// set, and gives the frame the name as its title.
void cadSetDrawingTitle(tDrawingDocument& engine, const std::string& path, bool recent);

inline constexpr const char* kJustSave = "***JUSTSAVE***";

// The drawing office's part in a store, used when USEDOM is set: the
// description question (asked of new drawings, or on every store with
// DOMALLSAVE, never while a macro or typed-ahead input answers) and the
// register line of the stored file (mode 1 a new drawing, 2 an existing
// one). The drawing-office code of the window library sets them; unset, the
// store goes on without them.
struct tDrawingOfficeCalls {
    std::function<void(tDrawingDocument& engine)> editDrawingInfo;
    std::function<void(tDrawingDocument& engine, const std::string& path, int minutes, int month, int mode)>
        updateRegister;
};
tDrawingOfficeCalls& cadDrawingOfficeCalls();

// 0 stored (or refused because another machine holds the lock), -1 cancelled or failed.
std::int16_t cadStoreDrawing(tDrawingDocument& engine, const std::string& name, double referenceX,
                             double referenceY, int selectionMark);
// Stores under a path by its extension: .DRG stores the drawing (other
// extensions ask whether to store as DRG; the DWG, DXF and ZDX writers are
// not part of the store). The drawing's old lock goes, the new path is locked.
// 0 stored or locked elsewhere, else the store's result or -1.
int cadStoreDrawingAs(tDrawingDocument& engine, const std::string& path);
// "BAK" copy handling: the old file becomes path.BAK (an older BAK removed first).
bool cadRenameToBackup(const std::string& path);
bool cadRestoreFromBackup(const std::string& path);
// The automatic backup run after each verb.
void cadAutoBackup(tDrawingDocument& engine);

// Verbs SAVE and STORE.
std::int32_t cadQuickStoreCommand(tDrawingDocument& engine);
std::int32_t cadStoreCommand(tDrawingDocument& engine);

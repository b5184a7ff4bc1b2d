#pragma once
// What storing a drawing keeps between stores: the store options of
// [Storedef], the clock and times of the last store and backup, and the path
// of each drawing's file.

#include <cstdint>
#include <ctime>
#include <string>

#include "cad/base/cad_export.h"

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
};
CAD_EXPORT tAutoSaveSettings& cadAutoSaveSettings();

// The clock of stores and backups (the local time); tests replace it.
extern CAD_EXPORT std::tm (*cadStoreClock)();
// Times of the last store and of the last backup (process-wide).
struct tStoreTimes {
    std::tm lastStore{};
    std::tm lastBackup{};
};
CAD_EXPORT tStoreTimes& cadStoreTimes();
CAD_EXPORT void cadResetStoreTimes();
// Clock minutes from one time to another, wrapping across midnight.
CAD_EXPORT int cadClockMinutesBetween(const std::tm& from, const std::tm& to);

// The full path of an engine's drawing file (empty for a new drawing).
CAD_EXPORT const std::string& cadDrawingPath(tDrawingDocument& engine);
CAD_EXPORT void cadSetDrawingPath(tDrawingDocument& engine, const std::string& path);
CAD_EXPORT bool cadIsNewDrawing(tDrawingDocument& engine);

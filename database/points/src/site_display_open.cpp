// Opening the project's point database for the site display under its lock
// and through a work copy in the swap folder, and closing it with the
// question whether to keep the changes.

#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/lock_files.h"
#include "database/points/names_table.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "database/points/site_point_rules.h"
#include "platform/ui/message_box.h"
#include "site_display_state.h"

namespace {

struct TerrainFiles {
    char database[512] = {};
    char work[512] = {};
};

enum class Opening { kOpened, kFailed, kRefused };

// The files of the open terrain: a close put off until a repaint leaves may
// run after its project has ended.
TerrainFiles g_opened;
tSiteClosedHook g_closedHook = nullptr;

constexpr const char* kLockExtension = "tlk";

void RemoveLock(const TerrainFiles& files) {
    char lock[512];
    std::snprintf(lock, sizeof lock, "%s", files.database);
    coreChangeFileExt(lock, kLockExtension);
    std::remove(lock);
}

TerrainFiles ProjectTerrainFiles() {
    TerrainFiles files;
    dbfFileName(files.database, "dtm", 2, 0);
    dbfFileName(files.work, "tbk", 2, 1);
    return files;
}

bool CopyWithStatus(const char* source, const char* target, const char* status) {
    dbfDispStatus(status, 4);
    const bool copied = coreFileCopyWhole(source, target);
    dbfDispStatus(nullptr, 5);
    if (!copied) {
        char text[1200];
        std::snprintf(text, sizeof text, "Unable to copy %s to %s", source, target);
        ErrorMessage(text);
    }
    return copied;
}

bool LoadWork(const TerrainFiles& files) {
    dbfDispStatus("Loading terrain database", 4);
    const bool opened = dbfOpenDbase(files.work, 1) != 0;
    dbfDispStatus(nullptr, 5);
    return opened;
}

bool MakeEmptyWork(const TerrainFiles& files) {
    dbfDispStatus("Creating terrain work file", 4);
    const bool made = dbfMakeDbase(files.work, 0.0, 0.0, 500.0) != 0;
    dbfDispStatus(nullptr, 5);
    return made;
}

bool ReuseWork() {
    return MessageBox(nullptr,
                      "Existing work file found. This occurs if the DTM file was not saved "
                      "correctly.\n\nWould you like to reuse this file and recover the data?",
                      "Existing", MB_YESNO | MB_ICONERROR) == IDYES;
}

// recovered: the user chose to reuse a work copy left by a crash, also of a
// terrain never saved, whose work copy is all there is of it. Refused:
// another user holds the lock, which stays theirs.
Opening OpenWork(const TerrainFiles& files, bool& recovered) {
    const bool saved = coreFileExist(files.database) != 0;
    if (saved && !dbfCheckLockStatus(files.database, kLockExtension))
        return Opening::kRefused;
    recovered = coreFileExist(files.work) && ReuseWork();
    if (!recovered) {
        const bool made = saved ? CopyWithStatus(files.database, files.work, "Creating terrain work file")
                                : MakeEmptyWork(files);
        if (!made)
            return Opening::kFailed;
    }
    if (!LoadWork(files))
        return Opening::kFailed;
    if (!saved)
        dbfCheckLockStatus(files.database, kLockExtension);
    if (recovered)
        dbfChanged();
    return Opening::kOpened;
}

// A work copy the user chose to recover holds the only copy of their changes.
void DropFailedWork(const TerrainFiles& files, bool recovered) {
    RemoveLock(files);
    if (!recovered) {
        std::remove(files.work);
        return;
    }
    char text[700];
    std::snprintf(text, sizeof text, "The terrain work file could not be opened. It is kept at %s.",
                  files.work);
    ErrorMessage(text);
}

void InstallHooks(CCadWindow& cad) {
    cad.TerrainPrePaintHook(dbfStartRedrawSite);
    cad.TerrainPostPaintHook(dbfEndRedrawSite);
    cad.TerrainSnapHook(DTMNearest);
}

void RemoveHooks(CCadWindow& cad) {
    cad.TerrainPrePaintHook(nullptr);
    cad.TerrainPostPaintHook(nullptr);
    cad.TerrainSnapHook(nullptr);
}

void MarkSettingsUpdated() {
    coreSetJobDefault("Terrain", "Updated", "1,1,1,1,1,1");
    coreFlushJobDefault();
}

void Open() {
    const TerrainFiles files = ProjectTerrainFiles();
    dbfSetWorkFileName(kWorkPointDatabase, files.work);
    if (!dbfCreateNamesDb(files.work))
        ErrorMessage("Unable to create names database");
    bool recovered = false;
    const Opening opening = OpenWork(files, recovered);
    if (opening != Opening::kOpened) {
        if (opening == Opening::kFailed)
            DropFailedWork(files, recovered);
        // The work name is forgotten here, so the close cannot find its table.
        dbfCloseNamesDb(files.work);
        dbfSetWorkFileName(kWorkPointDatabase, nullptr);
        return;
    }
    g_opened = files;
    SiteDisplayState& state = dbfSiteState();
    state.open = 1;
    state.plotBusy = 0;
    MarkSettingsUpdated();
    dbfGetDisplaySettings();
    dbfBuckLimit(&state.plotWindow, 0);
    if (CCadWindow* cad = dbfCadWindow()) {
        InstallHooks(*cad);
        cad->gsSetViewDirty(true);
    }
}

// Asks whether to keep a changed database; the work copy goes only once
// nothing of it can be lost.
void SaveAndDropWork(const TerrainFiles& files, bool changed) {
    if (!coreFileExist(files.work))
        return;
    if (changed) {
        char question[600];
        std::snprintf(question, sizeof question, "Save %s", files.database);
        if (MessageBox(nullptr, question, "Save", MB_YESNO | MB_ICONQUESTION) == IDYES &&
            !CopyWithStatus(files.work, files.database, "Saving terrain database"))
            return;
    }
    std::remove(files.work);
}

// A repaint beneath this close (it pumped the message that asked for it)
// cannot end while the close waits, so the close is left to that repaint.
bool DeferredToRepaint() {
    SiteDisplayState& state = dbfSiteState();
    if (!state.inRedraw)
        return false;
    state.closePending = 1;
    if (CCadWindow* cad = dbfCadWindow())
        cad->SetAbortFlag(true);
    return true;
}

void Close() {
    const bool open = dbfSiteState().open != 0;
    if (open && DeferredToRepaint())
        return;
    CCadWindow* cad = dbfCadWindow();
    if (open && cad)
        cad->SetAbortFlag(false);
    char work[512];
    dbfWorkFileName(work, kWorkPointDatabase);
    dbfCloseNamesDb(work);
    SiteDisplayState& state = dbfSiteState();
    if (!state.open)
        return;
    for (int field : {kShowFilter, kShowContours, kShowLines, kShowHeights, kShowNames})
        state.switches[field] = 0;
    if (cad)
        RemoveHooks(*cad);
    dbfSetRedrawHook(nullptr);
    dbfSetErrorRedrawHook(nullptr);
    dbfDestroySiteRules();
    dbfRemoveSlopeKey();
    dbfRemoveHeightKey();
    dbfRemoveSurfaceKey();
    MarkSettingsUpdated();
    const bool changed = dbfEdit() != 0;
    dbfCloseDbase();
    state.open = 0;
    TerrainFiles files = g_opened;
    std::strcpy(files.work, work);
    SaveAndDropWork(files, changed);
    RemoveLock(files);
    dbfSetWorkFileName(kWorkPointDatabase, nullptr);
    if (g_closedHook != nullptr)
        g_closedHook();
}

}  // namespace

void dbfSetClosedHook(tSiteClosedHook hook) {
    g_closedHook = hook;
}

void dbfTerrainInit(int open) {
    if (!open)
        Close();
    else if (!dbfSiteState().open)
        Open();
}

#include "database/points/database_app.h"
#include "database/points/names_table.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "cad/base/all_paths.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/network_tables.h"
#include "database/points/site_display.h"
#include "database/points/top_string_name.h"
#include "database_state.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "platform/win/system_info.h"
#include "point_cache.h"

namespace {

constexpr unsigned kMinimumSlots = 250;
constexpr long kCodeBaseVersion = 6401;
constexpr long kCodeBaseStructSize = 1300;
constexpr int kMostRoads = 250;
constexpr int kDefaultRoads = 100;

// Drops the list without writing it when it is the program folder's template.
void DropSwmmList(std::unique_ptr<SWMM_LIST>& list) {
    if (list) {
        char name[MAX_PATH] = {};
        list->GetFileName(name);
        if (::strcasecmp(name, dbfProgramFile("Storm.INP").c_str()) == 0)
            list->SetModified(FALSE);
    }
    list.reset();
}

// The point-database cache; false when its memory cannot be had.
bool AllocateCache() {
    const int percent = std::clamp(coreGetDefaultInt("Global", "DTMRam", 25), 25, 50);
    const int capMb = coreGetDefaultInt("Global", "DTMRamCap", kDefaultCacheCapMb);
    const std::uint64_t physical = dbfPhysicalMemory();
    const unsigned slots =
        dbfCacheSlots(percent, physical, static_cast<std::uint64_t>(std::max(capMb, 0)) << 20);
    bool allocated = false;
    try {
        allocated = dbfAllocateCache(slots);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (allocated)
        return true;
    char text[256];
    std::snprintf(
        text, sizeof text,
        "Unable to allocate dynamic storage\n(Requested %d percent of %lu RAM)\nApplication exiting", percent,
        static_cast<unsigned long>(physical));
    CMDIFrameWnd* frame = dbfState().frame;
    MessageBox(frame != nullptr ? frame->GetSafeHwnd() : nullptr, text, "Error", MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace

tDatabaseState& dbfState() {
    static tDatabaseState state;
    return state;
}

unsigned dbfCacheSlots(int dtmRamPercent, std::uint64_t physicalBytes, std::uint64_t capBytes) {
    const auto percent = static_cast<std::uint64_t>(std::clamp(dtmRamPercent, 25, 50));
    // Divided first, so that no product overflows.
    std::uint64_t slots = physicalBytes / 100 * percent / kCacheSlotBytes;
    slots = std::min(slots, capBytes / kCacheSlotBytes);
    return static_cast<unsigned>(std::max<std::uint64_t>(slots, kMinimumSlots));
}

void initDbfAPI(CMDIFrameWnd* frame, CCadWindow* cad, COXShortcutBar* bar) {
    tDatabaseState& state = dbfState();
    state.frame = frame;
    state.cad = cad;
    state.legendBar = bar;
    dbfSetTopStringName(nullptr);
    // The projection reads the open project's settings.
    projSetSettingsSource(ProjSettingsSource{&coreGetJobDefaultInt, &coreGetJobDefaultDouble, &coreGetDatum});
    projInitGlobalConstants();
    if (!AllocateCache()) {
        // Without its cache the program cannot go on: closing the main frame ends it.
        if (frame != nullptr)
            frame->DestroyWindow();
        return;
    }
    state.perimPen = coreGetDefaultInt("Terrain", "PerimPen", 3) & 0xFF;
    state.defaultPen = coreGetDefaultInt("Global", "DefaultPen", 255) & 0xFF;
    dbfClearWorkFileNames();
    code4initLow(&state.codeBase, kCodeBaseVersion, kCodeBaseStructSize);
    dbfSetSewerSettings(dbfProgramDefaultCopy("Sewer.SED").c_str());
    dbfSetStormSettings(dbfProgramDefaultCopy("Storm.STD").c_str());
    dbfSetSwmmList(dbfProgramDefaultCopy("Storm.INP").c_str());
    // The options page takes at most 250; a hand-edited count beyond it
    // would size a road table of gigabytes, and one below 1 would leave every
    // road number out of range, so it counts as unset.
    const int roads = coreGetDefaultInt("Vazuv", "MaxRoads", kDefaultRoads);
    state.maxRoads = roads < 1 ? kDefaultRoads : std::min(roads, kMostRoads);
    state.roadTable.assign(static_cast<std::size_t>(state.maxRoads) * kRoadEntryBytes, 0);
    state.toolTips = coreGetDefaultInt("Global", "ToolTips", 1);
}

void unInitDbfAPI() {
    tDatabaseState& state = dbfState();
    dbfRemoveSurfaceKey();
    dbfRemoveSlopeKey();
    dbfRemoveHeightKey();
    for (DATA4St** table : {&dbfSewerTable(), &dbfStormTable()}) {
        if (*table != nullptr)
            d4close(*table);
        *table = nullptr;
    }
    state.sewerSettings.reset();
    state.stormSettings.reset();
    DropSwmmList(state.swmmList);
    dbfCloseNamesDb(nullptr);  // its table lives in the context that ends here
    code4initUndo(&state.codeBase);
    dbfErfConTable() = nullptr;  // closed with the context
    dbfSewerOpenFlag() = dbfStormOpenFlag() = dbfErfConOpenFlag() = 0;
    state.roadTable.clear();
    dbfFreeCache();
    // The windows were only lent: a call after the end must not reach them.
    state.frame = nullptr;
    state.cad = nullptr;
    state.legendBar = nullptr;
    state.reportWnd = nullptr;
}

CMDIFrameWnd* dbfMainFrame() {
    return dbfState().frame;
}
CCadWindow* dbfCadWindow() {
    return dbfState().cad;
}
void dbfSetReportWindow(COutputWnd* report) {
    dbfState().reportWnd = report;
}
COutputWnd* dbfReportWindow() {
    return dbfState().reportWnd;
}
COXShortcutBar* dbfRoadGetLegendBarPtr() {
    return dbfState().legendBar;
}
int dbfDefaultPen() {
    return dbfState().defaultPen;
}
int dbfPerimPen() {
    return dbfState().perimPen;
}
int dbfToolTips() {
    return dbfState().toolTips;
}
int dbfMaxRoads() {
    return dbfState().maxRoads;
}
unsigned dbfCacheSlotCount() {
    return dbfCacheSize();
}
unsigned char* dbfRoadTable() {
    return dbfState().roadTable.data();
}
TINIFile* dbfSewerSettings() {
    return dbfState().sewerSettings.get();
}
TINIFile* dbfStormSettings() {
    return dbfState().stormSettings.get();
}
CODE4* dbfCodeBase() {
    return &dbfState().codeBase;
}
SWMM_LIST* dbfSwmmList() {
    return dbfState().swmmList.get();
}

std::string dbfProgramFile(const char* name) {
    const AllPaths* paths = GetAllPaths();
    const std::string folder = paths ? paths->programFolder : std::string();
    const bool separated = folder.empty() || folder.back() == '/' || folder.back() == '\\';
    return winLocalPath(folder + (separated ? "" : "/") + name);
}

std::string dbfProgramDefaultCopy(const char* name) {
    const std::string program = dbfProgramFile(name);
    char swap[MAX_PATH] = {};
    coreGetVirtualPath(swap);
    const std::string folder = swap;
    if (folder.empty())
        return program;
    const bool separated = folder.back() == '/' || folder.back() == '\\';
    const std::string copy = folder + (separated ? "" : "/") + name;
    // Without a copy the defaults read as empty rather than as a stale copy.
    if (!coreFileExist(program.c_str()) || !coreFileCopyWhole(program.c_str(), copy.c_str()))
        std::remove(copy.c_str());
    return copy;
}

void dbfSetSewerSettings(const char* fileName) {
    dbfState().sewerSettings = std::make_unique<TINIFile>(fileName);
}

void dbfSetStormSettings(const char* fileName) {
    dbfState().stormSettings = std::make_unique<TINIFile>(fileName);
}

void dbfSetSwmmList(const char* fileName) {
    auto list = std::make_unique<SWMM_LIST>(fileName, "  ");
    DropSwmmList(dbfState().swmmList);
    dbfState().swmmList = std::move(list);
}

std::string dbfGetAppVersion() {
    return winLibraryFileVersion("Database");
}

std::uint64_t dbfPhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
               : 0;
}

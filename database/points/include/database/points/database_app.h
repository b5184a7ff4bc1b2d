#pragma once
// The Database library's entry: its start and end for the main program (the
// point-database cache, pens, network settings, road table), the
// library-wide objects it was handed, and the small registrations the command
// libraries make (spreadsheet type, current command window, the water
// library's link-record hook).

#include <cstdint>
#include <string>

class CMDIFrameWnd;
class CCadWindow;
class COXShortcutBar;
class COutputWnd;
class TINIFile;
class SWMM_LIST;
struct LinkRecord;
struct CODE4;

// Called once by the main program after the Spread library: keeps the three
// windows (never freed here) and sizes the point-database cache. When the
// cache cannot be had it reports so and destroys the main frame.
void initDbfAPI(CMDIFrameWnd* frame, CCadWindow* cad, COXShortcutBar* bar);
// Called when the main frame closes: the network tables, settings and the
// xBase engine go, then what initDbfAPI allocated (cache, road table).
void unInitDbfAPI();

// The file version of the Database library, "Unknown" when it has none.
std::string dbfGetAppVersion();
// Lets waiting window messages run: 1 to go on, 0 when the program is quitting.
int dbfPumpMessages();
// The same for the polls after every point of a walk (the Escape polls): while
// a CPacedMessagePolls lives they let messages run only when a few
// milliseconds have passed since they last did, answering as then meanwhile,
// so that a walk of a million points is not held up by them.
int dbfPumpMessagesForPoll();
class CPacedMessagePolls {
public:
    CPacedMessagePolls();
    ~CPacedMessagePolls();
    CPacedMessagePolls(const CPacedMessagePolls&) = delete;
    CPacedMessagePolls& operator=(const CPacedMessagePolls&) = delete;
};

// The spreadsheet type of the current command window (' ' none).
void dbfSetSpreadType(char type);
char dbfGetSpreadType();
// Registers the close function of the current command window (null: none);
// the spreadsheet type becomes ' '.
void dbfSetCurrentClass(void (*close)());
// Runs the registered close function; true when none is registered after it.
bool dbfKillCurrentClass();
// The registered close function (null: none), for work that makes a command
// object of its own for a while and gives the registration back after.
using tCloseCurrentClass = void (*)();
tCloseCurrentClass dbfCurrentClass();

// The yes / yes-to-all / cancel question over the main frame: 0 cancel,
// 1 yes, 2 yes to all.
int dbfYesToAllMessagebox(const char* text, const char* title);

// The water library's link-record reader (null removes it).
using tLinkRecordHook = bool (*)(void* element, LinkRecord& record, bool flag, char* text1, char* text2);
void dbfFlowmereSetDataHook(tLinkRecordHook hook);
// The hook's answer, false while none is set.
bool dbfFlowmereGetRecord(void* element, LinkRecord& record, bool flag, char* text1, char* text2);

// The cache's slot count for [Global] DTMRam (taken into 25..50 percent) of
// the physical memory, at least 250 slots, and no more than capBytes of
// record storage (unless the 250 slots need more).
unsigned dbfCacheSlots(int dtmRamPercent, std::uint64_t physicalBytes, std::uint64_t capBytes);
// The machine's physical memory in bytes (0 when it cannot be told).
std::uint64_t dbfPhysicalMemory();
// Bytes of record storage per cache slot.
inline constexpr unsigned kCacheSlotBytes = 73000;
// The cap of the record storage when [Global] DTMRamCap (megabytes) is unset.
inline constexpr unsigned kDefaultCacheCapMb = 256;

// The library-wide state initDbfAPI set up.
CMDIFrameWnd* dbfMainFrame();
CCadWindow* dbfCadWindow();
// The DTM/Vazuv report window, where what a repaint meets is listed (a box
// would come back at every repaint); null until the main program lends it.
void dbfSetReportWindow(COutputWnd* report);
COutputWnd* dbfReportWindow();
// The legend (shortcut) bar the road window's legends go into, window or not.
COXShortcutBar* dbfRoadGetLegendBarPtr();
// [Global] DefaultPen (low byte): markers and fences.
int dbfDefaultPen();
// [Terrain] PerimPen (low byte): traced polygons.
int dbfPerimPen();
// [Global] ToolTips as it was at start.
int dbfToolTips();
// [Vazuv] MaxRoads: the entries of the road table, 1 to 250 (100 when unset
// or below 1); every road number of every library lies in 1 to this.
int dbfMaxRoads();
// The slots of the point-database cache (0 before initDbfAPI).
unsigned dbfCacheSlotCount();
// The road table: dbfMaxRoads() entries of 40 bytes, zeroed at start.
inline constexpr int kRoadEntryBytes = 40;
unsigned char* dbfRoadTable();

// The library's xBase engine context, started by initDbfAPI.
CODE4* dbfCodeBase();

// The network settings, at start copies of the program folder's "Sewer.SED",
// "Storm.STD" and the SWMM input list "Storm.INP" (null outside
// initDbfAPI..unInitDbfAPI).
TINIFile* dbfSewerSettings();
TINIFile* dbfStormSettings();
SWMM_LIST* dbfSwmmList();
// A file of the program folder (the CAD library's folder, where the shipped
// defaults lie), found whatever the case of its name.
std::string dbfProgramFile(const char* name);
// The program folder's file of that name as a copy in the swap folder (the
// program's file itself while there is no swap folder), so that nothing
// written to the network defaults reaches the program folder. The copy is
// made afresh at each call; without the program's file there is none.
std::string dbfProgramDefaultCopy(const char* name);
// Put the network settings and the SWMM list on other files: the work copies
// while a network is open, the program folder's defaults otherwise. The
// program folder's SWMM template is never written: changes made to its list
// are dropped with it.
void dbfSetSewerSettings(const char* fileName);
void dbfSetStormSettings(const char* fileName);
void dbfSetSwmmList(const char* fileName);

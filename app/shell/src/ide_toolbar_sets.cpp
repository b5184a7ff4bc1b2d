/*
 * Holds the contents of the toolbar as constant tables. The id arrays give the order of the
 * buttons and the separators on each bar, kSets gathers them by set number, and kButtons says for
 * each id what it shows, needs and runs. The two lookups at the end are the way in: the frame
 * takes a set's ids to build the bar, then looks up single buttons to enable, run or describe
 * them. An id has to stand in both a set and kButtons, and its number also decides which picture
 * PaintIdeButton draws.
 */
#include "ide_toolbar_sets.h"

#include "database/points/site_display.h"
#include "roads/horizontal_graphical.h"
#include "shell/output_commands.h"
#include "shell/terrain_commands.h"
#include "terrain/break_lines.h"

namespace {

using enum tButtonNeed;

// The position in the array, not the number, sets the place on the bar: 40969 comes last, after
// the road buttons 41036 to 41039. The 17 entries make 14 buttons and 3 separators. The road
// buttons need an editable road alignment rather than open terrain, so the two groups can be
// enabled separately.
constexpr UINT kTerrainSet[] = {40960, 40961, 40962, 40963, 40964, 0,     40965, 40966, 40967,
                                40968, 0,     41036, 41037, 41038, 41039, 0,     40969};
// The first eight ids, 40980 to 40987, must stay consecutive and keep their meaning, because the
// painter turns them into picture offsets by subtracting 40980. The settings button 40988 stands
// last on the bar though its number falls in the middle.
constexpr UINT kSewerSet[] = {40980, 40981, 0,     40982, 0,     40983, 40984, 40985, 40986, 40987,
                              0,     40989, 40990, 40991, 40992, 40993, 40994, 0,     40988};
// Ids 41000 to 41007 run parallel to the sewer set's first eight: 41003 adds a node as 40983 does,
// and both draw the same picture in another colour. Changing the order of the numbers in one block
// would break that match.
constexpr UINT kStormSet[] = {41000, 41001, 0, 41002, 0,     41003, 41004, 41005,
                              41006, 41007, 0, 41009, 41010, 0,     41008};
// 41034 and 41035 stand among lower numbers, next to the buttons they are related to. They are the
// highest ids that still get a water picture, since 41036 begins the road buttons of the terrain
// set.
constexpr UINT kWaterSet[] = {41020, 0,     41021, 41022, 41023, 41024, 41034, 0,    41025,
                              41026, 41027, 41028, 41035, 41031, 41030, 0,     41033};
// These ids lie above 41040, where the picture ranges end in the map painter, so further map
// buttons can be numbered upwards from 41053 without touching PaintIdeButton's tests.
constexpr UINT kMapSet[] = {41042, 41043, 0,     41044, 0,     41045, 41046, 41047,
                            41048, 41049, 41050, 0,     41051, 41052, 0,     41053};

// The index is the set number that IdeToolbarSet takes, so the order is fixed: 0 terrain to 4 map.
// The spans only refer to the arrays above, which last as long as the program. Another set also
// needs kIdeToolbarSets raised; without that the extra entry does not compile.
const tIdeToolbarSet kSets[kIdeToolbarSets] = {
    {26, kTerrainSet}, {23, kSewerSet}, {25, kStormSet}, {27, kWaterSet}, {376, kMapSet},
};

// The libraries of most functions are not part of the program yet: those
// buttons run nothing (run is null) and say so.
constexpr tIdeButton kButtons[] = {
    {40960, "Toggle name display\nNames", "dbfToggleNames", terrain, "TERRAINVIEWNAMES", dbfIsShowName,
     TerrainViewNamesCommand},
    {40961, "Toggle height display\nHeights", "dbfToggleHeights", terrain, "TERRAINVIEWHEIGHTS",
     dbfIsShowHeight, TerrainViewHeightsCommand},
    {40962, "Toggle line display\nLines", "dbfToggleLines", terrain, "TERRAINVIEWLINES", dbfIsShowLine,
     TerrainViewLinesCommand},
    {40963, "Toggle contour display\nContours", "dbfToggleContours", terrain, "TERRAINVIEWCONTOURS",
     dbfIsShowContour, TerrainViewContoursCommand},
    {40964, "Toggle name filter\nFilter", "dbfToggleNameFilter", terrain, "TERRAINVIEWFILTER",
     dbfIsShowFilter, TerrainViewFilterCommand},
    {40965, "Add break lines\nAdd Break", "terrainAddBreakLine", terrain, nullptr, nullptr,
     terrainAddBreakLine},
    {40966, "Remove break lines\nRemove Break", "terrainRemoveBreakLine", terrain, nullptr, nullptr,
     terrainRemoveBreakLine},
    {40967, "Add feature lines\nAdd Feature", "terrainAddFeatureLine", terrain, nullptr, nullptr,
     terrainAddFeatureLine},
    {40968, "Remove feature lines\nRemove Feature", "terrainRemoveFeatureLine", terrain, nullptr, nullptr,
     terrainRemoveFeatureLine},
    {41036, "Insert point\nInsert", "roadHorizontalGraphicalInsert", roadEditing, nullptr, nullptr,
     roadHorizontalGraphicalInsert},
    {41037, "Edit point\nEdit", "roadHorizontalGraphicalEdit", roadEditing, nullptr, nullptr,
     roadHorizontalGraphicalEdit},
    {41038, "Delete point\nDelete", "roadHorizontalGraphicalDelete", roadEditing, nullptr, nullptr,
     roadHorizontalGraphicalDelete},
    {41039, "Move point\nMove", "roadHorizontalGraphicalMove", roadEditing, nullptr, nullptr,
     roadHorizontalGraphicalMove},
    {40969, "Configure display settings\nDisplay Settings", "DisplaySettingsCommand", always},
    {40980, "Select or deselect a single node or link\nSelect", "sewerGraphicalSelectSingle", sewer},
    {40981, "Select all the nodes and links\nSelect All", "sewerGraphicalSelectAll", sewer},
    {40982, "Query or edit node and link data\nQuery", "sewerGraphicalEditNodes", sewer},
    {40983, "Add a node and link\nAdd", "sewerGraphicalNodeAdd", sewer},
    {40984, "Insert a node in an existing link\nInsert", "sewerGraphicalNodeInsert", sewer},
    {40985, "Delete a node\nDelete", "sewerGraphicalNodeDelete", sewer},
    {40986, "Move an existing node\nMove", "sewerGraphicalNodeMove", sewer},
    {40987, "Define of change the connection between nodes\nConnect", "sewerGraphicalNodeConnect", sewer},
    {40989, "Set default entries for new erf connections\nEdit ErfCon Defaults", "sewerEditECDefaults",
     sewer},
    {40990, "Add an erf connection and link\nAdd ErfCon", "sewerGraphicalErfConAdd", sewer},
    {40991, "Delete an erf connection\nDelete ErfCon", "sewerGraphicalErfConDelete", sewer},
    {40992, "Query or edit erf connection data\nQuery ErfCon", "sewerGraphicalErfConEdit", sewer},
    {40993, "Move an erf connection\nMove ErfCon", "sewerGraphicalErfConMove", sewer},
    {40994, "Move a minimum ground level point\nMove MGL", "sewerGraphicalMGLMove", sewer},
    {40988, "Change the display settings\nDisplay Settings", "DisplaySettingsCommand", always},
    {41000, "Select or deselect a single node or link\nSelect", "stormGraphicalSelectSingle", storm},
    {41001, "Select all the nodes and links\nSelect All", "stormGraphicalSelectAll", storm},
    {41002, "Query or edit node and link data\nQuery", "stormGraphicalNodeEdit", storm},
    {41003, "Add a node and link\nAdd", "stormGraphicalNodeAdd", storm},
    {41004, "Insert a node in an existing link\nInsert", "stormGraphicalNodeInsert", storm},
    {41005, "Delete a node\nDelete", "stormGraphicalNodeDelete", storm},
    {41006, "Move an existing node\nMove", "stormGraphicalNodeMove", storm},
    {41007, "Define or change the connection between nodes\nConnect", "stormGraphicalNodeConnect", storm},
    {41009, "Add a subcatchment\nAdd Subcatch", "stormGraphicalSubCatchAdd", storm},
    {41010, "Delete a subcatchment\nDelete Subcatch", "stormGraphicalSubCatchDelete", storm},
    {41008, "Change the display settings\nDisplay Settings", "DisplaySettingsCommand", always},
    {41020, "Select a water entity\nSelect", "FvSelectButtonLeft", water},
    {41021, "Add a pipe\nAdd Pipe", "FvAddPipeButtonLeft", water},
    {41022, "Add a reservoir\nAdd Reservoir", "FvAddResButtonLeft", water},
    {41023, "Add a pump station\nAdd Pump Station", "FvAddPumpButtonLeft", water},
    {41024, "Add a valve\nAdd valve", "FvAddValveButtonLeft", water},
    {41034, "Add a pressure release chamber\nAdd Chamber", "FvAddChamberButtonLeft", water},
    {41025, "Move a node\nMove", "FvMoveNodeButtonLeft", water},
    {41026, "Insert a node in an existing pipe\nInsert", "FvInsertNodeButtonLeft", water},
    {41027, "Join pipes\nJoin", "FvJoinPipeButtonLeft", water},
    {41028, "Connect existing pipes\nConnect", "FvConnectButtonLeft", water},
    {41035, "Connect crossed pipes\nConnect Crossed", "FvCheckCrossedPipes", water},
    {41031, "Insert a bend into an existing pipe\nAdd Bend", "FvInsertBendButtonLeft", water},
    {41030, "Delete a bend from an existing pipe\nDelete Bend", "FvDeleteBendButtonLeft", water},
    {41033, "Change the display settings\nDisplay Settings", "DisplaySettingsCommand", always},
    {41042, "Toggle Legend Window\nToggle Legend", "LegendShowCommand", map, nullptr, nullptr,
     LegendShowCommand},
    {41043, "Show GIS Properties\nGIS Properties", "mapProperties", map},
    {41044, "Buffer a theme\nBuffer", "mapBuffer", map},
    {41045, "Create a new theme as a view\nCreate View", "mapQuery", map},
    {41046, "Display the Query Grid\nQuery Grid", "mapSelectGridQuery", map},
    {41047, "Query by Example\nQBE", "mapQueryByExample", map},
    {41048, "Delete a theme\nDelete theme", "mapRemoveTheme", map},
    {41049, "Reindex a selected theme\nReindex theme", "mapGindexTheme", map},
    {41050, "Place legend as CAD\nCAD Legend", "mapAddLegend", map},
    {41051, "Toggle new entity ID creation\nToggle ID", "TOGGISIDMODE", map, nullptr, nullptr, nullptr,
     "TOGGISIDMODE"},
    {41052, "Change ID of existing entities\nChange ID", "GISNEWID", map, nullptr, nullptr, nullptr,
     "GISNEWID"},
    {41053, "Configure display settings\nDisplay Settings", "DisplaySettingsCommand", always},
};

}  // namespace

// The range is tested before the array is touched: 4 gives the map set, while -1 and 5 give null,
// which LoadButtonSet turns into false.
const tIdeToolbarSet* IdeToolbarSet(int set) {
    return set >= 0 && set < kIdeToolbarSets ? &kSets[set] : nullptr;
}

// Searches the table from the start, which is quick enough for a list this short. Each id occurs
// once in it, so the order of the entries does not affect the result. The pointer leads into the
// constant table: it stays valid for the whole run and the caller must not free it.
const tIdeButton* IdeButton(UINT id) {
    for (const tIdeButton& button : kButtons)
        if (button.id == id)
            return &button;
    // Null is an ordinary answer, not an error. The frame asks with separator ids and with message
    // ids that belong to no button, and then skips the item, passes the message on or shows
    // "Ready".
    return nullptr;
}

// Rows of the map commands.

#include "command_table_groups.h"
#include "map/analysis/datum_fix.h"
#include "map/analysis/import_from_cad.h"
#include "map/analysis/merge_themes.h"
#include "map/analysis/theme_buffer.h"
#include "map/analysis/theme_check.h"
#include "map/analysis/theme_route.h"
#include "map/analysis/theme_topology.h"
#include "map/analysis/theme_transform.h"
#include "map/editing/object_property_dlg.h"
#include "map/editing/qbe_dlg.h"
#include "map/exchange/cad_export.h"
#include "map/exchange/csv_commands.h"
#include "map/exchange/import_wizard.h"
#include "map/exchange/theme_export.h"
#include "map/exchange/web_publish.h"
#include "map/records/map_query_commands.h"
#include "map/records/theme_browser.h"
#include "map/shell/map_find_lat_long.h"
#include "map/shell/map_photo_list.h"
#include "map/shell/map_theme_commands.h"
#include "map/themes/gindex_commands.h"
#include "map/ui/legend_list_commands.h"
#include "map/ui/map_add_legend.h"
#include "shell/map_display_commands.h"

using enum tCommandModule;

// Each row gives the command word, its handler, the module it belongs to and the handler's name as
// text. The word must be in capitals, because the engine looks it up in capitals: "gisbuffer"
// becomes "GISBUFFER" and runs mapBuffer. The word does not always follow the handler's name, as
// GISTHEMESVISIBLE runs mapShowAllThemes, so both have to be looked up here. The last three rows
// belong to the shell module although their words start with GIS like the rest.
constexpr tCommandRow kMapCommandRows[] = {
    {"GISIMPORTFROMCAD", mapImportFromCAD, kMap, "mapImportFromCAD"},
    {"GISIMPORT", mapImport, kMap, "mapImport"},
    {"GISIMPORTCSV", mapImportCSV, kMap, "mapImportCSV"},
    {"GISEXPORTTOCAD", mapExportToCAD, kMap, "mapExportToCAD"},
    {"GISEXPORT", mapExport, kMap, "mapExport"},
    {"GISEXPORTCSV", mapExportCSV, kMap, "mapExportCSV"},
    {"GISPROPERTIES", mapProperties, kMap, "mapProperties"},
    {"GISGINDEXPROJECT", mapGindexProject, kMap, "mapGindexProject"},
    {"GISGINDEXTHEME", mapGindexTheme, kMap, "mapGindexTheme"},
    {"GISADDLEGEND", mapAddLegend, kMap, "mapAddLegend"},
    {"GISSELECTGRIDQUERY", mapSelectGridQuery, kMap, "mapSelectGridQuery"},
    {"GISQUERY", mapQuery, kMap, "mapQuery"},
    {"GISQUERYBYEXAMPLE", mapQueryByExample, kMap, "mapQueryByExample"},
    {"GISBUFFER", mapBuffer, kMap, "mapBuffer"},
    {"GISMERGETHEMES", mapMergeThemes, kMap, "mapMergeThemes"},
    {"GISTHEMEJOIN", mapThemeJoin, kMap, "mapThemeJoin"},
    {"GISTHEMECHECK", mapThemeCheck, kMap, "mapThemeCheck"},
    {"GISTHEMETRANSFORM", mapThemeTransform, kMap, "mapThemeTransform"},
    {"GISTHEMEVLKTRANSFORM", mapThemeVLKTransform, kMap, "mapThemeVLKTransform"},
    {"GISCREATETHEME", mapCreateTheme, kMap, "mapCreateTheme"},
    {"GISREMOVETHEME", mapRemoveTheme, kMap, "mapRemoveTheme"},
    {"GISTHEMETOPO", mapThemeTopo, kMap, "mapThemeTopo"},
    {"GISTHEMEROUTE", mapThemeRoute, kMap, "mapThemeRoute"},
    {"GISMODIFYTHEME", mapModifyTheme, kMap, "mapModifyTheme"},
    {"GISFIXDATUM", mapFixDatum, kMap, "mapFixDatum"},
    {"GISPUBLISHWEB", mapPublishWeb, kMap, "mapPublishWeb"},
    {"GISRENAMETHEME", mapRenameTheme, kMap, "mapRenameTheme"},
    {"GISTHEMESVISIBLE", mapShowAllThemes, kMap, "mapShowAllThemes"},
    {"GISTHEMESHIDDEN", mapHideAllThemes, kMap, "mapHideAllThemes"},
    {"GISRBLOADBW", mapLoadBWForRB, kMap, "mapLoadBWForRB"},
    {"GISRBLOADCOL", mapLoadColForRB, kMap, "mapLoadColForRB"},
    {"GISFINDLATLONG", mapFindByLatLong, kMap, "mapFindByLatLong"},
    {"GISSHOWREFERENCE", GisShowReferenceCommand, kShell, "GisShowReferenceCommand"},
    {"GISIDMODE", GisIdModeCommand, kShell, "GisIdModeCommand"},
    {"GISSHOWINDEX", GisShowIndexCommand, kShell, "GisShowIndexCommand"},
};

// Gives the last group that CommandTable appends. A word repeated here from an earlier group would
// therefore take over that command in the engine.
std::span<const tCommandRow> MapCommandRows() {
    // The array converts to a span that takes its length from the type, so a new row needs no
    // count to be changed. The array has static storage, so the view stays valid after the return.
    return kMapCommandRows;
}

// Chosen themes written as MapInfo TAB or MIF files, one per theme, each
// object with its legend class's colours.

#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_messages.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/file_name_dlg.h"
#include "map/exchange/record_walk.h"
#include "map/exchange/record_walk_fields.h"
#include "map/exchange/shape_export.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/mitab/mitab.h"

namespace {

constexpr int kSolid = 2;

int FeatureType(int themeType) {
    return themeType == kPointTheme ? TABFC_Point : themeType == kLineTheme ? TABFC_Polyline : TABFC_Region;
}

// The legend keeps red in the lowest byte; MapInfo wants it in the highest.
int MapInfoColour(COLORREF colour) {
    return static_cast<int>(GetRValue(colour)) << 16 | static_cast<int>(GetGValue(colour)) << 8 |
           static_cast<int>(GetBValue(colour));
}

// What a run gives every theme it writes.
struct MapInfoExport {
    CVLDatabase& database;
    std::string folder;
    bool mif;
    bool latLong;
    bool negate;
    MapExportVertices vertices;
};

struct Bounds {
    double north, south, east, west;
};

// The theme's extents in the file's coordinates. A table's bounds must
// hold every vertex, and in map coordinates the extents' edges are curves:
// the rectangle around them, not the one of two converted corners.
Bounds ThemeBounds(MapInfoExport& run, const CTheme& theme) {
    CadRect r = theme.Extents;
    if (!run.latLong) {
        run.database.MapRectFromLonLat(theme.Extents, r);
        if (run.negate)
            r = {-r.right, -r.top, -r.left, -r.bottom};
    }
    return {r.top, r.bottom, r.right, r.left};
}

// Every exported column as a MapInfo field; false, after naming the
// column, when one would not go in.
bool AddFields(mitab_handle file, const std::vector<MapExportField>& fields) {
    for (const MapExportField& field : fields) {
        if (mitab_c_add_field(file, field.name.c_str(), field.mapInfoType, field.mapInfoWidth,
                              field.mapInfoDecimals, 0, 0) < 0) {
            mapExportError("Unable to add field %s to database", field.name);
            return false;
        }
    }
    return true;
}

void SetStyle(mitab_feature feature, CTheme& theme, int key) {
    if (theme.Type == kPointTheme || !theme.Legend)
        return;
    const CLegendSettings* entry = theme.Legend->GetClassColour(key);
    if (entry == nullptr)
        return;
    if (theme.Type == kRegionTheme)
        mitab_c_set_brush(feature, MapInfoColour(entry->BrushColor), 0, kSolid, 0);
    mitab_c_set_pen(feature, 1, kSolid, MapInfoColour(entry->PenColor));
}

void ExportTheme(MapInfoExport& run, CTheme& theme) {
    MapRecordWalk walk(run.database, theme);
    if (!walk.Open()) {
        mapExportError("Unable to open table %s for theme %s", theme.AttribTable, theme.Name);
        return;
    }
    const int featureType = FeatureType(theme.Type);
    const Bounds bounds = ThemeBounds(run, theme);
    const char* kind = run.mif ? "mif" : "tab";
    const std::string path = mapExportFilePath(run.folder, theme.Name, kind, false);
    mitab_handle file =
        mitab_c_create(path.c_str(), kind, "", bounds.north, bounds.south, bounds.east, bounds.west);
    if (file == nullptr) {
        mapExportError("Unable to create tab file %s", path);
        return;
    }
    const std::vector<MapExportField> fields = mapExportFields(walk.Records(), run.database, theme.AttribTable, 0);
    if (AddFields(file, fields)) {
        walk.Walk([&](int key, int count) {
            mitab_feature feature = mitab_c_create_feature(file, featureType);
            if (feature == nullptr) {
                mapExportError("Unable to create feature for %s = %s", theme.KeyName, walk.Records().GetFieldValue(0));
                return;
            }
            run.vertices.Take(run.database, theme.GetpPolyHold(), count, run.latLong, run.negate, false);
            mitab_c_set_points(feature, 0, run.vertices.Count(), run.vertices.X(), run.vertices.Y());
            for (int f = 0; f < static_cast<int>(fields.size()); ++f)
                mitab_c_set_field(feature, f, walk.Records().GetFieldValue(fields[f].column).c_str());
            SetStyle(feature, theme, key);
            // A feature the file refuses (one outside stale theme extents)
            // would otherwise be missing from it unsaid.
            if (mitab_c_write_feature(file, feature) == 0)
                mapExportError("Unable to write feature for %s = %s", theme.KeyName,
                               walk.Records().GetFieldValue(0) + ": " + mitab_c_getlasterrormsg());
            mitab_c_destroy_feature(feature);
        });
    }
    mitab_c_close(file);
}

}  // namespace

void mapExportMapInfo(std::string& folder, int mif, int latLong, const CMultiSelectThemeDlg& themes) {
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr)
        return;
    MapInfoExport run{*database, {}, mif != 0, latLong != 0, mapExchangeNegates(), {}};
    if (!run.vertices.Allocate()) {
        mapError("Unable to allocate memory for coodinate export");
        return;
    }
    const MapBusyPrompt busy("Exporting selected themes to MapInfo...");
    mapExportFolder(folder);
    run.folder = folder;
    mapEachChosenTheme(*database, themes, "Unable to open table %s for theme %s",
                       [&](CTheme& theme, int) { ExportTheme(run, theme); });
}

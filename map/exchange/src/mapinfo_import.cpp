// The MapInfo reader: the first part of every point, polyline or region
// feature of the kind the first of them has, one object of a new theme
// numbered by its feature identifier. The theme is registered once its rows
// are written, and only when some feature was imported.

#include <cmath>
#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_field_name.h"
#include "map/exchange/import_object_rows.h"
#include "map/exchange/import_theme_run.h"
#include "map/exchange/shape_import.h"  // declares both readers
#include "map/themes/theme.h"
#include "platform/mitab/mitab.h"
#include "platform/ui/wait_cursor.h"

namespace {

constexpr int kSqlChar = 1, kSqlInteger = 4, kSqlDouble = 8;

// The theme kind of a feature kind; -1 for the kinds not imported.
int ThemeKind(int featureType) {
    switch (featureType) {
    case TABFC_Point:
        return kPointTheme;
    case TABFC_Polyline:
        return kLineTheme;
    case TABFC_Region:
        return kRegionTheme;
    default:
        return -1;
    }
}

// The open file, closed at the end of the run.
struct MapInfoFile {
    explicit MapInfoFile(const std::string& path) : handle(mitab_c_open(path.c_str())) {}
    ~MapInfoFile() {
        if (handle != nullptr)
            mitab_c_close(handle);
    }
    MapInfoFile(const MapInfoFile&) = delete;
    MapInfoFile& operator=(const MapInfoFile&) = delete;

    mitab_handle handle;
};

struct Feature {
    explicit Feature(mitab_feature f) : feature(f) {}
    ~Feature() {
        if (feature != nullptr)
            mitab_c_destroy_feature(feature);
    }
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    mitab_feature feature;
};

// "GG_ID", then a column per field of the file, typed by its kind, each
// under a name no column before it has.
CVLTable* AttributeTable(mitab_handle file, std::vector<int>& widths) {
    auto* table = new CVLTable;
    std::vector<std::string> names{"GG_ID"};
    table->AddField(names[0], kSqlInteger, 4);
    const int count = mitab_c_get_field_count(file);
    for (int field = 0; field < count; ++field) {
        const int kind = mitab_c_get_field_type(file, field);
        const int width = mitab_c_get_field_width(file, field);
        const char* name = mitab_c_get_field_name(file, field);
        const int type = kind == TABFT_Integer || kind == TABFT_SmallInt ? kSqlInteger
                         : kind == TABFT_Decimal || kind == TABFT_Float  ? kSqlDouble
                                                                         : kSqlChar;
        // A file of our own export carries the key column as a field.
        names.push_back(mapImportFreeName(mapImportFieldName(name != nullptr ? name : ""), names));
        table->AddField(names.back(), type, type == kSqlChar ? width : type == kSqlInteger ? 4 : 8);
        widths.push_back(type == kSqlChar ? width : 0);
    }
    return table;
}

class MapInfoImport {
public:
    MapInfoImport(const std::string& path, mitab_handle file) : m_path(path), m_file(file) {}

    // Every feature written; the kind of the theme, -1 when none was.
    int WriteFeatures(MapImportThemeRun& run, const std::vector<int>& widths);

private:
    // Part 0 of the feature in the vertex buffer; its vertex count, 0 when
    // the feature is skipped.
    int ReadFeature(mitab_feature feature, int id);

    const std::string& m_path;
    mitab_handle m_file;
    int m_kind = -1;
    int m_unplaced = 0;
};

int MapInfoImport::WriteFeatures(MapImportThemeRun& run, const std::vector<int>& widths) {
    MapImportObjectRows rows(run.Coords());
    std::vector<std::string> values(widths.size() + 1);
    bool found = false;
    const CWaitCursor wait;
    try {
        for (int id = mitab_c_next_feature_id(m_file, -1); id != -1; id = mitab_c_next_feature_id(m_file, id)) {
            const Feature read(mitab_c_read_feature(m_file, id));
            if (read.feature == nullptr)
                continue;
            const int kind = ThemeKind(mitab_c_get_type(read.feature));
            if (kind < 0 || (m_kind >= 0 && kind != m_kind))
                continue;
            m_kind = kind;
            const int count = ReadFeature(read.feature, id);
            if (count == 0)
                continue;
            found = true;
            values[0] = std::to_string(id);
            for (std::size_t field = 0; field < widths.size(); ++field) {
                const char* text = mitab_c_get_field_as_string(read.feature, static_cast<int>(field));
                values[field + 1] = text != nullptr ? text : "";
                // A text field's width bounds what its column keeps.
                if (widths[field] > 0 && values[field + 1].size() > static_cast<std::size_t>(widths[field]))
                    values[field + 1].resize(widths[field]);
            }
            rows.WriteObject(run.Attributes(), values, id, m_kind, mapVertexBuffer().Slots(), count);
        }
        // The walk ends at a feature the file cannot give: said with its place.
        if (mitab_c_getlasterrorno() != 0)
            mapError(mitab_c_getlasterrormsg());
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    if (m_unplaced > 0)
        mapError((std::to_string(m_unplaced) + " features of MapInfo file " + m_path +
                  " hold a coordinate that is not a finite number: they were not imported")
                     .c_str());
    return found ? m_kind : -1;
}

int MapInfoImport::ReadFeature(mitab_feature feature, int id) {
    const int count = mitab_c_get_vertex_count(feature, 0);
    MapVertexBuffer& buffer = mapVertexBuffer();
    if (count < 1)
        return 0;
    if (!buffer.Fit(count)) {
        mapError(("Feature " + std::to_string(id) + " of MapInfo file " + m_path +
                  " has more vertices than a theme holds\nCurrent object will be ignored")
                     .c_str());
        return 0;
    }
    double* xy = buffer.Slots();
    for (int i = 0; i < count; ++i) {
        xy[2 * i] = mitab_c_get_vertex_x(feature, 0, i);
        xy[2 * i + 1] = mitab_c_get_vertex_y(feature, 0, i);
        // An infinite or undefined coordinate has no cell in the spatial index.
        if (!std::isfinite(xy[2 * i]) || !std::isfinite(xy[2 * i + 1])) {
            ++m_unplaced;
            return 0;
        }
    }
    return count;
}

}  // namespace

void mapImportMapInfo(std::string importFile, std::string themeName, std::string attribTable,
                      std::string coordTable) {
    CVLDatabase& database = *mapGetDatabase();
    const MapInfoFile file(importFile);
    if (file.handle == nullptr) {
        mapError("Unable to open selected MapInfo file for processing");
        return;
    }
    MapImportThemeRun run(database, themeName, coordTable, attribTable);
    std::vector<int> widths;
    if (!run.MakeTables(AttributeTable(file.handle, widths)) || !run.OpenRows())
        return;
    MapInfoImport reader(importFile, file.handle);
    const int kind = reader.WriteFeatures(run, widths);
    run.CloseRows();
    if (kind < 0) {
        mapError("No data found to process\nImport has been cancelled");
        return;
    }
    if (run.Register(kind) && run.Commit())
        run.Reindex();
}

// Chosen themes written as shapefiles, one with its DBF table per theme.

#include <shapefil.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
#include "map/exchange/shape_file_names.h"
#include "map/themes/theme.h"

namespace {

int ShapeType(int themeType) {
    return themeType == kPointTheme ? SHPT_POINT : themeType == kLineTheme ? SHPT_ARC : SHPT_POLYGON;
}

// Each chosen theme's file name, in the dialog's order.
std::vector<std::string> FileNames(const CMultiSelectThemeDlg& themes) {
    std::vector<std::string> names;
    for (int i = 0; i < themes.GetNumSelected(); ++i) {
        std::string name, attributes, coordinates;
        if (themes.GetSelectedTheme(i, name, attributes, coordinates) == 0)
            name = themes.Chosen()[i];
        names.push_back(name);
    }
    return mapShapeFileNames(names);
}

// Every exported column as a DBF field; false, after naming the column,
// when one would not go in.
bool AddFields(DBFHandle table, const std::vector<MapExportField>& fields, const CVLTableGeneric& rows) {
    std::vector<std::string> columns{rows.GetFieldName(0)};
    for (const MapExportField& field : fields)
        columns.push_back(field.name);
    const std::vector<std::string> names = mapShapeFieldNames(columns);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (DBFAddField(table, names[f].c_str(), static_cast<DBFFieldType>(fields[f].dbfType), fields[f].dbfWidth,
                        fields[f].dbfDecimals) < 0) {
            mapExportError("Unable to add field %s to database", fields[f].name);
            return false;
        }
    }
    return true;
}

// A whole number read from the text, held within the field's range.
int WholeNumber(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// A number as the text of a field of that width: with the field's decimals,
// or as few as it takes to fit; none when even the whole part is too wide.
std::optional<std::string> FittedNumber(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return std::nullopt;
    for (int d = decimals; d >= 0; --d) {
        char text[400];
        const int length = std::snprintf(text, sizeof text, "%*.*f", width, d, value);
        if (length >= 0 && length <= width)
            return std::string(text, static_cast<std::size_t>(length));
    }
    return std::nullopt;
}

// The record's values; a number too wide for its field is left empty and
// counted. shapelib would cut its text to the field's width, and a cut
// number is another number (-12345 in five places became -1234).
int WriteValues(DBFHandle table, int record, const std::vector<MapExportField>& fields,
                const CVLTableGeneric& rows) {
    int tooWide = 0;
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
        const MapExportField& field = fields[f];
        const std::string text = rows.GetFieldValue(field.column);
        // A number left empty stays empty: read as text it would come back 0.
        if (field.value != MapExportField::Value::Text && text.empty()) {
            DBFWriteNULLAttribute(table, record, f);
        } else if (field.value == MapExportField::Value::Decimal) {
            const double value = std::strtod(text.c_str(), nullptr);
            if (DBFWriteDoubleAttribute(table, record, f, value) != 0)
                continue;
            // Fewer decimals where the field's own do not fit.
            if (std::optional<std::string> fitted = FittedNumber(value, field.dbfWidth, field.dbfDecimals))
                DBFWriteAttributeDirectly(table, record, f, fitted->data());
            else {
                DBFWriteNULLAttribute(table, record, f);
                ++tooWide;
            }
        } else if (field.value == MapExportField::Value::Whole) {
            if (DBFWriteIntegerAttribute(table, record, f, WholeNumber(text)) == 0) {
                DBFWriteNULLAttribute(table, record, f);
                ++tooWide;
            }
        } else {
            DBFWriteStringAttribute(table, record, f, text.c_str());
        }
    }
    return tooWide;
}

// What a run gives every theme it writes.
struct ShapeExport {
    CVLDatabase& database;
    std::string folder;
    int decimals;
    bool latLong;
    bool negate;
    MapExportVertices vertices;
};

void ExportTheme(ShapeExport& run, CTheme& theme, const std::string& fileName) {
    MapRecordWalk walk(run.database, theme);
    if (!walk.Open()) {
        mapExportError("Unable to open table %s for theme %s", theme.AttribTable, theme.Name);
        return;
    }
    const int shapeType = ShapeType(theme.Type);
    const std::string path = mapExportFilePath(run.folder, fileName, "shp", true);
    SHPHandle shapes = SHPCreate(path.c_str(), shapeType);
    DBFHandle table = shapes != nullptr ? DBFCreate(path.c_str()) : nullptr;
    if (table == nullptr) {
        if (shapes != nullptr)
            SHPClose(shapes);
        mapExportError("Unable to create shape file %s", path);
        return;
    }
    const std::vector<MapExportField> fields = mapExportFields(walk.Records(), run.database, theme.AttribTable, run.decimals);
    int tooWide = 0;
    if (AddFields(table, fields, walk.Records())) {
        const bool region = theme.Type == kRegionTheme;
        walk.Walk([&](int, int count) {
            run.vertices.Take(run.database, theme.GetpPolyHold(), count, run.latLong, run.negate, region);
            if (region)
                run.vertices.MakeClockwise();
            SHPObject* shape = SHPCreateSimpleObject(shapeType, run.vertices.Count(), run.vertices.X(),
                                                     run.vertices.Y(), nullptr);
            const int record = SHPWriteObject(shapes, -1, shape);
            SHPDestroyObject(shape);
            if (record >= 0)
                tooWide += WriteValues(table, record, fields, walk.Records());
        });
    }
    if (tooWide > 0)
        mapExportError("%s values of theme %s are too wide for their fields and were left empty",
                       std::to_string(tooWide), theme.Name);
    SHPClose(shapes);
    DBFClose(table);
}

}  // namespace

void mapExportShape(std::string& folder, int decimals, int latLong, const CMultiSelectThemeDlg& themes) {
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr)
        return;
    ShapeExport run{*database, {}, decimals, latLong != 0, mapExchangeNegates(), {}};
    if (!run.vertices.Allocate()) {
        mapError("Unable to allocate memory for coordinate export");
        return;
    }
    const MapBusyPrompt busy("Exporting selected themes to ArcInfo...");
    const std::vector<std::string> names = FileNames(themes);
    mapExportFolder(folder);
    run.folder = folder;
    mapEachChosenTheme(*database, themes, "Unable to open table %s for theme %s",
                       [&](CTheme& theme, int i) { ExportTheme(run, theme, names[i]); });
}

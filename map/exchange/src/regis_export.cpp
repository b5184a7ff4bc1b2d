// The Regis writer of GISEXPORT: every chosen theme into one feature file,
// a feature per object labelled from the field the user picks per theme.
// Latitudes leave south-positive, as the file's readers (and ours) take them.
// The file is written beside its place and moved in whole: a write that
// fails leaves the old file as it was.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/select_field_dlg.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/record_walk.h"
#include "map/exchange/regis_lines.h"
#include "map/exchange/theme_export.h"
#include "map/themes/theme.h"

namespace {

// The label field's text without its trailing blanks, at most the 52
// characters a Regis key text holds. Its line breaks become blanks: the
// rest of the text would stand as lines of its own.
std::string Label(const CVLTableGeneric& records, const std::string& field) {
    std::string value;
    records.GetFieldValueByName(field, value);
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    value.erase(value.find_last_not_of(' ') + 1);
    return value.substr(0, kRegisTextWidth);
}

// The theme's objects as features; false when the user cancelled the label
// field, which ends the export.
bool WriteTheme(std::FILE* file, CVLDatabase& database, CTheme& theme, int level, bool latLong,
                MapExportVertices& vertices) {
    CVLTable* table = nullptr;
    database.GetTableByName(theme.AttribTable.c_str(), &table);
    std::string field;
    int index = 0;
    if (mapSelectField("Select attribute field for theme " + theme.Name, table, field, index) == 0)
        return false;
    mapCheckFieldName(field);
    MapRecordWalk walk(database, theme);
    if (!walk.Open()) {
        mapExportError("Unable to open attribute table %s for theme %s", theme.AttribTable, theme.Name);
        return true;
    }
    walk.Walk([&](int, int count) {
        if (theme.Type == kPointTheme)
            count = std::min(count, 1);
        vertices.Take(database, theme.GetpPolyHold(), count, latLong, false, theme.Type == kRegionTheme);
        std::string text = regisFeatureLine(theme.Name, level + 1, Label(walk.Records(), field));
        for (int i = 0; i < vertices.Count(); ++i)
            text += latLong ? regisPointLine(-vertices.Y()[i], vertices.X()[i])
                            : regisPointLine(vertices.X()[i], vertices.Y()[i]);
        text += "E\n";
        std::fputs(text.c_str(), file);
    });
    walk.Close();
    return true;
}

}  // namespace

void mapExportRegis(const std::string& path, int level, int latLong, const CMultiSelectThemeDlg& themes) {
    AtomicFile target(path);
    // A folder of the name is no file to replace.
    std::error_code error;
    std::FILE* const file = std::filesystem::is_directory(path, error) ? nullptr : target.Open();
    if (file == nullptr) {
        mapError(("Error opening export file " + path).c_str());
        return;
    }
    const MapBusyPrompt busy("Exporting selected themes to Regis...");
    std::fputs(regisHeaderLine(latLong != 0).c_str(), file);
    CVLDatabase& database = *mapGetDatabase();
    MapExportVertices vertices;
    if (!vertices.Allocate()) {
        mapError("Unable to allocate memory for coordinate export");
        return;
    }
    bool going = true;
    mapEachChosenTheme(database, themes, "Unable to open attribute table %s for theme %s",
                       [&](CTheme& theme, int) {
                           if (going)
                               going = WriteTheme(file, database, theme, level, latLong != 0, vertices);
                       });
    // A full disk must not pass for a written file. A cancelled label field
    // keeps the themes written before it.
    if (!target.Commit())
        mapError(("Error writing export file " + path).c_str());
}

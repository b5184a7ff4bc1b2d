// GISIMPORTCSV: a file of points read into a new point theme. The run is
// one transaction, so that a million rows reach the disk once; what it made
// is dropped unless the theme was registered over it.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "core/ui_list.h"
#include "map/database/csv_file.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_made_tables.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/csv_commands.h"
#include "map/exchange/csv_point_columns.h"
#include "map/exchange/import_object_rows.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/wait_cursor.h"

namespace {

constexpr const char* kKeyField = "GG_ID";

std::string AskPointFile() {
    CFileDialog dialog(TRUE, "csv", nullptr,
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", mapState().frame);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

// The file and what it becomes: the theme named after the file, its tables
// after the theme.
struct ImportNames {
    explicit ImportNames(const std::string& file)
        : path(file),
          theme(std::filesystem::path(file).stem().string()),
          coords(theme + "_Crd"),
          attributes(theme + "_Atr") {}
    std::string path, theme, coords, attributes;
};

// The key, then a text field per attribute column, named as its header.
bool MakeAttributeTable(CVLDatabase& database, const std::string& name, const std::vector<std::string>& header,
                        const CsvPointColumns& columns) {
    auto* table = new CVLTable;
    table->m_name = name;
    table->AddField(kKeyField, 4, 4);
    for (int column : columns.attributes)
        table->AddField(header[column], 1, 32);
    const std::int16_t created = database.CreateTable(table);
    if (created != 0 && created != 1) {
        delete table;  // still the caller's; the database has said why
        return false;
    }
    return true;
}

// Both tables made and the attribute table seen open; false when a step
// failed (said), whatever was made then listed in made.
bool MakeTables(CVLDatabase& database, const ImportNames& names, const CCSVFile& file,
                const CsvPointColumns& columns, MapMadeTables& made) {
    if (!database.CreateNewCoordTable(names.coords.c_str()))
        return false;
    made.Table(names.coords);
    if (!MakeAttributeTable(database, names.attributes, file.m_header, columns))
        return false;
    made.Table(names.attributes);
    if (!database.WaitForCreatedTableToOpen(names.attributes.c_str())) {
        mapError("Timed out waiting for table creation");
        return false;
    }
    return true;
}

// The attribute row of object id: its key, then the values.
bool AttributeRow(CVLTableGeneric& rows, int id, const std::vector<std::string>& values) {
    std::vector<std::string> row{std::to_string(id)};
    row.insert(row.end(), values.begin(), values.end());
    return mapImportAttributeRow(rows, row);
}

// A point object: its reference point and its one vertex, both the point.
void WritePoint(CVLTableCoords& rows, int id, const CsvPoint& point) {
    for (int sequence = 0; sequence < 2; ++sequence) {
        rows.AddNew();
        rows.m_ID = id;
        rows.m_SEQUENCE = sequence;
        rows.m_LONGITUDE = point.longitude;
        rows.m_LATITUDE = point.latitude;
        rows.Update();
    }
}

// Every further line of the file as an object with its attribute row, the
// objects numbered from 1; the lines read. A refused attribute row leaves
// no object: a point drawn without a record could not be queried.
int WriteObjects(CVLDatabase& database, const ImportNames& names, CCSVFile& file, const CsvPointColumns& columns) {
    // Rows are only added: forward-only sets keep none of them in memory.
    CVLTableCoords coords(names.coords, &database.Connection(), CRecordset::forwardOnly);
    CVLTableGeneric attributes(names.attributes, &database.Connection(), CRecordset::forwardOnly);
    int lines = 0, unplaced = 0;
    try {
        coords.Open();
        attributes.Open();
        tProgressIndicator progress;
        progress.Show(("Converting CSV file " + names.path).c_str());
        const CWaitCursor wait;
        for (int id = 1; file.ReadNextRow();) {
            // A blank line holds no point, not one at 0,0.
            if (file.m_row.size() == 1 && file.m_row[0].empty())
                continue;
            ++lines;
            const CsvPoint point = mapCsvPoint(file.m_row, columns);
            // An infinite or undefined coordinate has no cell in the spatial
            // index: it would stretch or break the index of every theme.
            if (!std::isfinite(point.longitude) || !std::isfinite(point.latitude))
                ++unplaced;
            else if (AttributeRow(attributes, id, point.attributes))
                WritePoint(coords, id, point);
            ++id;
        }
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    if (unplaced > 0)
        mapError((std::to_string(unplaced) + " lines of file " + names.path +
                  " hold a coordinate that is not a finite number: they were not imported")
                     .c_str());
    coords.Close();
    attributes.Close();
    return lines;
}

void ImportPoints(const std::string& path) {
    CVLDatabase& database = *mapGetDatabase();
    const ImportNames names(path);
    CCSVFile file;
    if (!file.OpenPathForRead(path.c_str())) {
        mapError(("Unable to open CSV file " + path).c_str());
        return;
    }
    CsvPointColumns columns;
    if (!mapFindPointColumns(file.m_header, columns)) {
        file.Close();
        mapError("Unable to index required coordinate fields");
        return;
    }
    // A coordinate table of another theme would take this file's points.
    if (database.CheckIfNewThemeNamesAllowable(names.theme.c_str(), names.coords.c_str(),
                                               names.attributes.c_str(), 1) != 0)
        return;

    int lines = 0;
    {
        MapTransaction transaction(database.Connection());
        MapMadeTables made(database);
        if (!MakeTables(database, names, file, columns, made))
            return;
        database.UpdateThemeTable(names.theme.c_str(), kPointTheme, names.coords.c_str(),
                                  names.attributes.c_str(), kKeyField);
        database.AppendThemeByName(names.theme.c_str());
        if (database.GetThemeByName(names.theme.c_str()) == nullptr)
            return;  // the theme table has said why
        made.Keep();
        lines = WriteObjects(database, names, file, columns);
        file.Close();
        if (!transaction.Commit()) {
            // The database holds nothing of the run: nor may the lists.
            database.RemoveThemeByName(names.theme.c_str());
            database.FillTablesArray(0);
            mapError(("Unable to save theme " + names.theme).c_str());
            return;
        }
    }
    if (lines > 0) {
        if (database.m_ThemeList->Count() == 1)
            database.m_pIndex->Reindex();
        else
            database.m_pIndex->ReindexThemeByName(names.theme.c_str());
    }
    database.AddAttribCoordConstraints(names.coords.c_str(), kKeyField, names.attributes.c_str());
}

}  // namespace

void mapImportCSV() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    const std::string path = AskPointFile();
    if (!path.empty())
        ImportPoints(path);
}

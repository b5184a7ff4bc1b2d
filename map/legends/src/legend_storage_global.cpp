// Range tables in the project store: a table of the project database per
// range table, and the theme's table of range tables listing them.

#include <cstdlib>
#include <string>

#include "core/messages.h"
#include "legend_storage.h"
#include "map/database/map_app.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_generic.h"
#include "map/database/sql_literal.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/wait_cursor.h"

namespace {

bool TableExists(CVLDatabase& database, const std::string& name) {
    CVLTable* table = nullptr;
    return database.GetTableByName(name.c_str(), &table) >= 0;
}

// A table of the range table's name that holds something else, a theme's
// attributes or the project's own tables.
bool OtherTable(CVLDatabase& database, const std::string& name) {
    CVLTable* table = nullptr;
    return database.GetTableByName(name.c_str(), &table) >= 0 && !mapIsRangeTableLayout(table->m_fieldNames);
}

// A new table of the columns; the description stays the database's only
// when the table was made.
bool CreateTable(CVLDatabase& database, const std::string& name, const RangeTableColumn* columns,
                 std::size_t count) {
    auto* table = new CVLTable;
    table->m_name = name;
    for (std::size_t i = 0; i < count; ++i)
        table->AddField(columns[i].name, columns[i].type, columns[i].size);
    if (!SQL_SUCCEEDED(database.CreateTable(table))) {
        delete table;
        return false;
    }
    return true;
}

bool CreateList(CVLDatabase& database, const std::string& name) {
    RangeTableColumn columns[std::size(kRangeTableListColumns)];
    for (std::size_t i = 0; i < std::size(columns); ++i)
        columns[i] = {kRangeTableListColumns[i], 1, 254};
    return CreateTable(database, name, columns, std::size(columns));
}

// The rows of the class entries in place of the table's rows; a number goes
// in as its column holds numbers.
bool WriteRows(const CLegend& legend, CVLTable& table) {
    if (table.ClearTable() < 0)
        return false;
    void* cursor = table.InitWriteRow();
    if (cursor == nullptr)
        return false;
    bool written = true;
    for (std::size_t i = 1; written && i < legend.Entries.size(); ++i) {
        table.ClearFieldBuffers();
        const std::vector<std::string> row = mapRangeTableRow(*legend.Entries[i], "%.17g");
        for (std::size_t column = 0; column < row.size(); ++column) {
            CVLField* field = table.GetField(static_cast<int>(column));
            if (field == nullptr)
                break;
            if (kRangeTableColumns[column].type != 1)
                field->SetNumber(std::atof(row[column].c_str()));
            else
                field->SetText(row[column]);
        }
        written = table.WriteRow(cursor) >= 0;
    }
    table.CloseWriteRow(cursor);
    return written;
}

// The range table the rows go into: an older version's table, without the
// columns of the hatches or the label, is made anew with all of them, or
// what the user set there would be dropped. Null when it cannot be.
CVLTable* WholeRangeTable(CVLDatabase& database, const std::string& name, bool& remade) {
    CVLTable* table = nullptr;
    database.GetTableByName(name.c_str(), &table);
    if (table == nullptr || table->m_fieldNames.size() >= std::size(kRangeTableColumns))
        return table;
    remade = true;
    if (database.DropTableByName(name.c_str()) == 0 ||
        !CreateTable(database, name, kRangeTableColumns, std::size(kRangeTableColumns)))
        return nullptr;
    database.GetTableByName(name.c_str(), &table);
    return table;
}

// The range table's rows replaced together or not at all.
bool WriteRangeTable(const CLegend& legend, CVLDatabase& database) {
    bool remade = false, written = false;
    {
        MapTransaction transaction(database.Connection());
        CVLTable* table = WholeRangeTable(database, legend.RangeTableName, remade);
        written = table != nullptr && WriteRows(legend, *table) && transaction.Commit();
    }
    // Rolled back after the table was made anew: the descriptions follow the
    // database again.
    if (remade && !written)
        database.FillTablesArray(0);
    return written;
}

// The table of range tables' row of the range table, or an empty set. The
// name is matched ignoring case, as the database matches table names and
// the per-user list matches its rows: one table, one row.
bool OpenListRow(CVLTableGeneric& set, const std::string& rangeTableName) {
    try {
        std::string filter = "UPPER(";
        filter += kRangeTableListColumns[0];
        filter += ") = UPPER(";
        filter += mapSqlLiteral(rangeTableName);
        filter += ")";
        set.m_strFilter = filter;
        return set.Open() && set.Requery();
    } catch (const CDBException&) {
        return false;
    }
}

bool ListRangeTable(const CLegend& legend, CVLTableGeneric& set) {
    const std::vector<std::string> row = mapRangeTableListRow(legend);
    try {
        if (set.m_FieldValues.empty())
            return false;
        if (set.IsEOF()) {
            set.AddNew();
            set.m_FieldValues[0] = row[0];
        } else {
            set.Edit();
        }
        for (std::size_t i = 1; i < row.size() && i < set.m_FieldValues.size(); ++i)
            set.m_FieldValues[i] = row[i];
        // FALSE only says the row already held these names; a failure throws.
        set.Update();
        return true;
    } catch (const CDBException& failure) {
        failure.ReportError();
        return false;
    }
}

}  // namespace

int CLegend::SaveLegendGlobal(CWnd* wnd) {
    CWaitCursor wait;
    if (const int ended = mapBeginSave(*this); ended >= 0)
        return ended;
    CVLDatabase& database = *mapGetDatabase();
    if (OtherTable(database, RangeTableName) || mapIsRangeTableListName(*Theme, RangeTableName)) {
        mapNotARangeTable(RangeTableName, wnd);
        return 0;
    }
    if (Modified != 0 && TableExists(database, RangeTableName) && !mapConfirmReplaceRangeTable(*this, wnd))
        return 0;

    std::string listName = Theme->RangeTables;
    if (listName.empty() || !TableExists(database, listName)) {
        listName = mapNewRangeTableListName(*Theme);
        // A list of that name already there keeps the range tables it lists.
        if (!TableExists(database, listName) && !CreateList(database, listName)) {
            ErrorMessage("Unable to create Table of Range Tables table", mapStorageOwner(wnd));
            return 0;
        }
        if (!mapRecordRangeTableList(*Theme, listName))
            return 0;
    }
    if (!TableExists(database, RangeTableName) &&
        !CreateTable(database, RangeTableName, kRangeTableColumns, std::size(kRangeTableColumns))) {
        ErrorMessage("Unable to create global legend table", mapStorageOwner(wnd));
        return 0;
    }
    if (!WriteRangeTable(*this, database)) {
        ErrorMessage(("Unable to save Range Table " + RangeTableName).c_str(), mapStorageOwner(wnd));
        return 0;
    }
    CVLTableGeneric list(listName, &database.Connection(), CRecordset::dynaset);
    if (!OpenListRow(list, RangeTableName)) {
        ErrorMessage("Unable to open table of range tables", mapStorageOwner(wnd));
        return 0;
    }
    const bool listed = ListRangeTable(*this, list);
    list.Close();
    if (!listed)
        return 0;
    return mapEndSave(*this);
}

int CLegend::LoadLegendGlobal(const char* rangeTableName) {
    CWaitCursor wait;
    if (Theme == nullptr || rangeTableName == nullptr)
        return 0;
    CVLDatabase& database = *mapGetDatabase();
    {
        CVLTableGeneric list(Theme->RangeTables, &database.Connection(), CRecordset::dynaset);
        if (!OpenListRow(list, rangeTableName) || list.IsEOF())
            return 0;
        mapTakeRangeTableListRow(*this, list.m_FieldValues);
        list.Close();
    }
    if (RangeTableName.empty())
        return 0;
    CVLTableGeneric rows(RangeTableName, &database.Connection(), CRecordset::snapshot);
    bool opened = false;
    try {
        opened = rows.Open() != 0;
    } catch (const CDBException&) {
    }
    if (!opened) {
        mapRangeTableMissing(*this);
        return 0;
    }
    CRangeTableReader reader(*this, RangeTableName);
    try {
        for (; !rows.IsEOF(); rows.MoveNext())
            reader.AddRow(rows.m_FieldValues);
    } catch (const CDBException& failure) {
        failure.ReportError();  // the classes read so far are kept
    }
    const int classes = reader.Finish();
    mapFinishRangeTableLoad(*this, classes);
    return 1;
}

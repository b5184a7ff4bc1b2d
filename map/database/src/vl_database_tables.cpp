// The table list read from the ODBC catalogue, and dropping tables.

#include <string>

#include <strings.h>

#include "core/text_fields.h"
#include "core/ui_list.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map_text.h"
#include "platform/odbc/odbc_database.h"

namespace {

// Longest table name or type read from the catalogue, in bytes; the buffers add one for the
// terminating zero.
constexpr SQLLEN kNameChars = 500;

// Catalogue entries of the engine's own that are no project table: Access's
// by their exact names, SQLite's by the prefix it keeps for itself (its
// AUTOINCREMENT counters and statistics, which it refuses to drop).
bool SystemTable(const std::string& name) {
    return name == "dtproperties" || name == "sysconstraints" || name == "syssegments" ||
           strncasecmp(name.c_str(), "sqlite_", 7) == 0;
}

}  // namespace

// Widening comes first so that FindFields below reads the columns' new types. If it fails, the old
// lists are untouched and Open gives up the connection.
bool CVLDatabase::FillTablesArray(int widen) {
    if (widen != 0 && !WidenSequenceColumns())
        return false;
    m_TableNames.clear();
    m_TableList = std::make_unique<UI_LIST>();
    ListCatalogue();
    // A table whose fields or indexes cannot be read is left out.
    for (UI_ELEMENT* e = m_TableList->First(); e != nullptr;) {
        // m_TableNames and m_TableList run in parallel, entry for entry, and GetTableByName's
        // position is used in both. An entry must therefore leave both together.
        auto* table = static_cast<CVLTable*>(e);
        try {
            table->FindFields();
            table->FindIndexes();
            e = e->Next();
        } catch (const std::exception&) {
            // The index has to be taken while the table is still on the list. Subtract then hands
            // back the element to go on with, so the loop never steps from a deleted one.
            m_TableNames.erase(m_TableNames.begin() + m_TableList->Index(table));
            e = m_TableList->Subtract(table);
            delete table;
        }
    }
    m_nTables = static_cast<int>(m_TableNames.size());
    return true;
}

// Gathers names and types only; FillTablesArray reads fields and indexes afterwards, once this
// catalogue statement is finished. Without a statement handle the list simply stays empty.
void CVLDatabase::ListCatalogue() {
    const TableStatement statement(*m_database);
    SQLHSTMT handle = statement.Handle();
    if (handle == SQL_NULL_HSTMT)
        return;
    SQLCHAR name[kNameChars + 1] = {};
    SQLCHAR type[kNameChars + 1] = {};
    SQLLEN nameLength = 0;
    SQLLEN typeLength = 0;
    // Null catalogue, schema and table names set no filter, so only the type list narrows the
    // result. Columns 3 and 4 are the table's name and type.
    SQLRETURN rc = SQLTables(handle, nullptr, 0, nullptr, 0, nullptr, 0,
                             const_cast<SQLCHAR*>(reinterpret_cast<const SQLCHAR*>("TABLE,VIEW,SYNONYM")), SQL_NTS);
    if (SQL_SUCCEEDED(rc))
        rc = SQLBindCol(handle, 3, SQL_C_CHAR, name, sizeof name, &nameLength);
    if (SQL_SUCCEEDED(rc))
        rc = SQLBindCol(handle, 4, SQL_C_CHAR, type, sizeof type, &typeLength);
    while (SQL_SUCCEEDED(rc)) {
        // The bound buffers are reused for each row, so they are emptied first lest a row show the
        // text of the one before.
        name[0] = type[0] = '\0';
        rc = SQLFetch(handle);
        if (!SQL_SUCCEEDED(rc))
            break;
        const std::string tableName = mapTrimmedRight(nameLength == SQL_NULL_DATA ? "" : reinterpret_cast<char*>(name));
        if (SystemTable(tableName))
            continue;
        auto* table = new CVLTable;
        table->m_name = tableName;
        table->m_type = mapUpperText(typeLength == SQL_NULL_DATA ? "" : reinterpret_cast<char*>(type));
        table->SetDB(this);
        m_TableList->Add(table);
        m_TableNames.push_back(tableName);
    }
    // SQL_NO_DATA is the normal end of the rows. Another code, from the call, a binding or a
    // fetch, is shown, and the tables listed so far are kept.
    if (rc != SQL_NO_DATA)
        DispErr(handle);
}

// Coordinate tables of old projects numbered their vertices in 16 bits.
// SQLite keeps any integer in a column declared SHORT and cannot alter a
// column's type, so there the column is left as it is.
bool CVLDatabase::WidenSequenceColumns() {
    // Needs m_strDBMSName, which ReadConnection fills before it calls FillTablesArray.
    CVLTableThemeList themes(m_database.get());
    try {
        themes.Open();
        const bool alters = strcasecmp(m_strDBMSName.c_str(), "SQLite") != 0;
        for (; !themes.IsEOF(); themes.MoveNext()) {
            // Only themes with index 0 have their coordinate table examined.
            if (themes.m_SQLTableIndex != 0)
                continue;
            // A temporary description, on no list: the project's own list is built only after this
            // pass.
            CVLTable coords;
            coords.m_name = std::string(coreTrimmedText(themes.m_GeographicDataTable));
            coords.SetDB(this);
            coords.FindFields();
            CVLField* sequence = nullptr;
            // Type 5 is SMALLINT. Once a column is long it no longer matches, so later opens leave
            // it alone. A failed ALTER is reported by ExecSQL but does not stop the pass.
            if (alters && coords.GetFieldByName("SEQUENCE", &sequence) >= 0 && sequence->m_type == 5)
                ExecSQL(("ALTER TABLE " + mapQuotedName(coords.m_name) + " ALTER COLUMN [SEQUENCE] long;").c_str());
        }
        themes.Close();
    } catch (const CDBException& e) {
        e.ReportError();
        return false;
    }
    return true;
}

// Returns the table's position from 0, or -1 for a null or unknown name, so callers test for >= 0.
// Case is ignored and the first match wins. The table handed out still belongs to the list.
int CVLDatabase::GetTableByName(const char* name, CVLTable** table) {
    if (table != nullptr)
        *table = nullptr;
    if (name == nullptr || m_TableList == nullptr)
        return -1;
    int position = 0;
    for (UI_ELEMENT* e = m_TableList->First(); e != nullptr; e = e->Next(), ++position) {
        auto* listed = static_cast<CVLTable*>(e);
        if (strcasecmp(listed->m_name.c_str(), name) == 0) {
            if (table != nullptr)
                *table = listed;
            return position;
        }
    }
    return -1;
}

int CVLDatabase::DropTableByName(const char* name) {
    CVLTable* table = nullptr;
    const int position = GetTableByName(name, &table);
    // The SQL runs before the lists change, so a refused drop leaves them as they were.
    if (position < 0 || ExecSQL(table->DropSQL().c_str()) == 0)
        return 0;
    m_TableList->Subtract(table);
    delete table;
    m_TableNames.erase(m_TableNames.begin() + position);
    m_nTables = static_cast<int>(m_TableNames.size());
    return 1;
}

int CVLDatabase::CleanOutAllTables() {
    // Each success removes one name, so the loop ends; stopping at the first failure keeps it from
    // trying the same front table forever.
    while (!m_TableNames.empty()) {
        const std::string name = m_TableNames.front();
        if (DropTableByName(name.c_str()) == 0) {
            mapError(("Unable to delete table " + name + "; the tables after it are kept.").c_str());
            return 0;
        }
    }
    return 1;
}

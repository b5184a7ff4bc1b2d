#pragma once
// What an open record set holds besides its members: the result's columns,
// the rows read (all of them for a set that scrolls, the current one for a
// forward-only set), the fields' null and dirty flags, the values an edit
// started from, and the statement its changes run through.

#include <cstdint>
#include <string>
#include <vector>

#include "field_values.h"
#include "platform/odbc/recordset.h"

namespace tvodbc {

struct CachedRow {
    std::vector<Cell> cells;
    std::int64_t rowid = 0;
    // Its bookmark, unique within the set.
    long mark = 0;
};

// The statement a set's inserts and updates run through, prepared again only
// when its text changes: the SQLite driver compiles each statement it is
// handed to run directly, which for a run of like rows cost more than writing
// them.
struct PreparedEdit {
    PreparedEdit() = default;
    PreparedEdit(const PreparedEdit&) = delete;
    PreparedEdit& operator=(const PreparedEdit&) = delete;
    ~PreparedEdit() {
        if (statement != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    SQLHSTMT statement = SQL_NULL_HSTMT;
    std::string text;
};

struct RecordsetCursor {
    bool scrollable = false;
    // The last result column is the row's rowid, so the set can be edited.
    bool keyed = false;
    std::vector<CODBCFieldInfo> columns;
    std::vector<CachedRow> rows;
    // Index into rows: -1 before the first, rows.size() after the last.
    long position = -1;
    // The fields the last run bound, shown at every move: building them
    // again names each field through the record set's own exchange.
    std::vector<ExchangedField> fields;
    std::vector<bool> null;
    std::vector<bool> dirty;
    // The members when AddNew or Edit began (restored by CancelUpdate and
    // after an added row), and the values a change is measured from.
    std::vector<Cell> saved;
    std::vector<Cell> baseline;
    PreparedEdit edit;

    // The result's columns as the driver describes them; the key column dropped.
    void Describe(SQLHSTMT statement);
    // The next row of the statement's result; false at its end.
    bool Fetch(SQLHSTMT statement, const std::vector<ExchangedField>& fields, CachedRow& row) const;
    CachedRow& Current() { return rows[static_cast<std::size_t>(position)]; }
    // Keeps a row read for a set that scrolls, with a mark of its own.
    void Keep(CachedRow row) {
        row.mark = nextMark++;
        rows.push_back(std::move(row));
    }
    long nextMark = 1;
};

// True when the connection is SQLite's and name is one of its tables (not a
// view): its rows have rowids.
bool IsSqliteTable(CDatabase& database, const std::string& name);

}  // namespace tvodbc

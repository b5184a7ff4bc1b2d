/*
 * Runs a record set's query, caches the rows and copies the current one into the members that
 * DoFieldExchange names. Both ways of opening lead to Begin, which finds or makes a database,
 * allocates the statement and calls Run; Requery calls Run again on the same statement. Run
 * executes, describes the columns, collects the fields, fetches and shows the first row, and after
 * that Move sets the position and ShowRow fills the members. m_cursor exists only while the set is
 * open, so it serves as the open flag.
 */
#include "platform/odbc/recordset.h"

#include <algorithm>

#include "odbc_environment.h"
#include "recordset_cursor.h"
#include "recordset_statement.h"

using tvodbc::CachedRow;
using tvodbc::ExchangedField;

namespace {

[[noreturn]] void Fail(const char* state, const char* message) {
    throw CDBException(SQL_ERROR, state, message);
}

}  // namespace

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

CRecordset::~CRecordset() {
    Close();
}

BOOL CRecordset::IsOpen() const {
    return m_cursor != nullptr ? TRUE : FALSE;
}

// The query and the statement call exclude each other: each way of opening clears the other's
// source, and Run picks by whether m_statementCall is set.
BOOL CRecordset::Open(UINT openType, const std::string& sql, DWORD options) {
    m_strOpenSQL = sql;
    m_statementCall = nullptr;
    return Begin(openType, options);
}

BOOL CRecordset::OpenFromStatement(UINT openType, DWORD options, StatementCall call) {
    m_strOpenSQL.clear();
    m_statementCall = std::move(call);
    return Begin(openType, options);
}

BOOL CRecordset::Begin(UINT openType, DWORD options) {
    Close();
    const UINT type = openType == AFX_DB_USE_DEFAULT_TYPE ? m_nDefaultType : openType;
    if (type > forwardOnly)
        Fail("HY024", "Unknown record set type");
    // A set given no database makes one of its own. Close destroys it and clears the pointer, so
    // the next open makes another.
    if (m_pDatabase == nullptr) {
        m_ownDatabase = std::make_unique<CDatabase>();
        m_pDatabase = m_ownDatabase.get();
    }
    if (!m_pDatabase->IsOpen())
        m_pDatabase->OpenEx(GetDefaultConnect());
    if (!tvodbc::Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt))) {
        m_hstmt = SQL_NULL_HSTMT;
        return FALSE;
    }
    m_nOpenType = type;
    m_dwOptions = options;
    // Run works on the cursor, so it must exist, with scrollable set, before the call.
    m_cursor = std::make_unique<tvodbc::RecordsetCursor>();
    m_cursor->scrollable = type != forwardOnly;
    try {
        Run(true);
    } catch (...) {
        // A failed first run leaves the set closed. Requery has no such step: when its statement
        // fails, the set stays open.
        Close();
        throw;
    }
    return TRUE;
}

void CRecordset::Close() {
    if (m_hstmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
    // The cursor owns the statement that edits run through, which belongs to the connection. It
    // has to go before the set's own database is destroyed below.
    m_cursor.reset();
    m_nEditMode = noMode;
    m_bEOF = m_bBOF = TRUE;
    m_bDeleted = FALSE;
    m_lRecordCount = 0;
    m_lCurrentRecord = -1;
    if (m_ownDatabase != nullptr) {
        m_ownDatabase.reset();
        m_pDatabase = nullptr;
    }
}

std::vector<ExchangedField> CRecordset::ExchangedFields() {
    CFieldExchange exchange;
    DoFieldExchange(&exchange);
    return exchange.Fields();
}

void CRecordset::Run(bool rebuild) {
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    // The handle is used again at each requery: a result still open would make the next execution
    // fail, and parameters bound for the former run must not carry over.
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS);
    SQLRETURN code = SQL_SUCCESS;
    if (m_statementCall) {
        // A caller's statement has no rowid column added to it, so such a set can be neither
        // edited nor appended to.
        cursor.keyed = false;
        do {
            // While the driver works asynchronously, the same call is repeated until it gives a
            // final code.
            code = m_statementCall(m_hstmt);
        } while (code == SQL_STILL_EXECUTING);
    } else {
        std::string text = m_strSQL;
        if (rebuild) {
            const std::string sql = m_strOpenSQL.empty() ? GetDefaultSQL() : m_strOpenSQL;
            m_strTableName = tvodbc::TableOf(sql);
            // Edits find their row by rowid, so the key column is asked for only when the set may
            // change and its table is a real SQLite table. SelectStatement and Describe both
            // depend on this flag.
            cursor.keyed = (m_dwOptions & readOnly) == 0 && !m_strTableName.empty() &&
                           tvodbc::IsSqliteTable(*m_pDatabase, tvodbc::BareName(m_strTableName));
            text = tvodbc::SelectStatement(sql, ExchangedFields(), cursor.keyed, m_strFilter, m_strSort);
        }
        std::string run = text;
        code = SQLExecDirect(m_hstmt, reinterpret_cast<SQLCHAR*>(run.data()), SQL_NTS);
        // A statement that failed is not the last run: a requery with the
        // filter of the run before gives that run's statement, not this one.
        if (tvodbc::Succeeded(code) || code == SQL_NO_DATA)
            m_strSQL = text;
    }
    if (!tvodbc::Succeeded(code) && code != SQL_NO_DATA) {
        // The rows of the run before stay; the members they are shown in
        // may have been made again for this run.
        cursor.fields = ExchangedFields();
        throw CDBException::FromHandle(code, SQL_HANDLE_STMT, m_hstmt);
    }
    // Noted only after a successful run, since Requery compares against them to decide whether the
    // statement must be built again.
    m_strRequeryFilter = m_strFilter;
    m_strRequerySort = m_strSort;

    // The order matters: PreBindFields can look at the described columns, and the fields are
    // collected after it, from the members as it leaves them.
    cursor.Describe(m_hstmt);
    PreBindFields();
    cursor.fields = ExchangedFields();
    const std::vector<ExchangedField>& fields = cursor.fields;
    // Fields are read by position, field 0 from column 1, so each needs a column. Extra columns
    // are allowed and stay unread.
    if (fields.size() > cursor.columns.size())
        Fail("07009", ("The record set exchanges " + std::to_string(fields.size()) +
                       " fields but its result has " + std::to_string(cursor.columns.size()) + " columns")
                          .c_str());
    cursor.null.assign(fields.size(), false);
    cursor.dirty.assign(fields.size(), false);
    cursor.rows.clear();
    CachedRow row;
    while (cursor.Fetch(m_hstmt, fields, row)) {
        cursor.Keep(std::move(row));
        if (!cursor.scrollable)
            break;
    }
    // A forward-only set that has a row keeps its result open, because Move fetches the following
    // rows from it.
    if (cursor.scrollable || cursor.rows.empty())
        SQLFreeStmt(m_hstmt, SQL_CLOSE);

    m_nEditMode = noMode;
    m_bDeleted = FALSE;
    m_bBOF = m_bEOF = cursor.rows.empty() ? TRUE : FALSE;
    cursor.position = cursor.rows.empty() ? -1 : 0;
    m_lCurrentRecord = cursor.position;
    // Counts the rows reached so far, not those cached; Move raises it.
    m_lRecordCount = cursor.rows.empty() ? 0 : 1;
    if (!cursor.rows.empty())
        ShowRow();
}

// Needs a position that is on a row. Filling the members also clears the dirty flags, so changes
// are measured from the row just shown.
void CRecordset::ShowRow() {
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    const std::vector<ExchangedField>& fields = cursor.fields;
    const CachedRow& row = cursor.Current();
    const std::size_t count = std::min(fields.size(), row.cells.size());
    cursor.null.assign(fields.size(), false);
    cursor.dirty.assign(fields.size(), false);
    for (std::size_t i = 0; i < count; ++i) {
        tvodbc::StoreCell(fields[i], row.cells[i]);
        cursor.null[i] = row.cells[i].null;
    }
}

BOOL CRecordset::Requery() {
    RequireOpen();
    // With the same filter and sort, the text of the last successful run is executed again as it
    // stands.
    Run(m_strFilter != m_strRequeryFilter || m_strSort != m_strRequerySort);
    return TRUE;
}

void CRecordset::RequireOpen() const {
    if (m_cursor == nullptr)
        Fail("HY010", "The record set is not open");
}

void CRecordset::MoveFirst() {
    Move(0, SQL_FETCH_FIRST);
}

void CRecordset::MoveNext() {
    Move(1, SQL_FETCH_NEXT);
}

void CRecordset::MovePrev() {
    Move(-1, SQL_FETCH_PRIOR);
}

void CRecordset::MoveLast() {
    Move(0, SQL_FETCH_LAST);
}

void CRecordset::SetAbsolutePosition(long row) {
    // Rows are counted from 0 here and from 1 in SQL_FETCH_ABSOLUTE: row 4 is sent as 5, and Move
    // turns it back into position 4.
    Move(row + 1, SQL_FETCH_ABSOLUTE);
}

void CRecordset::Move(long rows, WORD fetchType) {
    RequireOpen();
    if (m_bEOF && m_bBOF)
        Fail("HY109", "The record set has no rows");
    if (fetchType == SQL_FETCH_NEXT)
        fetchType = SQL_FETCH_RELATIVE, rows = 1;
    if (fetchType == SQL_FETCH_PRIOR)
        fetchType = SQL_FETCH_RELATIVE, rows = -1;
    // Stepping off the end is allowed once. From the last of 5 rows MoveNext sets m_bEOF; the next
    // MoveNext throws.
    if ((fetchType == SQL_FETCH_RELATIVE && rows > 0 && m_bEOF) ||
        (fetchType == SQL_FETCH_RELATIVE && rows < 0 && m_bBOF))
        Fail("HY109", "Attempt to move past the end of the record set");

    tvodbc::RecordsetCursor& cursor = *m_cursor;
    // A move drops an AddNew or Edit in progress.
    m_nEditMode = noMode;
    if (!cursor.scrollable) {
        if (fetchType != SQL_FETCH_RELATIVE || rows < 0)
            Fail("HY106", "The record set is forward only");
        const std::vector<ExchangedField>& fields = cursor.fields;
        for (long step = 0; step < rows && !m_bEOF; ++step) {
            // The single cached row is overwritten in place, so position stays 0 and
            // m_lRecordCount tells how far the set has read.
            if (!cursor.Fetch(m_hstmt, fields, cursor.Current())) {
                SQLFreeStmt(m_hstmt, SQL_CLOSE);
                m_bEOF = TRUE;
            } else {
                ++m_lRecordCount;
            }
        }
        m_bDeleted = FALSE;
        // After 3 rows the last has index 2, and the end is 3.
        m_lCurrentRecord = m_bEOF ? m_lRecordCount : m_lRecordCount - 1;
        if (!m_bEOF)
            ShowRow();
        return;
    }

    const long count = static_cast<long>(cursor.rows.size());
    long target = cursor.position;
    switch (fetchType) {
        case SQL_FETCH_FIRST:
            target = 0;
            break;
        case SQL_FETCH_LAST:
            target = count - 1;
            break;
        case SQL_FETCH_ABSOLUTE:
            // With 5 rows, 2 gives position 1, -1 gives position 4 (the last row) and 0 goes
            // before the first.
            target = rows > 0 ? rows - 1 : rows < 0 ? count + rows : -1;
            break;
        // After the row at position 2 is deleted, MoveNext computes 2 + 1 - 1 and shows the row
        // now at 2, while MovePrev goes to 1.
        default:
            // A deleted row's place is taken by the row after it.
            target = cursor.position + rows - (m_bDeleted && rows > 0 ? 1 : 0);
            break;
    }
    m_bDeleted = FALSE;
    // A long jump stops just outside the rows: from position 3 of 5, a move by 10 ends at 5, which
    // is the end. The members then keep the values of the row shown before.
    cursor.position = std::clamp(target, -1L, count);
    m_bBOF = cursor.position < 0 || count == 0 ? TRUE : FALSE;
    m_bEOF = cursor.position >= count ? TRUE : FALSE;
    m_lCurrentRecord = cursor.position;
    if (!m_bBOF && !m_bEOF) {
        m_lRecordCount = std::max(m_lRecordCount, cursor.position + 1);
        ShowRow();
    }
}

// With 5 rows cached, one MoveNext gives a count of 2, not yet final; MoveLast raises it to 5,
// which is.
void CRecordset::GetStatus(CRecordsetStatus& status) const {
    status.m_lCurrentRecord = m_lCurrentRecord;
    // A set that scrolls holds every row, but its count is final only once
    // the moves have reached the last, as for a set that reads as it goes.
    if (m_cursor == nullptr)
        status.m_bRecordCountFinal = FALSE;
    else if (m_cursor->scrollable)
        status.m_bRecordCountFinal = m_lRecordCount >= static_cast<long>(m_cursor->rows.size()) ? TRUE : FALSE;
    else
        status.m_bRecordCountFinal = m_bEOF;
}

BOOL CRecordset::CanUpdate() const {
    // Changing a row needs its rowid, and appendOnly forbids it while still letting CanAppend
    // answer TRUE.
    return m_cursor != nullptr && m_cursor->keyed && (m_dwOptions & (readOnly | appendOnly)) == 0 ? TRUE
                                                                                                  : FALSE;
}

BOOL CRecordset::CanAppend() const {
    return m_cursor != nullptr && m_cursor->keyed && (m_dwOptions & readOnly) == 0 ? TRUE : FALSE;
}

BOOL CRecordset::CanScroll() const {
    return m_cursor != nullptr && m_cursor->scrollable ? TRUE : FALSE;
}

BOOL CRecordset::CanRestart() const {
    return m_cursor != nullptr && (m_dwOptions & executeDirect) == 0 ? TRUE : FALSE;
}

short CRecordset::GetODBCFieldCount() const {
    // The rowid column of a keyed set is not counted, as Describe leaves it out.
    return m_cursor == nullptr ? 0 : static_cast<short>(m_cursor->columns.size());
}

void CRecordset::GetODBCFieldInfo(short index, CODBCFieldInfo& info) const {
    RequireOpen();
    if (index < 0 || static_cast<std::size_t>(index) >= m_cursor->columns.size())
        Fail("07009", "No result column at that index");
    info = m_cursor->columns[static_cast<std::size_t>(index)];
}

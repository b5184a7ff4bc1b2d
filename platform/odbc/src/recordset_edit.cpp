// Adding, editing and deleting rows of a record set over one SQLite table:
// statements of their own on the connection, the row found by its rowid.

#include "platform/odbc/recordset.h"

#include <algorithm>

#include "odbc_environment.h"
#include "recordset_cursor.h"
#include "recordset_statement.h"

using tvodbc::Cell;
using tvodbc::ExchangedField;

namespace {

// Raises a failure this code detects itself as the same exception type that driver errors use, so
// a caller needs one catch for both.
[[noreturn]] void Fail(const char* state, const char* message) {
    throw CDBException(SQL_ERROR, state, message);
}

// SQL_NO_DATA passes because an UPDATE or DELETE that matches no row may report it. Callers tell
// that case from the row count instead.
void CheckStatement(SQLHSTMT statement, SQLRETURN code) {
    if (!tvodbc::Succeeded(code) && code != SQL_NO_DATA)
        throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
}

// Binds the cells (and a rowid after them) as the statement's parameters and
// runs it; the number of rows it changed.
template <class Execute>
SQLLEN RunBound(SQLHSTMT statement, const std::vector<const ExchangedField*>& fields,
                std::vector<Cell>& cells, const std::int64_t* rowid, Execute execute) {
    // The driver keeps the addresses of these indicators until the statement runs, so the vector
    // gets its full size at once; growing it later would move them. The extra slot is the rowid's,
    // at index cells.size().
    std::vector<SQLLEN> indicators(cells.size() + 1);
    for (std::size_t i = 0; i < cells.size(); ++i)
        CheckStatement(statement, tvodbc::BindCell(statement, static_cast<SQLUSMALLINT>(i + 1), *fields[i],
                                                   cells[i], indicators[i]));
    // Bound by address and read only when the statement executes, so this copy has to outlive
    // execute() below.
    std::int64_t key = rowid != nullptr ? *rowid : 0;
    if (rowid != nullptr)
        CheckStatement(statement, SQLBindParameter(statement, static_cast<SQLUSMALLINT>(cells.size() + 1),
                                                   SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0, &key, 0,
                                                   &indicators[cells.size()]));
    CheckStatement(statement, execute());
    SQLLEN changed = 0;
    SQLRowCount(statement, &changed);
    return changed;
}

// Runs text through the set's prepared statement, preparing it when the
// text is not the one it holds.
SQLLEN RunPrepared(SQLHDBC connection, tvodbc::PreparedEdit& edit, const std::string& text,
                   const std::vector<const ExchangedField*>& fields, std::vector<Cell>& cells,
                   const std::int64_t* rowid) {
    // The same text means the same columns in the same order, so a run of edits that write the
    // same fields is prepared once and only bound again.
    if (edit.statement == SQL_NULL_HSTMT || edit.text != text) {
        if (edit.statement != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, edit.statement);
        // Emptied before the allocation, so that a failure below cannot leave a freed handle or
        // the text that belonged to it.
        edit.statement = SQL_NULL_HSTMT;
        edit.text.clear();
        const SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, connection, &edit.statement);
        if (!tvodbc::Succeeded(code)) {
            edit.statement = SQL_NULL_HSTMT;
            throw CDBException::FromHandle(code, SQL_HANDLE_DBC, connection);
        }
        std::string statement = text;
        CheckStatement(edit.statement,
                       SQLPrepare(edit.statement, reinterpret_cast<SQLCHAR*>(statement.data()), SQL_NTS));
        // Recorded only once the prepare has succeeded. After a failure the text stays empty,
        // matches no statement, and the next call starts with a new handle.
        edit.text = text;
    } else {
        // The old bindings point at the indicators and key of an earlier RunBound call, which are
        // gone by now; they are dropped before new ones are made.
        SQLFreeStmt(edit.statement, SQL_RESET_PARAMS);
    }
    return RunBound(edit.statement, fields, cells, rowid, [&] { return SQLExecute(edit.statement); });
}

// A statement of its own, freed on every path.
class EditStatement {
public:
    // When this throws the destructor does not run, so there is no handle left to free.
    explicit EditStatement(SQLHDBC connection) {
        const SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_statement);
        if (!tvodbc::Succeeded(code))
            throw CDBException::FromHandle(code, SQL_HANDLE_DBC, connection);
    }
    ~EditStatement() { SQLFreeHandle(SQL_HANDLE_STMT, m_statement); }
    // A copy would free the same handle a second time.
    EditStatement(const EditStatement&) = delete;
    EditStatement& operator=(const EditStatement&) = delete;

    void Check(SQLRETURN code) const { CheckStatement(m_statement, code); }
    // Runs text with the cells (and a rowid after them) as its parameters;
    // the number of rows it changed.
    SQLLEN Run(const std::string& text, const std::vector<const ExchangedField*>& fields,
               std::vector<Cell>& cells, const std::int64_t* rowid) {
        return RunBound(m_statement, fields, cells, rowid, [&] {
            std::string statement = text;
            return SQLExecDirect(m_statement, reinterpret_cast<SQLCHAR*>(statement.data()), SQL_NTS);
        });
    }
    // SQLite keeps last_insert_rowid() per connection, so this statement can read the key of an
    // INSERT run by another one, as long as no further insert on the connection comes between.
    std::int64_t LastRowid() {
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        std::string text = "SELECT last_insert_rowid()";
        Check(SQLExecDirect(m_statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
        Check(SQLFetch(m_statement));
        return tvodbc::ReadInteger(m_statement, 1);
    }

    SQLHSTMT Handle() const { return m_statement; }

private:
    SQLHSTMT m_statement = SQL_NULL_HSTMT;
};

// A snapshot of the members in field order: cell i belongs to fields[i], and saved, baseline, null
// and dirty are all matched to the fields by that same index.
std::vector<Cell> Members(const std::vector<ExchangedField>& fields) {
    std::vector<Cell> cells;
    for (const ExchangedField& field : fields)
        cells.push_back(tvodbc::TakeCell(field));
    return cells;
}

// Stops at the shorter of the two lists, so an empty snapshot leaves the members as they are.
void Restore(const std::vector<ExchangedField>& fields, const std::vector<Cell>& cells) {
    for (std::size_t i = 0; i < fields.size() && i < cells.size(); ++i)
        tvodbc::StoreCell(fields[i], cells[i]);
}

// The position of the field whose member is at that address.
bool FindField(const std::vector<ExchangedField>& fields, void* member, std::size_t& index) {
    for (index = 0; index < fields.size(); ++index)
        if (fields[index].value == member)
            return true;
    return false;
}

}  // namespace

// The added row as the table holds it: its defaults and the key the engine
// gave it, not only the values written.
tvodbc::CachedRow CRecordset::StoredRow(const std::vector<ExchangedField>& fields, std::int64_t rowid) {
    EditStatement statement(m_pDatabase->m_hdbc);
    std::vector<const ExchangedField*> noFields;
    std::vector<Cell> noCells;
    // With no cells the rowid becomes parameter 1. For fields Name and Area of [Lots] the text is
    // "SELECT Name, Area, _ROWID_ FROM [Lots] WHERE _ROWID_ = ?".
    statement.Run(tvodbc::SelectStatement(m_strTableName, fields, true,
                                          std::string(tvodbc::kRowidColumn) + " = ?", std::string()),
                  noFields, noCells, &rowid);
    tvodbc::CachedRow row;
    if (!m_cursor->Fetch(statement.Handle(), fields, row))
        Fail("HY000", "The added row could not be read back");
    return row;
}

// A deleted row counts as none: after Delete the position may already index the row that followed
// it.
void CRecordset::RequireCurrentRow() const {
    RequireOpen();
    if (m_bEOF || m_bBOF || m_bDeleted)
        Fail("HY109", "The record set has no current row");
}

void CRecordset::RequireEditable(BOOL allowed) const {
    RequireOpen();
    if (!allowed)
        Fail("HY092", "The record set cannot be changed");
}

// Puts the current members aside and blanks them for the new row. Nothing reaches the table before
// Update, and CancelUpdate can put the saved values back.
void CRecordset::AddNew() {
    RequireEditable(CanAppend());
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    const std::vector<ExchangedField> fields = ExchangedFields();
    cursor.saved = Members(fields);
    for (const ExchangedField& field : fields)
        tvodbc::SetPseudoNull(field);
    // Taken after the members are blanked, so that a value assigned from here on differs from it
    // and is written. Fields left alone stay out of the INSERT and get the table's defaults.
    cursor.baseline = Members(fields);
    // An untouched field reads as null, and one that is only marked dirty is written as NULL.
    cursor.null.assign(fields.size(), true);
    cursor.dirty.assign(fields.size(), false);
    m_nEditMode = addnew;
}

void CRecordset::Edit() {
    RequireEditable(CanUpdate());
    RequireCurrentRow();
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    cursor.saved = Members(ExchangedFields());
    // The row's own values are the baseline, so Update writes just the fields that differ from
    // them or were marked. The null flags stay as they were.
    cursor.baseline = cursor.saved;
    cursor.dirty.assign(cursor.saved.size(), false);
    m_nEditMode = edit;
}

// Collects the fields to write, ends the edit mode, then runs an INSERT or an UPDATE by rowid.
// FALSE means there was nothing to write; a failure throws.
BOOL CRecordset::Update() {
    RequireOpen();
    if (m_nEditMode == noMode)
        Fail("HY010", "Update without AddNew or Edit");
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    const std::vector<ExchangedField> fields = ExchangedFields();
    const std::vector<Cell> members = Members(fields);

    // A field is written when it changed since AddNew or Edit, or was marked.
    std::vector<std::size_t> written;
    // Points into fields, which must therefore stay unchanged until the statement has run.
    std::vector<const ExchangedField*> writtenFields;
    std::vector<Cell> cells;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool changed =
            i >= cursor.baseline.size() || !tvodbc::SameValue(members[i], cursor.baseline[i]);
        if (!changed && !cursor.dirty[i] && (m_dwOptions & noDirtyFieldCheck) == 0)
            continue;
        Cell cell = members[i];
        // A changed value wins over the null flag. After SetFieldNull alone the member equals its
        // baseline and NULL is written; if the member is then set to 5, it differs and 5 is
        // written.
        cell.null = !changed && cursor.null[i];
        written.push_back(i);
        writtenFields.push_back(&fields[i]);
        cells.push_back(cell);
        names.push_back(fields[i].name);
    }

    const EditMode mode = m_nEditMode;
    // Cleared before any SQL runs, so the edit is over even if the statement throws: another
    // Update then raises HY010 until AddNew or Edit is called again.
    m_nEditMode = noMode;
    if (written.empty()) {
        if (mode == addnew)
            Restore(fields, cursor.saved);
        return FALSE;
    }
    SQLHDBC connection = m_pDatabase->m_hdbc;
    if (mode == addnew) {
        RunPrepared(connection, cursor.edit, tvodbc::InsertStatement(m_strTableName, names), writtenFields,
                    cells, nullptr);
        // Only a scrollable set that is not a snapshot takes the new row into its cache. The key
        // is read right after the INSERT, on the same connection, while it is still the last one.
        if (cursor.scrollable && m_nOpenType != snapshot) {
            cursor.Keep(StoredRow(fields, EditStatement(connection).LastRowid()));
            ++m_lRecordCount;
            // A set that was empty now has a row after its end: moves reach it.
            if (m_bEOF) {
                cursor.position = static_cast<long>(cursor.rows.size());
                m_bBOF = FALSE;
            }
        }
        // The set stays on the row it was on before AddNew; the added row does not become the
        // current one.
        Restore(fields, cursor.saved);
        if (!m_bEOF && !m_bBOF && !m_bDeleted)
            ShowRow();
        return TRUE;
    }

    tvodbc::CachedRow& row = cursor.Current();
    // The count has to be exactly 1. If the row has since gone from the table it is 0, and the
    // throw comes before the cached row is touched.
    if (RunPrepared(connection, cursor.edit, tvodbc::UpdateStatement(m_strTableName, names), writtenFields,
                    cells, &row.rowid) != 1)
        Fail("HY000", "No rows were affected by the update or delete operation.");
    // cells is packed while row.cells runs by field index. If only field 2 changed, written is {2}
    // and cells[0] goes to row.cells[2].
    for (std::size_t k = 0; k < written.size(); ++k)
        if (written[k] < row.cells.size())
            row.cells[written[k]] = cells[k];
    ShowRow();
    return TRUE;
}

void CRecordset::Delete() {
    RequireEditable(CanUpdate());
    RequireCurrentRow();
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    std::vector<const ExchangedField*> noFields;
    std::vector<Cell> noCells;
    EditStatement statement(m_pDatabase->m_hdbc);
    if (statement.Run(tvodbc::DeleteStatement(m_strTableName), noFields, noCells, &cursor.Current().rowid) !=
        1)
        Fail("HY000", "No rows were affected by the update or delete operation.");
    if (cursor.scrollable) {
        // The position is not moved. Deleting at position 2 of five rows brings the old row 3 to
        // index 2, and m_bDeleted below keeps it from being taken for the current row.
        cursor.rows.erase(cursor.rows.begin() + cursor.position);
        m_lRecordCount = std::max(m_lRecordCount - 1, 0L);
    }
    m_nEditMode = noMode;
    m_bDeleted = TRUE;
}

// Does nothing, without an error, when there is no cursor or no edit is pending.
void CRecordset::CancelUpdate() {
    if (m_cursor == nullptr || m_nEditMode == noMode)
        return;
    Restore(ExchangedFields(), m_cursor->saved);
    m_nEditMode = noMode;
    if (!m_bEOF && !m_bBOF && !m_bDeleted)
        ShowRow();
}

void CRecordset::SetFieldNull(void* field, BOOL null) {
    RequireOpen();
    tvodbc::RecordsetCursor& cursor = *m_cursor;
    std::vector<ExchangedField> fields = ExchangedFields();
    // There is no check of the edit mode here, so the arrays may still be shorter than the field
    // list. Resizing keeps the entries they already have.
    cursor.null.resize(fields.size(), false);
    cursor.dirty.resize(fields.size(), false);
    cursor.baseline.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A null pointer selects every field.
        if (field != nullptr && fields[i].value != field)
            continue;
        if (null)
            tvodbc::SetPseudoNull(fields[i]);
        // Measured from here, so that a value set after this counts as one.
        cursor.baseline[i] = tvodbc::TakeCell(fields[i]);
        cursor.null[i] = null != FALSE;
        // Marked in both directions: with null FALSE the field is no longer null and its present
        // value is written.
        cursor.dirty[i] = true;
    }
}

BOOL CRecordset::IsFieldNull(void* field) {
    RequireOpen();
    std::vector<ExchangedField> fields = ExchangedFields();
    std::size_t index = 0;
    if (!FindField(fields, field, index) || index >= m_cursor->null.size())
        Fail("07009", "Not a field of the record set");
    // A value set since AddNew or Edit is not null any more.
    const bool changed = m_nEditMode != noMode && index < m_cursor->baseline.size() &&
                         !tvodbc::SameValue(tvodbc::TakeCell(fields[index]), m_cursor->baseline[index]);
    return m_cursor->null[index] && !changed ? TRUE : FALSE;
}

// Sets the mark only. Clearing it does not hold back a member that differs from its baseline,
// since Update compares the values as well.
void CRecordset::SetFieldDirty(void* field, BOOL dirty) {
    RequireOpen();
    std::vector<ExchangedField> fields = ExchangedFields();
    m_cursor->dirty.resize(fields.size(), false);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (field == nullptr || fields[i].value == field)
            m_cursor->dirty[i] = dirty != FALSE;
}

BOOL CRecordset::IsFieldDirty(void* field) {
    RequireOpen();
    std::vector<ExchangedField> fields = ExchangedFields();
    std::size_t index = 0;
    if (!FindField(fields, field, index) || index >= m_cursor->dirty.size())
        Fail("07009", "Not a field of the record set");
    // Outside an edit the baseline may be left from an earlier one, so the mark alone decides.
    const bool changed = index < m_cursor->baseline.size() && m_nEditMode != noMode &&
                         !tvodbc::SameValue(tvodbc::TakeCell(fields[index]), m_cursor->baseline[index]);
    return m_cursor->dirty[index] || changed ? TRUE : FALSE;
}

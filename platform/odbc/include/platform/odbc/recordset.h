#pragma once
// CRecordset: the rows of a statement over a CDatabase, as the class
// library's record set. A derived class names its columns in
// DoFieldExchange (RFX_Text, RFX_Long ...) and its statement in
// GetDefaultSQL: a SELECT is run as written; anything else is a table
// ("[Themes]"), read as "SELECT <the exchanged names> FROM <table>" with
// m_strFilter after WHERE and m_strSort after ORDER BY.
//
// Dynasets and snapshots read the whole result when opened and move over it
// in memory; forward-only sets fetch row by row. A set over one table of a
// SQLite database can be edited: each row's rowid is read with it and
// AddNew, Edit and Delete issue INSERT, UPDATE and DELETE with the values
// bound as parameters. Failures throw CDBException.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/odbc/db_exception.h"
#include "platform/odbc/odbc_api.h"
#include "platform/odbc/odbc_database.h"

// Open's type argument asking for the record set's m_nDefaultType.
inline constexpr UINT AFX_DB_USE_DEFAULT_TYPE = 0xFFFFFFFF;

// A value of a variable type, as a bookmark is handed out: here a row's
// mark (DBVT_LONG) or nothing (DBVT_NULL).
inline constexpr DWORD DBVT_NULL = 0, DBVT_LONG = 4;
struct CDBVariant {
    DWORD m_dwType = DBVT_NULL;
    long m_lVal = 0;
    void Clear() { *this = CDBVariant(); }
};

// A result column as the driver describes it.
// Where a set stands: its current row from 0 (-1 before the first), and
// whether its row count is final, the last row having been reached.
struct CRecordsetStatus {
    long m_lCurrentRecord = -1;
    BOOL m_bRecordCountFinal = FALSE;
};

struct CODBCFieldInfo {
    std::string m_strName;
    SQLSMALLINT m_nSQLType = 0;
    SQLULEN m_nPrecision = 0;
    SQLSMALLINT m_nScale = 0;
    SQLSMALLINT m_nNullability = 0;
};

namespace tvodbc {
struct RecordsetCursor;
struct CachedRow;
enum class FieldKind { text, int32, int64, integer, real };
// One exchanged field: its column name or expression and the member it fills.
struct ExchangedField {
    std::string name;
    FieldKind kind;
    void* value;
    int maxLength;
};
}  // namespace tvodbc

// Handed to DoFieldExchange: the RFX calls list the fields in column order.
class CFieldExchange {
public:
    enum FieldType : UINT { outputColumn = 0, noFieldType = 0xFFFFFFFF };
    // Every exchanged field is an output column; kept for the callers' form.
    void SetFieldType(UINT fieldType) { m_nFieldType = fieldType; }

    void Add(tvodbc::ExchangedField field) { m_fields.push_back(std::move(field)); }
    const std::vector<tvodbc::ExchangedField>& Fields() const { return m_fields; }

private:
    UINT m_nFieldType = noFieldType;
    std::vector<tvodbc::ExchangedField> m_fields;
};

// Text of at most maxLength bytes (longer values are cut when read, never
// inside a UTF-8 character). RFX_Long and RFX_Int throw CDBException
// "22003" for a value beyond 32 bits.
void RFX_Text(CFieldExchange* pFX, const std::string& name, std::string& value, int maxLength = 255,
              int columnType = SQL_VARCHAR, short scale = 0);
void RFX_Long(CFieldExchange* pFX, const std::string& name, LONG& value);
void RFX_Long(CFieldExchange* pFX, const std::string& name, long& value);
void RFX_Int(CFieldExchange* pFX, const std::string& name, int& value);
void RFX_Double(CFieldExchange* pFX, const std::string& name, double& value);

class CRecordset {
public:
    enum OpenType : UINT { dynaset = 0, snapshot = 1, dynamic = 2, forwardOnly = 3 };
    enum OpenOptions : DWORD {
        none = 0,
        skipDeletedRecords = 0x0001,
        readOnly = 0x0004,
        appendOnly = 0x0008,
        noDirtyFieldCheck = 0x0100,
        executeDirect = 0x2000,
    };
    enum EditMode { noMode, edit, addnew };

    // Over the caller's open database; without one, Open connects with
    // GetDefaultConnect.
    explicit CRecordset(CDatabase* database = nullptr);
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // Runs sql, or GetDefaultSQL when it is empty, and makes the first row
    // current. Throws CDBException when the statement fails.
    virtual BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, const std::string& sql = std::string(),
                      DWORD options = none);
    virtual void Close();
    BOOL IsOpen() const;

    virtual std::string GetDefaultConnect() { return "ODBC;"; }
    virtual std::string GetDefaultSQL() { return std::string(); }
    virtual void DoFieldExchange(CFieldExchange*) {}
    // Called after the statement ran and before its columns are read: the
    // result's columns are known (GetODBCFieldCount, GetODBCFieldInfo), so a
    // set can make its fields from them.
    virtual void PreBindFields() {}

    // Runs the statement again: rebuilt when m_strFilter or m_strSort differ
    // from those of the last run, else the same text. The first row is current.
    virtual BOOL Requery();

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    // Relative moves by rows; fetchType SQL_FETCH_FIRST, SQL_FETCH_LAST,
    // SQL_FETCH_ABSOLUTE (rows from 1) as the class library's Move.
    virtual void Move(long rows, WORD fetchType = SQL_FETCH_RELATIVE);
    // Row from 0.
    void SetAbsolutePosition(long row);
    BOOL IsEOF() const { return m_bEOF; }
    BOOL IsBOF() const { return m_bBOF; }
    BOOL IsDeleted() const { return m_bDeleted; }
    // The number of rows reached so far (all of them after MoveLast), one
    // more for each row a dynaset added and one less for each row deleted.
    long GetRecordCount() const { return m_lRecordCount; }
    void GetStatus(CRecordsetStatus& status) const;

    void AddNew();
    void Edit();
    // Writes the changed fields of the new or edited row; FALSE when no field
    // changed (nothing is written).
    BOOL Update();
    void Delete();
    void CancelUpdate();
    EditMode GetEditMode() const { return m_nEditMode; }

    BOOL CanUpdate() const;
    BOOL CanAppend() const;
    BOOL CanScroll() const;
    BOOL CanRestart() const;
    // A set that scrolls marks its rows: a mark taken from the current row
    // brings that row back after any moves, while it is not deleted and
    // until the set is requeried. A forward-only set, a row that is not
    // there or a mark of none throw CDBException.
    BOOL CanBookmark() const;
    void GetBookmark(CDBVariant& mark);
    void SetBookmark(const CDBVariant& mark);

    // A field by its member's address; nullptr means every field.
    void SetFieldNull(void* field, BOOL null = TRUE);
    BOOL IsFieldNull(void* field);
    void SetFieldDirty(void* field, BOOL dirty = TRUE);
    BOOL IsFieldDirty(void* field);

    // The columns of the result, the record set's own key column not counted.
    short GetODBCFieldCount() const;
    void GetODBCFieldInfo(short index, CODBCFieldInfo& info) const;

    // The statement as last run; the table of a table set, as written.
    const std::string& GetSQL() const { return m_strSQL; }
    const std::string& GetTableName() const { return m_strTableName; }

    std::string m_strFilter;
    std::string m_strSort;
    UINT m_nFields = 0;
    UINT m_nDefaultType = snapshot;
    CDatabase* m_pDatabase;
    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;

protected:
    // Opens over a statement the caller runs on m_hstmt (a catalogue call
    // such as SQLColumns); the call is repeated while the driver answers
    // SQL_STILL_EXECUTING. FALSE when no statement could be allocated.
    using StatementCall = std::function<SQLRETURN(SQLHSTMT statement)>;
    BOOL OpenFromStatement(UINT openType, DWORD options, StatementCall call);

    // The filter and sort of the last run.
    std::string m_strRequeryFilter;
    std::string m_strRequerySort;
    // The current row from 0; -1 before the first.
    long m_lCurrentRecord = -1;

private:
    friend struct tvodbc::RecordsetCursor;
    std::vector<tvodbc::ExchangedField> ExchangedFields();
    BOOL Begin(UINT openType, DWORD options);
    void Run(bool rebuild);
    void ShowRow();
    void RequireOpen() const;
    void RequireCurrentRow() const;
    void RequireEditable(BOOL allowed) const;
    tvodbc::CachedRow StoredRow(const std::vector<tvodbc::ExchangedField>& fields, std::int64_t rowid);

    std::unique_ptr<tvodbc::RecordsetCursor> m_cursor;
    std::unique_ptr<CDatabase> m_ownDatabase;
    std::string m_strSQL;
    std::string m_strTableName;
    UINT m_nOpenType = snapshot;
    DWORD m_dwOptions = none;
    StatementCall m_statementCall;
    std::string m_strOpenSQL;
    EditMode m_nEditMode = noMode;
    BOOL m_bEOF = TRUE;
    BOOL m_bBOF = TRUE;
    BOOL m_bDeleted = FALSE;
    long m_lRecordCount = 0;
};

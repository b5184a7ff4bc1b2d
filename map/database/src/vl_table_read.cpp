// Reading rows: field i bound to result column i + 1 once per cursor; long
// texts, which no fixed buffer holds whole, are read after each fetch in
// parts.

#include <algorithm>
#include <cstring>
#include <string>

#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_field_binding.h"
#include "map/database/vl_table.h"
#include "vl_table_messages.h"

namespace {

// The position of the first field that cannot be bound, -1 when all are.
int BindFields(SQLHSTMT statement, UI_LIST& fields) {
    // ODBC counts columns from 1 and the list counts from 0, hence the column - 1 below: a failure
    // on column 3 is reported as position 2.
    SQLUSMALLINT column = 1;
    for (UI_ELEMENT* element = fields.First(); element != nullptr; element = element->Next(), ++column) {
        auto* field = static_cast<CVLField*>(element);
        if (!field->m_buffer) {
            field->MakeBuffer();
        }
        // The buffer is still needed, as ReadLongText puts the start of the text there. The
        // skipped column still advances the count, so later fields keep their numbers.
        if (field->m_type == SQL_LONGVARCHAR) {
            continue;
        }
        const FieldBinding binding = BindingOf(field->m_type);
        const SQLLEN bytes = binding.bytes > 0 ? binding.bytes : static_cast<SQLLEN>(field->BufferBytes());
        if (!Succeeded(SQLBindCol(statement, column, binding.cType, field->m_buffer.get(), bytes,
                                  &field->m_indicator))) {
            return column - 1;
        }
    }
    return -1;
}

// The whole value into the field's long value, its first size bytes into
// the buffer; the indicator says its length or NULL, as a bound column's.
SQLRETURN ReadLongText(SQLHSTMT statement, SQLUSMALLINT column, CVLField& field) {
    field.m_longValue.clear();
    char part[8192];
    SQLRETURN code;
    SQLLEN indicator = 0;
    for (;;) {
        // Each call goes on where the last one stopped. A text of 10000 bytes takes two: the first
        // gives 8191 bytes and a terminating zero with SQL_SUCCESS_WITH_INFO, the second the
        // remaining 1809 with SQL_SUCCESS.
        code = SQLGetData(statement, column, SQL_C_CHAR, part, sizeof part, &indicator);
        if (code == SQL_NO_DATA || !Succeeded(code) || indicator == SQL_NULL_DATA) {
            break;
        }
        // The indicator tells how much was left before this call, so it is the part's own length
        // only when everything fitted. Otherwise the driver's terminating zero marks the end.
        const bool whole = code == SQL_SUCCESS && indicator != SQL_NO_TOTAL;
        field.m_longValue.append(part, whole ? static_cast<std::size_t>(indicator) : std::strlen(part));
        if (whole) {
            break;
        }
    }
    field.m_indicator =
        indicator == SQL_NULL_DATA ? SQL_NULL_DATA : static_cast<SQLLEN>(field.m_longValue.size());
    // One byte is held back for the terminating zero, which the memset supplies. The subtraction
    // is unsigned, so BufferBytes must be at least 1.
    const std::size_t kept = std::min(field.m_longValue.size(), field.BufferBytes() - 1);
    std::memset(field.m_buffer.get(), 0, field.BufferBytes());
    std::memcpy(field.m_buffer.get(), field.m_longValue.data(), kept);
    // SQL_NO_DATA here means only that no part is left; passed on as it is, ReadRow would take it
    // for a failure.
    return code == SQL_NO_DATA ? SQL_SUCCESS : code;
}

// A text for the statement's one parameter, read when the statement runs.
bool BindParameter(SQLHSTMT statement, const std::string& text, SQLLEN& length) {
    // The driver reads the length through its address at execution, so the variable belongs to the
    // caller and must live until then.
    length = static_cast<SQLLEN>(text.size());
    // An empty text is declared with size 1, because a column size of 0 can be rejected as
    // invalid; length still says 0 bytes.
    const SQLULEN size = std::max<SQLULEN>(text.size(), 1);
    return Succeeded(SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                      size > 255 ? SQL_LONGVARCHAR : SQL_VARCHAR, size, 0,
                                      const_cast<char*>(text.data()), length, &length));
}

// Binds the parameter, executes, then binds the fields. Later fetches write straight into the
// fields' buffers and indicators, so these must stay in place while the cursor is open. A null
// result means that an error has already been shown; eachFieldNamed only selects its wording.
void* ExecuteAndBind(CVLDatabase& database, UI_LIST& fields, const std::string& sql, bool eachFieldNamed,
                     const std::string* parameter = nullptr) {
    TableStatement statement(database.Connection());
    SQLLEN length = 0;
    if (!statement.IsAllocated() || (parameter != nullptr && !BindParameter(statement.Handle(), *parameter, length)) ||
        !Succeeded(ExecDirect(statement.Handle(), sql))) {
        mapError(eachFieldNamed ? "Error while binding column in CVLTable::InitReadRow"
                                : "Error while binding columns in CVLTable::SQLInitReadRow");
        if (statement.IsAllocated()) {
            TableStatementError(&database, statement.Handle());
        }
        return nullptr;
    }
    // The text is the caller's: the cursor keeps no pointer to it.
    if (parameter != nullptr) {
        SQLFreeStmt(statement.Handle(), SQL_RESET_PARAMS);
    }
    const int failed = BindFields(statement.Handle(), fields);
    if (failed >= 0) {
        if (eachFieldNamed) {
            const auto* field = static_cast<CVLField*>(fields.Get(failed));
            const std::string text = "Error while binding column " + std::to_string(failed) + " " +
                                     field->m_name + " type " + std::to_string(field->m_type) +
                                     " in CVLTable::InitReadRow";
            mapError(text.c_str());
        } else {
            mapError("Error while binding columns in CVLTable::SQLInitReadRow");
        }
        TableStatementError(&database, statement.Handle());
        return nullptr;
    }
    // The caller now owns the handle and ends it with CloseRead. The error returns above leave it
    // with the local TableStatement.
    return statement.Release();
}

}  // namespace

// Binding goes by position, so columns must name the fields in the order of m_fields. Both texts
// enter the SQL as they stand: whereAndOrder brings its own keywords, or is empty for all rows.
void* CVLTable::InitReadRow(const char* whereAndOrder, const char* columns) {
    if (m_database == nullptr) {
        return nullptr;
    }
    const std::string sql =
        std::string("SELECT ") + columns + " FROM " + mapQuotedName(m_name) + " " + whereAndOrder;
    return ExecuteAndBind(*m_database, *m_fields, sql, true);
}

void* CVLTable::SQLInitReadRow() {
    if (m_database == nullptr) {
        return nullptr;
    }
    return ExecuteAndBind(*m_database, *m_fields, m_statement, false);
}

void* CVLTable::SQLInitReadRow(const std::string& parameter) {
    if (m_database == nullptr) {
        return nullptr;
    }
    return ExecuteAndBind(*m_database, *m_fields, m_statement, false, &parameter);
}

// Gives SQL_NO_DATA after the last row, -1 on a failure, and otherwise the code of the fetch. The
// cursor must come from this table's InitReadRow or SQLInitReadRow, since the fetch fills the
// buffers bound there.
std::int16_t CVLTable::ReadRow(void* cursor) {
    auto* statement = static_cast<SQLHSTMT>(cursor);
    const SQLRETURN fetched = SQLFetch(statement);
    if (fetched == SQL_NO_DATA) {
        return SQL_NO_DATA;
    }
    if (!Succeeded(fetched)) {
        return -1;
    }
    // The fetch has already filled the bound columns. What remains is to read the long texts, in
    // ascending column order as drivers may require of SQLGetData, and to blank the NULLs.
    SQLUSMALLINT column = 1;
    for (UI_ELEMENT* element = m_fields->First(); element != nullptr; element = element->Next(), ++column) {
        auto* field = static_cast<CVLField*>(element);
        if (field->m_type == SQL_LONGVARCHAR) {
            if (!Succeeded(ReadLongText(statement, column, *field))) {
                return -1;
            }
        } else if (field->m_indicator == SQL_NULL_DATA) {
            // The driver leaves the buffer of a NULL as it was: the previous
            // row's value would read as this row's.
            std::memset(field->m_buffer.get(), 0, field->BufferBytes());
        }
    }
    return fetched;
}

// The raw handle is wrapped again only to be freed; the cursor must not be used afterwards.
std::int16_t CVLTable::CloseRead(void* cursor) {
    return TableStatement(cursor).Free();
}

std::int16_t CVLTable::MySQLExecDirect(void* cursor, const char* sql) {
    return ExecDirect(static_cast<SQLHSTMT>(cursor), sql);
}

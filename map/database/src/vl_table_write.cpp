// Writing rows: an INSERT of every field prepared once, its parameters bound
// to the field buffers, executed once per row. Long texts are sent at
// execution time, in parts, instead of through the bound buffer.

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

// The most bytes one SQLPutData call is given. A text of 70000 bytes goes out as 32768, 32768 and
// 4464.
constexpr SQLLEN kLongTextPart = 32768;

// Names and markers are built in the order of the field list, the same order in which InitWriteRow
// numbers its parameters, so both loops must change together. Two fields ID and NAME give two
// names and the markers "?,?".
std::string InsertStatement(const CVLTable& table) {
    std::string columns;
    std::string markers;
    for (UI_ELEMENT* element = table.m_fields->First(); element != nullptr; element = element->Next()) {
        // A copy, so the check works on this string and not on the field's own name.
        std::string name = static_cast<CVLField*>(element)->m_name;
        mapCheckFieldName(name);
        columns += (columns.empty() ? "" : ",") + name;
        markers += markers.empty() ? "?" : ",?";
    }
    return "INSERT INTO " + mapQuotedName(table.m_name) + " (" + columns + ") VALUES (" + markers + ")";
}

// A long-text field is bound with itself as the token the driver hands
// back when it asks for the field's data.
bool BindParameter(SQLHSTMT statement, SQLUSMALLINT position, CVLField& field) {
    if (field.m_type == SQL_LONGVARCHAR) {
        return Succeeded(SQLBindParameter(statement, position, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_LONGVARCHAR,
                                          field.m_size, 0, &field, 0, &field.m_indicator));
    }
    const FieldBinding binding = BindingOf(field.m_type);
    // Types with a fixed byte count are bound at that size; the rest fall through and are bound as
    // character text.
    if (binding.bytes > 0) {
        return Succeeded(SQLBindParameter(statement, position, SQL_PARAM_INPUT, binding.cType, field.m_type,
                                          0, 0, field.m_buffer.get(), binding.bytes, &field.m_indicator));
    }
    // The column size is kept at 1 or more, since a driver may reject a character parameter of
    // size 0.
    return Succeeded(SQLBindParameter(statement, position, SQL_PARAM_INPUT, SQL_C_CHAR, field.m_type,
                                      std::max(field.m_size, 1), 0, field.m_buffer.get(),
                                      static_cast<SQLLEN>(field.BufferBytes()), &field.m_indicator));
}

// The separate long text wins over the buffer when it is set. Either one must end in a zero byte,
// because its length is taken with strlen.
const char* LongTextOf(const CVLField& field) {
    return field.m_longText != nullptr ? field.m_longText
                                       : reinterpret_cast<const char*>(field.m_buffer.get());
}

// Every column takes its buffer's value, whatever a read left in the
// indicator.
SQLLEN WriteIndicator(const CVLField& field) {
    if (field.m_type == SQL_LONGVARCHAR) {
        // The macro packs the length into a negative number, so a text of 5 bytes gives -105,
        // which tells the driver to ask for the data during execution.
        return SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(std::strlen(LongTextOf(field))));
    }
    const FieldBinding binding = BindingOf(field.m_type);
    return binding.bytes > 0 ? binding.bytes : SQL_NTS;
}

SQLRETURN PutLongText(SQLHSTMT statement, const char* text) {
    SQLLEN left = static_cast<SQLLEN>(std::strlen(text));
    SQLRETURN code = SQL_SUCCESS;
    // The body runs at least once, so an empty text still sends one part of length 0 and the
    // driver gets a value for the parameter.
    do {
        const SQLLEN part = std::min(left, kLongTextPart);
        code = SQLPutData(statement, const_cast<char*>(text), part);
        text += part;
        left -= part;
    } while (Succeeded(code) && left > 0);
    return code;
}

}  // namespace

// Returns the prepared statement for WriteRow, or nullptr on failure. The caller owns it and ends
// it with CloseWriteRow. The driver keeps the addresses of the fields, buffers and indicators, so
// these must stay in place until then.
void* CVLTable::InitWriteRow() {
    if (m_database == nullptr) {
        return nullptr;
    }
    TableStatement statement(m_database->Connection());
    bool prepared = statement.IsAllocated();
    if (prepared) {
        const std::string insert = InsertStatement(*this);
        prepared = Succeeded(SQLPrepare(
            statement.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(insert.c_str())), SQL_NTS));
    }
    SQLUSMALLINT position = 1;
    for (UI_ELEMENT* element = m_fields->First(); prepared && element != nullptr; element = element->Next()) {
        auto* field = static_cast<CVLField*>(element);
        // The buffer has to exist before the bind, which records its address.
        if (!field->m_buffer) {
            field->MakeBuffer();
        }
        prepared = BindParameter(statement.Handle(), position++, *field);
    }
    if (!prepared) {
        mapError("Error while allocating & preparing statement for CVLTable::WriteRow()");
        if (statement.IsAllocated()) {
            TableStatementError(m_database, statement.Handle());
        }
        return nullptr;
    }
    // Gives up ownership, so the handle outlives this local object.
    return statement.Release();
}

std::int16_t CVLTable::WriteRow(void* cursor) {
    auto* statement = static_cast<SQLHSTMT>(cursor);
    // Set again for each row, before SQLExecute reads them, since the length of a long text can
    // differ from row to row.
    for (UI_ELEMENT* element = m_fields->First(); element != nullptr; element = element->Next()) {
        auto* field = static_cast<CVLField*>(element);
        field->m_indicator = WriteIndicator(*field);
    }
    SQLRETURN code = SQLExecute(statement);
    // SQLParamData names the next field that wants data, and after the last one returns the result
    // of the whole execution. With two long texts it is called three times.
    while (code == SQL_NEED_DATA) {
        SQLPOINTER token = nullptr;
        code = SQLParamData(statement, &token);
        if (code == SQL_NEED_DATA) {
            const SQLRETURN put = PutLongText(statement, LongTextOf(*static_cast<CVLField*>(token)));
            if (!Succeeded(put)) {
                code = put;
                break;
            }
        }
    }
    if (!Succeeded(code)) {
        // The error is reported before the cancel, because a later call on the same handle
        // discards its diagnostics.
        TableStatementError(m_database, statement);
        // Ends a row left waiting for its long texts, so the cursor writes
        // the next one.
        SQLCancel(statement);
        return -1;
    }
    return code;
}

// Takes the handle back from the caller and frees it, so the cursor must not be used afterwards.
std::int16_t CVLTable::CloseWriteRow(void* cursor) {
    const SQLRETURN code = TableStatement(cursor).Free();
    if (!Succeeded(code)) {
        mapError("Error whilst deallocating statement for CVLTable::WriteRow()");
        return 0;
    }
    return code;
}

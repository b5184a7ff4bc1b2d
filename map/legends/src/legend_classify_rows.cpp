/*
 * Reads a two-column result, an ID and a value, in ODBC blocks into column arrays the object owns.
 * The constructor agrees a block size with the driver, sizes the arrays by it, then executes and
 * binds. FetchBlock refills the same arrays each time, and HasRow and Text read them by row index.
 * A step that fails leaves the object not ready, and FetchBlock then reports no rows.
 */
#include "legend_classify_rows.h"

#include <cstring>

namespace {

// Rows per fetch: large enough that the driver's per-call work is spread
// thin, small enough that a block of texts stays within half a megabyte.
constexpr SQLULEN kBlockRows = 2048;
constexpr std::size_t kTextBytes = 255;  // 254 characters and the terminator

bool RowIsFetched(SQLUSMALLINT status) {
    return status == SQL_ROW_SUCCESS || status == SQL_ROW_SUCCESS_WITH_INFO;
}

bool SetBlockRows(SQLHSTMT statement, SQLULEN rows) {
    return Succeeded(
        SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows), 0));
}

// The rows per fetch the driver takes: a block, or what it offers instead
// (one row where it offers none); 0 when it takes not even one.
std::size_t AgreedBlockRows(SQLHSTMT statement) {
    SQLULEN rows = 0;
    // A driver may accept the call and still put a size of its own in place, so the size is read
    // back: one that settles on 100 gets arrays of 100 rows.
    if (SetBlockRows(statement, kBlockRows) &&
        Succeeded(SQLGetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, &rows, 0, nullptr)) && rows >= 1 &&
        rows <= kBlockRows) {
        return static_cast<std::size_t>(rows);
    }
    return SetBlockRows(statement, 1) ? 1 : 0;
}

}  // namespace

ObjectValueRows::ObjectValueRows(const CDatabase& connection, const std::string& sql, bool numeric)
    : m_statement(connection) {
    if (!m_statement.IsAllocated()) {
        return;
    }
    const SQLHSTMT statement = m_statement.Handle();
    m_blockRows = AgreedBlockRows(statement);
    m_status = std::make_unique<SQLUSMALLINT[]>(m_blockRows);
    // The driver keeps these addresses and writes through them at each fetch, so the status array
    // and m_fetched have to outlive the fetching.
    m_ready = m_blockRows > 0 &&
              Succeeded(SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, m_status.get(), 0)) &&
              Succeeded(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0)) &&
              Succeeded(ExecDirect(statement, sql)) && Bind(numeric);
}

ObjectValueRows::~ObjectValueRows() = default;

bool ObjectValueRows::Bind(bool numeric) {
    const SQLHSTMT statement = m_statement.Handle();
    m_ids = std::make_unique<SQLINTEGER[]>(m_blockRows);
    m_idIndicators = std::make_unique<SQLLEN[]>(m_blockRows);
    m_valueIndicators = std::make_unique<SQLLEN[]>(m_blockRows);
    if (!Succeeded(SQLBindCol(statement, 1, SQL_C_SLONG, m_ids.get(), 0, m_idIndicators.get()))) {
        return false;
    }
    if (numeric) {
        m_numbers = std::make_unique<double[]>(m_blockRows);
        return Succeeded(SQLBindCol(statement, 2, SQL_C_DOUBLE, m_numbers.get(), 0, m_valueIndicators.get()));
    }
    m_texts = std::make_unique<char[]>(m_blockRows * kTextBytes);
    // The buffer length is also the stride from row to row: the text of row 2 starts at byte 510.
    return Succeeded(SQLBindCol(statement, 2, SQL_C_CHAR, m_texts.get(), static_cast<SQLLEN>(kTextBytes),
                                m_valueIndicators.get()));
}

std::size_t ObjectValueRows::FetchBlock() {
    m_fetched = 0;
    if (!m_ready || !Succeeded(SQLFetch(m_statement.Handle()))) {
        return 0;
    }
    return static_cast<std::size_t>(m_fetched);
}

bool ObjectValueRows::HasRow(std::size_t row) const {
    // A block can succeed with single rows in error; their buffers mean nothing, so the status is
    // tested before the indicators.
    return RowIsFetched(m_status[row]) && m_idIndicators[row] != SQL_NULL_DATA &&
           m_valueIndicators[row] != SQL_NULL_DATA;
}

std::string_view ObjectValueRows::Text(std::size_t row) const {
    // Needs the text binding, as a numeric one leaves m_texts null. The view points into the row's
    // slot; a text of blanks alone gives an empty view.
    const char* text = m_texts.get() + row * kTextBytes;
    std::string_view value(text, strnlen(text, kTextBytes - 1));
    const std::size_t end = value.find_last_not_of(' ');
    return value.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

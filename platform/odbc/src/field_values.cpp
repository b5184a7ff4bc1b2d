/*
 * Moves values between ODBC, cells and the members of a record set. ReadCell fetches a column into
 * a Cell and StoreCell puts that into the member; on the way back TakeCell copies the member and
 * BindCell hands the cell to a statement as a parameter. The field's kind decides which part of
 * the cell is used, while the other parts keep their defaults. A failed read surfaces as
 * CDBException, whereas BindCell returns its code to the caller.
 */
#include "field_values.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "odbc_environment.h"
#include "platform/win/utf8_cut.h"

namespace tvodbc {

namespace {

// Markers for numeric members without a value yet. They differ from 0, so a member later set to 0
// can be told from an untouched one.
constexpr LONG kLongPseudoNull = 0x4a4d4120;
constexpr int kIntPseudoNull = 0x7EE4;
constexpr double kDoublePseudoNull = -9.123e19;

void Check(SQLRETURN code, SQLHSTMT statement) {
    if (!Succeeded(code))
        throw CDBException::FromHandle(code, SQL_HANDLE_STMT, statement);
}

// A 32-bit field's value; one beyond its range fails as the driver's own
// conversion would, rather than wrapping to another number.
void RequireFits(std::int64_t value, std::int64_t low, std::int64_t high) {
    // The bounds themselves are allowed: for a 32-bit int 2147483647 passes and 2147483648 throws.
    if (value < low || value > high)
        throw CDBException(SQL_ERROR, "22003", "Numeric value out of range");
}

// Text in pieces, so values longer than any buffer arrive whole up to limit.
Cell ReadText(SQLHSTMT statement, SQLUSMALLINT column, std::size_t limit) {
    // Starts as null, so returning early on SQL_NULL_DATA needs no further marking.
    Cell cell;
    // One piece holds a value of the field's length; longer ones take several.
    const std::size_t size = std::min<std::size_t>(limit, 65535) + 1;
    // On the heap, as a piece can take up to 65536 bytes including the closing zero.
    const std::unique_ptr<char[]> piece(new char[size]);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN code =
            SQLGetData(statement, column, SQL_C_CHAR, piece.get(), static_cast<SQLLEN>(size), &indicator);
        if (code == SQL_NO_DATA)
            break;
        Check(code, statement);
        if (indicator == SQL_NULL_DATA)
            return cell;
        cell.null = false;
        const std::size_t room = size - 1;
        // The indicator is the length still to come before this call, not what fitted. For a field
        // of 255 and a value of 300 bytes it says 300, but the buffer holds 255 plus the zero;
        // SQL_NO_TOTAL likewise means a full buffer.
        const std::size_t got = indicator == SQL_NO_TOTAL || static_cast<std::size_t>(indicator) > room
                                    ? room
                                    : static_cast<std::size_t>(indicator);
        cell.text.append(piece.get(), got);
        // SQL_SUCCESS means the rest of the value fitted. With a limit of 100000, a value of 70000
        // bytes comes as 65535 bytes with a truncation warning, then 4465 with SQL_SUCCESS.
        if (code == SQL_SUCCESS)
            break;
        // Enough has been read, so the remainder stays unfetched; the cut keeps the end from
        // splitting a UTF-8 character.
        if (cell.text.size() >= limit) {
            winUtf8Cut(cell.text, limit);
            break;
        }
    }
    return cell;
}

template <typename Value>
bool ReadNumber(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, Value& value) {
    SQLLEN indicator = 0;
    // Checked before the indicator is looked at, since a failed call need not have set it.
    Check(SQLGetData(statement, column, cType, &value, sizeof value, &indicator), statement);
    return indicator != SQL_NULL_DATA;
}

}  // namespace

Cell ReadCell(SQLHSTMT statement, SQLUSMALLINT column, const ExchangedField& field) {
    Cell cell;
    switch (field.kind) {
        case FieldKind::text:
            // A negative maxLength becomes 0 before the cast, which would otherwise turn it into a
            // huge limit.
            return ReadText(statement, column, static_cast<std::size_t>(std::max(field.maxLength, 0)));
        case FieldKind::real:
            cell.null = !ReadNumber(statement, column, SQL_C_DOUBLE, cell.real);
            break;
        default:
            // The integer kinds are all fetched as 64 bits and narrowed only after the range
            // checks below, so 3000000000 in an int field throws "22003".
            cell.null = !ReadNumber(statement, column, SQL_C_SBIGINT, cell.integer);
            if (!cell.null && field.kind == FieldKind::int32)
                RequireFits(cell.integer, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max());
            if (!cell.null && field.kind == FieldKind::integer)
                RequireFits(cell.integer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            break;
    }
    // Gives nulls one fixed content: SameValue then finds two of them equal, and StoreCell can
    // write the number without testing for null.
    if (cell.null) {
        cell.integer = 0;
        cell.real = 0;
    }
    return cell;
}

std::int64_t ReadInteger(SQLHSTMT statement, SQLUSMALLINT column) {
    // A null column leaves this 0 as the result, because the null flag from ReadNumber is not
    // passed on.
    std::int64_t value = 0;
    ReadNumber(statement, column, SQL_C_SBIGINT, value);
    return value;
}

Cell TakeCell(const ExchangedField& field) {
    Cell cell;
    // A member cannot express null itself, so the cell counts as a value, even for empty text or a
    // pseudo null marker.
    cell.null = false;
    switch (field.kind) {
        case FieldKind::text:
            cell.text = *static_cast<std::string*>(field.value);
            break;
        case FieldKind::int32:
            cell.integer = *static_cast<LONG*>(field.value);
            break;
        case FieldKind::int64:
            cell.integer = *static_cast<long*>(field.value);
            break;
        case FieldKind::integer:
            cell.integer = *static_cast<int*>(field.value);
            break;
        case FieldKind::real:
            cell.real = *static_cast<double*>(field.value);
            break;
    }
    return cell;
}

void StoreCell(const ExchangedField& field, const Cell& cell) {
    switch (field.kind) {
        case FieldKind::text:
            *static_cast<std::string*>(field.value) = cell.null ? std::string() : cell.text;
            break;
        // The narrowing casts here and for integer lose nothing for cells from ReadCell, which has
        // checked their range.
        case FieldKind::int32:
            *static_cast<LONG*>(field.value) = static_cast<LONG>(cell.integer);
            break;
        case FieldKind::int64:
            *static_cast<long*>(field.value) = static_cast<long>(cell.integer);
            break;
        case FieldKind::integer:
            *static_cast<int*>(field.value) = static_cast<int>(cell.integer);
            break;
        case FieldKind::real:
            *static_cast<double*>(field.value) = cell.real;
            break;
    }
}

// Compares the parts of all kinds, which works because unused parts hold equal defaults. Two NaN
// values count as the same although == says otherwise; without that, an untouched NaN would look
// changed.
bool SameValue(const Cell& a, const Cell& b) {
    return a.null == b.null && a.text == b.text && a.integer == b.integer &&
           (a.real == b.real || (a.real != a.real && b.real != b.real));
}

void SetPseudoNull(const ExchangedField& field) {
    switch (field.kind) {
        case FieldKind::text:
            static_cast<std::string*>(field.value)->clear();
            break;
        case FieldKind::int32:
            *static_cast<LONG*>(field.value) = kLongPseudoNull;
            break;
        case FieldKind::int64:
            *static_cast<long*>(field.value) = kLongPseudoNull;
            break;
        case FieldKind::integer:
            *static_cast<int*>(field.value) = kIntPseudoNull;
            break;
        case FieldKind::real:
            *static_cast<double*>(field.value) = kDoublePseudoNull;
            break;
    }
}

// SQLBindParameter keeps the addresses and the driver reads them at execution, so neither the cell
// nor its text may change or move in between.
SQLRETURN BindCell(SQLHSTMT statement, SQLUSMALLINT number, const ExchangedField& field, Cell& cell,
                   SQLLEN& indicator) {
    if (field.kind == FieldKind::text) {
        indicator = cell.null ? SQL_NULL_DATA : static_cast<SQLLEN>(cell.text.size());
        // The declared column size is at least 1 even for empty text, while the indicator still
        // gives the true length 0. A text of 300 bytes is declared as SQL_LONGVARCHAR, one of 255
        // as SQL_VARCHAR.
        const SQLULEN size = std::max<SQLULEN>(cell.text.size(), 1);
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_CHAR,
                                size > 255 ? SQL_LONGVARCHAR : SQL_VARCHAR, size, 0, cell.text.data(),
                                static_cast<SQLLEN>(cell.text.size()), &indicator);
    }
    // For the numeric C types the indicator only tells null from not null; their size follows from
    // the type.
    indicator = cell.null ? SQL_NULL_DATA : 0;
    if (field.kind == FieldKind::real)
        return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
                                &cell.real, 0, &indicator);
    return SQLBindParameter(statement, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0,
                            &cell.integer, 0, &indicator);
}

}  // namespace tvodbc

// A field's current buffer value as text or as a number.

#include "platform/odbc/odbc_api.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "map/database/vl_field.h"
#include "map/database/vl_table.h"

namespace {

// The first snprintf only measures. The second also writes a terminating zero, which falls on the
// string's own, hence size() + 1.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// Trailing zeros go; a bare decimal point keeps one (12 gives 12.0).
std::string TrimmedDecimal(std::string text) {
    // Without a point the zeros belong to the number itself: "100" would shrink to "1".
    if (text.find('.') == std::string::npos) {
        return text;
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text += '0';
    }
    return text;
}

// The buffer is raw bytes, so the value is copied out instead of being read through a cast
// pointer. Value must match the C type BindingOf gives for the field's type, or the bytes are
// misread.
template <typename Value>
Value BufferValue(const CVLField& field) {
    Value value{};
    std::memcpy(&value, field.m_buffer.get(), sizeof value);
    return value;
}

std::string DateText(int year, int month, int day) {
    return Formatted("%04d/%02d/%02d", year, month, day);
}

// A long text comes whole from m_longValue, since its buffer holds only the beginning; the buffer
// serves when m_longValue is empty. Trailing blanks are dropped either way.
std::string TextOf(const CVLField& field) {
    std::string text = field.m_type == SQL_LONGVARCHAR && !field.m_longValue.empty()
                           ? field.m_longValue
                           : std::string(reinterpret_cast<const char*>(field.m_buffer.get()));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

// The indicator is not consulted, so a NULL reads as the zeroed buffer ReadRow leaves: "0" for an
// integer, "0000/00/00" for a date, an empty text for a character field. An unknown position or a
// missing buffer gives an empty text.
std::string CVLTable::GetFieldAsString(int position) {
    const CVLField* field = GetField(position);
    if (field == nullptr || !field->m_buffer) {
        return {};
    }
    switch (field->m_type) {
        case SQL_INTEGER:
            return std::to_string(BufferValue<SQLINTEGER>(*field));
        case SQL_BIGINT:
            return std::to_string(BufferValue<std::int64_t>(*field));
        case SQL_SMALLINT:
            return std::to_string(BufferValue<SQLSMALLINT>(*field));
        case SQL_FLOAT:
        case SQL_DOUBLE:
            // The format keeps six decimals, so 2.5 passes through "2.500000" to "2.5", while
            // 0.0000004 ends as "0.0".
            return TrimmedDecimal(Formatted("%lf", BufferValue<double>(*field)));
        case SQL_REAL:
            return TrimmedDecimal(Formatted("%f", static_cast<double>(BufferValue<float>(*field))));
        case SQL_DATE: {
            const auto date = BufferValue<SQL_DATE_STRUCT>(*field);
            return DateText(date.year, date.month, date.day);
        }
        case SQL_TIME: {
            const auto time = BufferValue<SQL_TIME_STRUCT>(*field);
            return Formatted("%02d:%02d:%02d", time.hour, time.minute, time.second);
        }
        case SQL_TIMESTAMP: {
            const auto stamp = BufferValue<SQL_TIMESTAMP_STRUCT>(*field);
            const std::string date = DateText(stamp.year, stamp.month, stamp.day);
            // A stamp at exactly midnight shows as a date alone, so a caller may get either of two
            // forms from one column. Fractions of a second are not shown.
            if (stamp.hour == 0 && stamp.minute == 0 && stamp.second == 0) {
                return date;
            }
            return date + Formatted(" %02d:%02d:%02d", stamp.hour, stamp.minute, stamp.second);
        }
        case SQL_BIT:
        case SQL_TINYINT:
            return std::to_string(BufferValue<unsigned char>(*field));
        default:
            return TextOf(*field);
    }
}

// The result 0 has several meanings: a stored zero, a NULL blanked by ReadRow, an unknown
// position, a missing buffer, or a type without a numeric reading, such as a date or a long text.
double CVLTable::GetFieldAsNumber(int position) const {
    const CVLField* field = GetField(position);
    if (field == nullptr || !field->m_buffer) {
        return 0;
    }
    switch (field->m_type) {
        case SQL_INTEGER:
            return BufferValue<SQLINTEGER>(*field);
        case SQL_BIGINT:
            return static_cast<double>(BufferValue<std::int64_t>(*field));
        case SQL_SMALLINT:
            return BufferValue<SQLSMALLINT>(*field);
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return BufferValue<double>(*field);
        case SQL_REAL:
            return BufferValue<float>(*field);
        case SQL_BIT:
        case SQL_TINYINT:
            return BufferValue<unsigned char>(*field);
        // Decimals are bound as characters, so they are parsed like any text: "12.50" gives 12.5,
        // and a text that does not start with a number gives 0. strtod follows the current
        // locale's decimal point.
        case SQL_NUMERIC:
        case SQL_DECIMAL:
        case SQL_CHAR:
        case SQL_VARCHAR:
            return std::strtod(reinterpret_cast<const char*>(field->m_buffer.get()), nullptr);
        default:
            return 0;
    }
}

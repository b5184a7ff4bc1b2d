#include "map/database/vl_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/utf8_text.h"
#include "map/database/vl_field_binding.h"
#include "platform/odbc/odbc_api.h"

namespace {

template <typename Value>
void PutBytes(unsigned char* buffer, std::size_t bytes, Value value) {
    if (buffer != nullptr && bytes >= sizeof value)
        std::memcpy(buffer, &value, sizeof value);
}

// A whole number as Integer's bits hold it: values up to the unsigned range
// (colours above 0x7FFFFFFF) keep their bits, so they read back the same;
// anything beyond, or not a number, is clamped rather than left to chance.
template <typename Integer>
Integer WholeBits(double value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    if (std::isnan(value))
        return 0;
    const double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double highest = static_cast<double>(std::numeric_limits<Unsigned>::max());
    const auto whole = static_cast<std::int64_t>(std::clamp(value, lowest, highest));
    return static_cast<Integer>(static_cast<Unsigned>(whole));
}

// A 64-bit whole number, clamped to its range (the largest double below
// 2^63 is the top).
std::int64_t WholeNumber(double value) {
    if (std::isnan(value))
        return 0;
    const double lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    return static_cast<std::int64_t>(std::clamp(value, lowest, std::nextafter(-lowest, 0.0)));
}

}  // namespace

CVLField::CVLField() = default;

CVLField::~CVLField() = default;

// A copy is on no list, whatever the original's links are.
CVLField::CVLField(const CVLField& other) : UI_ELEMENT() {
    CopyIntoThis(other);
}

CVLField& CVLField::operator=(const CVLField& other) {
    if (this != &other) {
        CopyIntoThis(other);
    }
    return *this;
}

void CVLField::CopyIntoThis(const CVLField& other) {
    m_name = other.m_name;
    m_type = other.m_type;
    m_size = other.m_size;
    m_precision = other.m_precision;
    m_scale = other.m_scale;
    m_maximum = other.m_maximum;
    m_minimum = other.m_minimum;
    m_indicator = other.m_indicator;
    m_longText = nullptr;
    m_longValue = other.m_longValue;
    m_uniqueValues = other.m_uniqueValues;
    m_uniqueNumbers = other.m_uniqueNumbers;
    m_uniqueCount = other.m_uniqueCount;
    m_bufferBytes = other.m_bufferBytes;
    m_buffer.reset();
    if (other.m_buffer) {
        m_buffer = std::make_unique<unsigned char[]>(m_bufferBytes);
        std::memcpy(m_buffer.get(), other.m_buffer.get(), m_bufferBytes);
    }
}

void CVLField::MakeBuffer() {
    const FieldBinding binding = BindingOf(m_type);
    // Every code bound as text keeps a terminating zero after its size. A
    // character column's size counts characters, each up to four bytes of
    // UTF-8; a long text's buffer holds only its first bytes.
    const std::size_t terminator = binding.bytes == 0 ? 1 : 0;
    const bool characters =
        m_type == SQL_CHAR || m_type == SQL_VARCHAR || m_type == SQL_WCHAR || m_type == SQL_WVARCHAR;
    const std::size_t characterBytes = characters ? 4 : 1;
    m_bufferBytes =
        std::max<std::size_t>(static_cast<std::size_t>(std::max(m_size, 0)) * characterBytes, binding.bytes) +
        terminator;
    m_buffer = std::make_unique<unsigned char[]>(m_bufferBytes);
}

void CVLField::SetNumber(double value) {
    switch (m_type) {
        case SQL_INTEGER:
            return PutBytes(m_buffer.get(), m_bufferBytes, WholeBits<std::int32_t>(value));
        case SQL_BIGINT:
            return PutBytes(m_buffer.get(), m_bufferBytes, WholeNumber(value));
        case SQL_SMALLINT:
            return PutBytes(m_buffer.get(), m_bufferBytes, WholeBits<std::int16_t>(value));
        case SQL_TINYINT:
            return PutBytes(m_buffer.get(), m_bufferBytes, WholeBits<std::uint8_t>(value));
        case SQL_BIT:
            return PutBytes(m_buffer.get(), m_bufferBytes, static_cast<std::uint8_t>(value != 0 ? 1 : 0));
        case SQL_REAL:
            return PutBytes(m_buffer.get(), m_bufferBytes, static_cast<float>(value));
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return PutBytes(m_buffer.get(), m_bufferBytes, value);
        default: {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", value);
            return SetText(text);
        }
    }
}

void CVLField::SetText(const std::string& text) {
    if (!m_buffer || m_bufferBytes == 0)
        return;
    // At most the column's characters, cut between two of them.
    const std::string kept = coreUtf8Within(coreUtf8Prefix(text, std::max(m_size, 0)), m_bufferBytes - 1);
    std::memcpy(m_buffer.get(), kept.data(), kept.size());
    m_buffer[kept.size()] = '\0';
}

#include "map/database/vl_field.h"

#include <algorithm>
#include <cstring>

#include "vl_field_binding.h"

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
    // Every code bound as text keeps a terminating zero after its size.
    const std::size_t terminator = binding.bytes == 0 ? 1 : 0;
    m_bufferBytes = std::max<std::size_t>(std::max(m_size, 0), binding.bytes) + terminator;
    m_buffer = std::make_unique<unsigned char[]>(m_bufferBytes);
}

/*
 * Keeps the default text settings as one raw record, read and written at fixed offsets through
 * m_bytes. Init clears the record before it fills in the header and the starting values. Copy
 * construction puts the bytes into the object's own storage, while assignment writes through
 * m_bytes to wherever that points.
 */
#include "cad/store/text_default.h"

#include <cstring>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"

tTextDefault::tTextDefault() {
    Init();
}

tTextDefault::tTextDefault(const tTextDefault& other) {
    std::memcpy(m_own.data(), other.m_bytes, m_own.size());
}

tTextDefault& tTextDefault::operator=(const tTextDefault& other) {
    // Two objects over the same bytes need no copy, and memmove also covers ranges that overlap in
    // part.
    if (m_bytes != other.m_bytes)
        std::memmove(m_bytes, other.m_bytes, m_own.size());
    return *this;
}

void tTextDefault::Init() {
    using L = TextDefaultLayout;
    std::memset(m_bytes, 0, kTextDefaultLength);
    cadPut(m_bytes, RecordHeaderLayout::kLength, kTextDefaultLength);
    cadPut<std::int16_t>(m_bytes, RecordHeaderLayout::kType, kRecTextDefault);
    cadPut(m_bytes, L::kPen, cadCurrentPens.text);
    m_bytes[L::kLorg] = 1;
    cadPut(m_bytes, L::kHeight, 30.0f);
    cadPut(m_bytes, L::kSpacing, 1.0f);
    cadPutTextField(m_bytes, L::kFont, 32, "Times New Roman");
    SetStyleBit6(1);
    m_bytes[L::kPitch] = 16;
}

int tTextDefault::StyleBits(int shift, unsigned mask) const {
    return static_cast<int>((cadGet<std::uint16_t>(m_bytes, TextDefaultLayout::kStyle) >> shift) & mask);
}

void tTextDefault::SetStyleBits(int shift, unsigned mask, int value) {
    const unsigned word = cadGet<std::uint16_t>(m_bytes, TextDefaultLayout::kStyle);
    // The value is cut to the mask so that it cannot spill into neighbouring bits: 3 with mask 1
    // and shift 6 sets only 0x40.
    const unsigned bits = (static_cast<unsigned>(value) & mask) << shift;
    cadPut(m_bytes, TextDefaultLayout::kStyle, static_cast<std::uint16_t>((word & ~(mask << shift)) | bits));
}

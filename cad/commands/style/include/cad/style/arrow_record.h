#pragma once
// The terminator kind byte of an arrow attribute block (the arrow defaults
// record, or the block an arrow element holds at 44): bit 0 blob, bit 1
// slash, neither an arrow head. Each accessor touches one bit only.

#include <cstdint>

#include "cad/base/cad_export.h"

class CAD_EXPORT tArrowRecord {
public:
    static constexpr std::int32_t kKind = 22;  // byte
    explicit tArrowRecord(std::uint8_t* block) : m_block(block) {}

    bool GetBit0() const { return (m_block[kKind] & 1u) != 0; }
    bool GetBit1() const { return (m_block[kKind] & 2u) != 0; }
    void SetBit0(bool on) { SetBit(1u, on); }
    void SetBit1(bool on) { SetBit(2u, on); }

private:
    void SetBit(unsigned mask, bool on) {
        m_block[kKind] = static_cast<std::uint8_t>(on ? m_block[kKind] | mask : m_block[kKind] & ~mask);
    }
    std::uint8_t* m_block;
};

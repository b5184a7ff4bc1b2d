#pragma once
// The 12-byte head of every record and its flags word.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"

struct RecordHeaderLayout {
    static constexpr std::int32_t kLength = 0;  // int32, bytes of the whole record
    static constexpr std::int32_t kType = 4;    // int16
    static constexpr std::int32_t kKey = 6;     // int32
    static constexpr std::int32_t kFlags = 10;  // int16
    static constexpr std::int32_t kSize = 12;
};
static_assert(RecordHeaderLayout::kFlags + 2 == RecordHeaderLayout::kSize);

// View over the head of a record in a stream.
class CAD_EXPORT tRecordHeader {
public:
    explicit tRecordHeader(std::uint8_t* record) : m_record(record) {}

    std::int32_t GetLength() const { return cadGet<std::int32_t>(m_record, RecordHeaderLayout::kLength); }
    void SetLength(std::int32_t length) { cadPut(m_record, RecordHeaderLayout::kLength, length); }
    std::int16_t GetType() const { return cadGet<std::int16_t>(m_record, RecordHeaderLayout::kType); }
    void SetType(std::int16_t type) { cadPut(m_record, RecordHeaderLayout::kType, type); }
    std::int32_t GetKey() const { return cadGet<std::int32_t>(m_record, RecordHeaderLayout::kKey); }
    void SetKey(std::int32_t key) { cadPut(m_record, RecordHeaderLayout::kKey, key); }
    std::uint16_t GetFlags() const { return cadGet<std::uint16_t>(m_record, RecordHeaderLayout::kFlags); }
    void SetFlags(std::uint16_t flags) { cadPut(m_record, RecordHeaderLayout::kFlags, flags); }
    std::uint8_t* Bytes() const { return m_record; }

private:
    std::uint8_t* m_record;
};

// The flags word at offset 10, and a field of it (mask, shifted) set to a value
// masked to the field's width, the other bits kept.
inline std::uint16_t cadFlagsWord(const std::uint8_t* record) {
    return cadGet<std::uint16_t>(record, RecordHeaderLayout::kFlags);
}
inline void cadSetFlagBits(std::uint8_t* record, int shift, int mask, int value) {
    const std::uint16_t word = cadFlagsWord(record);
    cadPut(record, RecordHeaderLayout::kFlags,
           static_cast<std::uint16_t>((word & ~(mask << shift)) | ((value & mask) << shift)));
}

// View over the flags word at offset 10 of a record. Each setter changes only
// its own bits, its value masked to the field's width. Bits: 0-2 selection
// mark (1 the ordinary selection; searches of the selection take 1 only),
// 3 group, 4 symbol insert, 5 holds deleted records, 6 check mark of
// duplicate removal and block making, 7 pick exclusion (the nearest-element
// searches pass the element over), 8 visible in the current view, 9 drawn
// with clipping, 10 file block. Bits 11-15 are not assigned here.
class CAD_EXPORT tRecordFlags {
public:
    explicit tRecordFlags(std::uint8_t* record) : m_record(record) {}

    // The whole word to 0 (every prototype's word when the drawing state is made).
    void Clear() { cadPut(m_record, RecordHeaderLayout::kFlags, std::uint16_t{0}); }
    int GetSelection() const { return Word() & 7; }
    void SetSelection(int mark) { SetBits(0, 7, mark); }
    bool IsGroup() const { return Bit(3); }
    void SetGroup(bool on) { SetBits(3, 1, on); }
    bool IsSymbol() const { return Bit(4); }
    void SetSymbol(bool on) { SetBits(4, 1, on); }
    bool HasDeleted() const { return Bit(5); }
    void SetHasDeleted(bool on) { SetBits(5, 1, on); }
    bool IsSymbolLine() const { return Bit(6); }  // bit 6: check flag / remap mark
    void SetSymbolLine(bool on) { SetBits(6, 1, on); }
    bool IsUsed() const { return Bit(7); }
    void SetUsed(bool on) { SetBits(7, 1, on); }
    bool IsVisible() const { return Bit(8); }
    void SetVisible(bool on) { SetBits(8, 1, on); }
    bool IsClipped() const { return Bit(9); }
    void SetClipped(bool on) { SetBits(9, 1, on); }
    bool IsFileblock() const { return Bit(10); }
    void SetFileblock(bool on) { SetBits(10, 1, on); }
    // Bits 5 to 9 by number, as the file format names them; the accessors
    // above name the same bits by what they mean.
    int GetBit5() const { return Bit(5); }
    void SetBit5(int on) { SetBits(5, 1, on); }
    int GetBit6() const { return Bit(6); }
    void SetBit6(int on) { SetBits(6, 1, on); }
    int GetBit7() const { return Bit(7); }
    void SetBit7(int on) { SetBits(7, 1, on); }
    int GetBit8() const { return Bit(8); }
    void SetBit8(int on) { SetBits(8, 1, on); }
    int GetBit9() const { return Bit(9); }
    void SetBit9(int on) { SetBits(9, 1, on); }

private:
    std::uint16_t Word() const { return cadFlagsWord(m_record); }
    bool Bit(int bit) const { return (Word() >> bit) & 1; }
    void SetBits(int shift, int mask, int value) { cadSetFlagBits(m_record, shift, mask, value); }
    std::uint8_t* m_record;
};

// The flags word of a bitmap record (type 48, and the bitmap prototype), read
// its own way: bit 3 shows the picture (0: only a placeholder frame), bits 4-5
// the resample mode (kBitmapPreserveBlack ...), used as the stretch mode when
// the bitmap is drawn scaled.
inline constexpr int kBitmapPreserveBlack = 0, kBitmapPreserveWhite = 1, kBitmapThinPixels = 2;
class CAD_EXPORT tBitmapFlags {
public:
    explicit tBitmapFlags(std::uint8_t* record) : m_record(record) {}

    int GetBit3() const { return (Word() >> 3) & 1; }
    void SetBit3(int on) { SetBits(3, 1, on); }
    int GetMode() const { return (Word() >> 4) & 3; }
    void SetMode(int mode) { SetBits(4, 3, mode); }

private:
    std::uint16_t Word() const { return cadFlagsWord(m_record); }
    void SetBits(int shift, int mask, int value) { cadSetFlagBits(m_record, shift, mask, value); }
    std::uint8_t* m_record;
};

inline std::int32_t cadRecordLength(const std::uint8_t* record) {
    return cadGet<std::int32_t>(record, RecordHeaderLayout::kLength);
}
inline std::int16_t cadRecordType(const std::uint8_t* record) {
    return cadGet<std::int16_t>(record, RecordHeaderLayout::kType);
}
inline int cadRecordMark(const std::uint8_t* record) {
    return cadGet<std::uint16_t>(record, RecordHeaderLayout::kFlags) & 7;
}

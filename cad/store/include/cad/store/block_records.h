#pragma once
// Block header (type 39) and block insert (type 40) records, the insert flags
// word, and the object lists that block headers own. A header keeps its object
// list as an index into a process-wide side table at offset 42 (0 for none);
// files always carry 0 there.

#include <cstdint>
#include <memory>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_types.h"
#include "cad/store/style_list.h"

struct BlockHeaderLayout {
    static constexpr std::int32_t kBaseX = 10, kBaseY = 18, kBaseZ = 26;  // doubles
    static constexpr std::int32_t kStoreScale = 34;                       // double
    static constexpr std::int32_t kObjects = 42;                          // int32 side-table index
    static constexpr std::int32_t kFlags = 48;                            // uint32
    static constexpr std::int32_t kName = 54;                             // char[34]
    static constexpr std::int32_t kNameSize = 34;
    static constexpr std::int32_t kSummary = 88;  // tDrawingSummary
    static constexpr std::int32_t kFileName = 250;
    static constexpr std::int32_t kFileNameSize = 260;
};
static_assert(BlockHeaderLayout::kName + BlockHeaderLayout::kNameSize == BlockHeaderLayout::kSummary);
static_assert(BlockHeaderLayout::kSummary + 162 == BlockHeaderLayout::kFileName);
static_assert(BlockHeaderLayout::kFileName + BlockHeaderLayout::kFileNameSize == kBlockHeaderLength);

// Header flag bits (offset 48).
inline constexpr std::uint32_t kBlockXref = 1u << 2;
inline constexpr std::uint32_t kBlockPurgedByte = 0xFF00u;
inline constexpr std::uint32_t kBlockReferenced = 1u << 17;
inline constexpr std::uint32_t kBlockEmpty = 1u << 18;
inline constexpr std::uint32_t kBlockXrefLoading = 1u << 19;
inline constexpr std::uint32_t kBlockMadeWhileLoading = 1u << 20;

struct InsertRecordLayout {
    static constexpr std::int32_t kZ = 30;
    static constexpr std::int32_t kScaleZ = 54;
    static constexpr std::int32_t kFlags = 76;  // uint16
    static constexpr std::int32_t kName = 78;   // char[34]
    static constexpr std::int32_t kNameSize = 34;
};
static_assert(InsertRecordLayout::kName + InsertRecordLayout::kNameSize == kBlockInsertLength);

// The insert flags word of a block insert record: bit 2 attributes, bit 3 new.
class CAD_EXPORT tBlockRecord {
public:
    explicit tBlockRecord(std::uint8_t* record) : m_p(record) {}

    int GetBit0() const { return Bit(0); }
    void SetBit0(int v) { SetBit(0, v); }
    int GetBit1() const { return Bit(1); }
    void SetBit1(int v) { SetBit(1, v); }
    int GetBit2() const { return Bit(2); }
    void SetBit2(int v) { SetBit(2, v); }
    int GetBit3() const { return Bit(3); }
    void SetBit3(int v) { SetBit(3, v); }
    std::int16_t GetKey() const;
    void SetKey(std::int16_t key);

private:
    std::uint16_t Word() const { return cadGet<std::uint16_t>(m_p, InsertRecordLayout::kFlags); }
    int Bit(int bit) const { return (Word() >> bit) & 1; }
    void SetBit(int bit, int v) {
        std::uint16_t w = static_cast<std::uint16_t>((Word() & ~(1u << bit)) | ((v & 1u) << bit));
        cadPut(m_p, InsertRecordLayout::kFlags, w);
    }
    std::uint8_t* m_p;
};

CAD_EXPORT std::uint32_t cadBlockFlags(const std::uint8_t* header);
CAD_EXPORT void cadSetBlockFlags(std::uint8_t* header, std::uint32_t flags);

// Zero-fills a header and makes it: key 0, base point, store scale, kind and
// purged bytes, a new empty object list, the name (31 characters at most) and,
// for an external reference, the file name.
CAD_EXPORT void cadFillBlockHeader(std::uint8_t* header, double x, double y, double z, double storeScale,
                                   const char* name, const char* fileName, int kind, int purged);
// Fills an insert (the new bit set; length, type, pen and line type kept).
CAD_EXPORT void cadFillBlockInsert(std::uint8_t* insert, int key, const char* name, double x, double y,
                                   double z, double sx, double sy, double sz, double rotation,
                                   const char* externalFile);
// name with number appended, cut so that the result is at most width characters.
CAD_EXPORT void cadNumberedName(char* result, const char* name, int number, int width);

// The object list of a header (null when it has none) and a fresh one for it.
CAD_EXPORT tPatList* cadBlockObjects(const std::uint8_t* header);
CAD_EXPORT tPatList* cadNewBlockObjects(std::uint8_t* header);
// Frees the object list of a header that is in no list.
CAD_EXPORT void cadReleaseBlockObjects(std::uint8_t* header);
// Frees the object list of the block with the key / at the position; the entry stays.
CAD_EXPORT void cadFreeBlockObjects(StyleListbyHandle& blocks, std::int32_t key);
CAD_EXPORT void cadFreeBlockObjectsAt(StyleListbyHandle& blocks, std::int32_t position);
// Frees every block's objects and empties the list.
CAD_EXPORT void cadDeleteAllBlocks(StyleListbyHandle& blocks);
// Appends a copy of an object to the block and widens its extents summary;
// false when no block has the key.
CAD_EXPORT bool cadAddPatternToBlock(StyleListbyHandle& blocks, const std::uint8_t* object, std::int32_t key);
// A new zero-filled buffer of the maximum object length holding a copy of the
// object; empty (after the low-memory box "Block Writing") when none can be had.
CAD_EXPORT std::unique_ptr<std::uint8_t[]> cadCopyObjectToBuffer(const std::uint8_t* object);

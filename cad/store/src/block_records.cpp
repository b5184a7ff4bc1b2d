/*
 * Reads and writes the raw bytes of block headers and inserts, and owns the object lists of the
 * blocks. A header stores just an index into one table shared by the whole process, so it can be
 * copied from one block list to another as plain bytes. For the same reason an index must belong
 * to one header at a time: whoever copies a header zeroes the index in the one left behind. Lists
 * are created when a header is filled or first receives an object, and must be released before the
 * header is removed.
 */
#include "cad/store/block_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "cad/base/notices.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/vmem_settings.h"

namespace {

// Object lists of block headers; slot i holds the list of index i + 1.
struct tBlockObjectTable {
    std::vector<std::unique_ptr<tPatList>> lists;
    // Released indexes are handed out again, last one first. A header that kept a released index
    // would later reach another block's list.
    std::vector<std::int32_t> freeSlots;
};

tBlockObjectTable& Table() {
    static tBlockObjectTable table;
    return table;
}

std::int32_t ObjectIndex(const std::uint8_t* header) {
    return cadGet<std::int32_t>(header, BlockHeaderLayout::kObjects);
}

// Zeroing the index at the end makes a second release of the same header do nothing.
void ReleaseObjects(std::uint8_t* header) {
    tPatList* list = cadBlockObjects(header);
    if (!list)
        return;
    std::int32_t index = ObjectIndex(header);
    cadPatListFreeEntries(list);
    Table().lists[static_cast<std::size_t>(index - 1)].reset();
    Table().freeSlots.push_back(index);
    cadPut<std::int32_t>(header, BlockHeaderLayout::kObjects, 0);
}

}  // namespace

// An insert holds its key in 16 bits while a block header holds 32, so a key must fit the smaller
// field to be found again.
std::int16_t tBlockRecord::GetKey() const {
    return cadGet<std::int16_t>(m_p, InsertLayout::kBlockKey);
}

void tBlockRecord::SetKey(std::int16_t key) {
    cadPut(m_p, InsertLayout::kBlockKey, key);
}

std::uint32_t cadBlockFlags(const std::uint8_t* header) {
    return cadGet<std::uint32_t>(header, BlockHeaderLayout::kFlags);
}

// Replaces the whole word; to change one bit, read the flags first and combine.
void cadSetBlockFlags(std::uint8_t* header, std::uint32_t flags) {
    cadPut(header, BlockHeaderLayout::kFlags, flags);
}

void cadFillBlockHeader(std::uint8_t* header, double x, double y, double z, double storeScale,
                        const char* name, const char* fileName, int kind, int purged) {
    // This also clears the object index without releasing a list, so the header passed in must not
    // own one.
    std::memset(header, 0, kBlockHeaderLength);
    cadPut<std::int32_t>(header, 0, kBlockHeaderLength);
    cadPut<std::int16_t>(header, 4, kRecBlockHeader);
    cadPut(header, BlockHeaderLayout::kBaseX, x);
    cadPut(header, BlockHeaderLayout::kBaseY, y);
    cadPut(header, BlockHeaderLayout::kBaseZ, z);
    cadPut(header, BlockHeaderLayout::kStoreScale, storeScale);
    // The kind takes the low byte and purged the next: kind 4 with purged 1 gives 0x104.
    cadSetBlockFlags(
        header, static_cast<std::uint32_t>(kind & 0xFF) | (static_cast<std::uint32_t>(purged & 0xFF) << 8));
    cadPutTextField(header, BlockHeaderLayout::kName, 32, name ? name : "");
    if ((kind & kBlockXref) && fileName)
        cadPutTextField(header, BlockHeaderLayout::kFileName, BlockHeaderLayout::kFileNameSize, fileName);
    tDrawingSummary summary;
    // The summary starts from its initial state so that cadAddPatternToBlock can grow the extents
    // object by object.
    cadInitDrawingEntry(summary);
    std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
    cadNewBlockObjects(header);
}

// Fills the insert's own fields; the record's length and type are left to the caller.
void cadFillBlockInsert(std::uint8_t* insert, int key, const char* name, double x, double y, double z,
                        double sx, double sy, double sz, double rotation, const char* externalFile) {
    tBlockRecord record(insert);
    record.SetKey(static_cast<std::int16_t>(key));
    cadPutTextField(insert, InsertRecordLayout::kName, 33, name ? name : "");
    cadPut(insert, InsertLayout::kX, x);
    cadPut(insert, InsertLayout::kY, y);
    cadPut(insert, InsertRecordLayout::kZ, z);
    cadPut(insert, InsertLayout::kScaleX, sx);
    cadPut(insert, InsertLayout::kScaleY, sy);
    cadPut(insert, InsertRecordLayout::kScaleZ, sz);
    cadPut(insert, InsertLayout::kRotation, rotation);
    record.SetBit2(externalFile != nullptr);
    // Marks the insert as new, so that a merge under way translates its key.
    record.SetBit3(1);
}

void cadNumberedName(char* result, const char* name, int number, int width) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    std::size_t nd = std::strlen(digits);
    // The name is shortened, never the number, as long as the digits fit. With width 31 and number
    // 12, a name of 35 characters keeps 29 and the result is 31 long. The terminator is written at
    // result[width] even for short names, so the buffer needs at least width + 1 bytes.
    std::size_t keep = std::min(std::strlen(name), static_cast<std::size_t>(width) > nd ? width - nd : 0);
    std::memcpy(result, name, keep);
    std::memcpy(result + keep, digits, nd + 1);
    result[width] = 0;
}

// Gives null for index 0, an index past the table and a released slot. The pointer stays good when
// the table grows, since the table moves its owning pointers and not the lists.
tPatList* cadBlockObjects(const std::uint8_t* header) {
    std::int32_t index = ObjectIndex(header);
    tBlockObjectTable& table = Table();
    if (index <= 0 || index > static_cast<std::int32_t>(table.lists.size()))
        return nullptr;
    return table.lists[static_cast<std::size_t>(index - 1)].get();
}

// Overwrites the header's index, so a list it already owns has to be released first.
tPatList* cadNewBlockObjects(std::uint8_t* header) {
    tBlockObjectTable& table = Table();
    auto list = std::make_unique<tPatList>();
    cadPatListInit(list.get(), "PatList");
    std::int32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        table.lists.emplace_back();
        // Taken after the slot is added, the size is the 1-based index: the first list sits in
        // slot 0 and gets index 1, which leaves 0 to mean none.
        index = static_cast<std::int32_t>(table.lists.size());
    }
    table.lists[static_cast<std::size_t>(index - 1)] = std::move(list);
    cadPut(header, BlockHeaderLayout::kObjects, index);
    return table.lists[static_cast<std::size_t>(index - 1)].get();
}

void cadReleaseBlockObjects(std::uint8_t* header) {
    ReleaseObjects(header);
}

void cadFreeBlockObjects(StyleListbyHandle& blocks, std::int32_t key) {
    if (std::uint8_t* header = blocks.GetByHandle(key))
        ReleaseObjects(header);
}

void cadFreeBlockObjectsAt(StyleListbyHandle& blocks, std::int32_t position) {
    if (std::uint8_t* header = blocks.GetStyle(position))
        ReleaseObjects(header);
}

// Objects go first, because the index that leads to them is in the header. Removing from the end
// keeps the remaining positions unchanged.
void cadDeleteAllBlocks(StyleListbyHandle& blocks) {
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        cadFreeBlockObjectsAt(blocks, i);
    for (std::int32_t i = blocks.GetCount() - 1; i >= 0; --i)
        blocks.RemoveAtIndex(i);
}

// Returns false for an unknown key or a failed append, and the block's extents are then untouched.
bool cadAddPatternToBlock(StyleListbyHandle& blocks, const std::uint8_t* object, std::int32_t key) {
    std::uint8_t* header = blocks.GetByHandle(key);
    if (!header)
        return false;
    tPatList* list = cadBlockObjects(header);
    if (!list)
        list = cadNewBlockObjects(header);
    std::int32_t length = cadGet<std::int32_t>(object, PatternLayout::kObjectLength);
    if (cadPatListAppend(list, length, object) < 0)
        return false;
    tDrawingSummary summary;
    std::memcpy(summary.bytes, header + BlockHeaderLayout::kSummary, SummaryLayout::kSize);
    cadGrowExtents(summary, object);
    std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
    return true;
}

std::unique_ptr<std::uint8_t[]> cadCopyObjectToBuffer(const std::uint8_t* object) {
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[cadMaxPatternSize]());
    if (!buffer) {
        cadReport(tNoticeKind::LowMemory, "Block Writing");
        return buffer;
    }
    const std::int32_t length = cadGet<std::int32_t>(object, PatternLayout::kObjectLength);
    // A negative length copies nothing and one above cadMaxPatternSize is cut to it; bytes past
    // the copy stay zero. The caller must check for null, which is returned when memory runs out.
    std::memcpy(buffer.get(), object, static_cast<std::size_t>(std::clamp(length, 0, cadMaxPatternSize)));
    return buffer;
}

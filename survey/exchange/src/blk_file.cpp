/*
 * Reads a point file made of fixed-size blocks, each with up to ten records, chained into the
 * buckets of a square grid. blkOpenFile checks the block headers and builds the tables that lead
 * from bucket to first block and from block number to place in the file. blkFirstRecord and
 * blkNextRecord then walk bucket by bucket, loading blocks through a cache. blkNumberRecords makes
 * that walk once to number the records, and blkRecordLinks gives useful numbers only after it. A
 * failure puts a text in reader.fault, which stops the walk until the next open.
 */
#include "survey/exchange/blk_file.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "survey/exchange/import_rescale.h"

namespace {

// Header fields.
constexpr std::size_t kMagicAt = 0;
// Fields are packed without alignment, so they are decoded byte by byte rather than laid over a
// struct. Y limits precede X limits here, while a record stores x before y.
constexpr std::size_t kMinYAt = 6;
constexpr std::size_t kMinXAt = 14;
constexpr std::size_t kMaxYAt = 22;
constexpr std::size_t kMaxXAt = 30;
constexpr std::size_t kBucketSizeAt = 38;
constexpr std::size_t kLastBlockAt = 48;
constexpr std::size_t kPrimaryBlocksAt = 50;
constexpr std::size_t kDimensionAt = 52;
static_assert(kDimensionAt + 2 + 144 == kBlkFileHeaderSize, "the header's fields and what follows them");

// Block header fields.
constexpr std::size_t kNumberAt = 0;
constexpr std::size_t kNextAt = 2;
constexpr std::size_t kPreviousAt = 4;
constexpr std::size_t kCountAt = 6;

// Record fields.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kXAt = 9;
constexpr std::size_t kYAt = 17;
constexpr std::size_t kHeightAt = 25;
constexpr std::size_t kSurfaceAt = 33;
constexpr std::size_t kLinksAt = 34;
static_assert(kLinksAt + 2 * kBlkLinks + 22 == kBlkRecordSize, "the record's fields and what follows them");

constexpr char kMagic[] = "XXXX";
// Addresses run to slot 10 of the last block.
constexpr unsigned kAddresses = kBlkMaxBlock * kBlkSlots + kBlkSlots + 1;
// Equals 6550 full blocks of ten, and still fits the 16-bit entries of sequence.
constexpr unsigned kMaxSequence = 65500;

// Low byte first: 0x2C 0x01 gives 300.
unsigned U16(const unsigned char* at) {
    return unsigned{at[0]} | unsigned{at[1]} << 8;
}

double F64(const unsigned char* at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | at[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// pread leaves the stream's position alone. A range beyond the size taken at opening, or a short
// read, counts as failure, so buffer is only used when full.
bool ReadAt(const BlkReader& reader, void* buffer, std::size_t size, long long offset) {
    if (reader.file == nullptr || offset < 0 || offset + static_cast<long long>(size) > reader.fileSize)
        return false;
    return ::pread(::fileno(reader.file), buffer, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

bool Refuse(BlkReader& reader, const char* what, unsigned value) {
    char text[96];
    std::snprintf(text, sizeof text, what, value);
    reader.fault = reader.path + "\n" + text;
    return false;
}

bool BlockNumberInReach(BlkReader& reader, unsigned number) {
    return number <= kBlkMaxBlock || Refuse(reader, "Block number %u is above 6550", number);
}

BlkBlockHeader DecodeBlockHeader(const unsigned char* at) {
    return {U16(at + kNumberAt), U16(at + kNextAt), U16(at + kPreviousAt), U16(at + kCountAt)};
}

// A block's header read at its place and checked: its numbers within the
// tables, at most ten records, all of them inside the file.
bool ReadCheckedHeader(BlkReader& reader, unsigned position, BlkBlockHeader& header) {
    unsigned char bytes[kBlkBlockHeaderSize];
    // Position 1 lies one whole block into the file, so the file header takes the room of block 0.
    const long long at = static_cast<long long>(position) * kBlkBlockSize;
    if (!ReadAt(reader, bytes, sizeof bytes, at))
        return Refuse(reader, "Block %u is cut short", position);
    header = DecodeBlockHeader(bytes);
    if (!BlockNumberInReach(reader, header.number) || !BlockNumberInReach(reader, header.next) ||
        !BlockNumberInReach(reader, header.previous))
        return false;
    if (header.count > kBlkSlots)
        return Refuse(reader, "Block %u holds more than ten records", header.number);
    if (at + static_cast<long long>(kBlkBlockHeaderSize + header.count * kBlkRecordSize) > reader.fileSize)
        return Refuse(reader, "Block %u is cut short", header.number);
    return true;
}

int Fail(BlkReader& reader) {
    blkCloseFile(reader);
    return 0;
}

int Refused(BlkReader& reader, const char* what, unsigned value) {
    Refuse(reader, what, value);
    return Fail(reader);
}

// Enters a block of a chain: a block met before in this walk is a loop.
bool Enter(BlkReader& reader, unsigned block) {
    // The marks last for the whole walk and not one chain, so a block reached from two buckets is
    // refused as well.
    if (reader.visited[block])
        return Refuse(reader, "Block %u is met twice in a chain", block);
    reader.visited[block] = true;
    return true;
}

// The first record of the chain from block on; 0 at its end or on a fault.
unsigned FirstOfChain(BlkReader& reader, unsigned block, BlkRecord& record) {
    while (block != 0) {
        if (!Enter(reader, block))
            return 0;
        const unsigned slot = blkUseBlock(reader, block);
        if (slot == 0)
            return 0;
        const BlkCacheSlot& cached = reader.cache[slot];
        // An empty block carries no record: its chain goes on behind it.
        if (cached.header.count > 0) {
            std::memcpy(record.data(), cached.records, kBlkRecordSize);
            return blkMakeAddress(block, 1);
        }
        block = cached.header.next;
    }
    return 0;
}

// The first record from the current bucket on.
unsigned FirstFromBucket(BlkReader& reader, BlkRecord& record) {
    const unsigned buckets = reader.header.dimension * reader.header.dimension;
    // currentBucket stays on the bucket that gave the record, which is where blkNextRecord carries
    // on once the chain ends.
    for (; reader.currentBucket <= buckets; ++reader.currentBucket) {
        const unsigned first = reader.bucketFirst[reader.currentBucket];
        if (first == 0)
            continue;
        const unsigned address = FirstOfChain(reader, first, record);
        if (address != 0 || !reader.fault.empty())
            return address;
    }
    return 0;
}

}  // namespace

// Entry 0 is spare in the tables indexed by block, slot or address, because 0 stands for none. The
// highest address is 6550 * 10 + 10 = 65510, hence 65511 entries in sequence.
BlkReader::BlkReader()
    : bucketFirst(kBlkBucketEntries),
      blockPosition(kBlkMaxBlock + 1),
      blockSlot(kBlkMaxBlock + 1),
      blockBucket(kBlkMaxBlock + 1),
      cache(kBlkCacheSlots + 1),
      sequence(kAddresses),
      visited(kBlkMaxBlock + 1) {}

BlkReader::~BlkReader() {
    blkCloseFile(*this);
}

std::unique_ptr<BlkReader> blkAllocateReader() {
    try {
        return std::make_unique<BlkReader>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int blkOpenFile(BlkReader& reader, const char* path) {
    blkCloseFile(reader);
    reader.path = path;
    reader.fault.clear();
    reader.file = std::fopen(path, "rb");
    if (reader.file == nullptr) {
        reader.fault = reader.path + "\nThe file cannot be opened";
        return 0;
    }
    if (std::fseek(reader.file, 0, SEEK_END) != 0 || (reader.fileSize = std::ftell(reader.file)) < 0)
        reader.fileSize = 0;
    unsigned char header[kBlkFileHeaderSize];
    // The first four bytes are tested on their own, so a short file of another kind is reported as
    // the wrong version and not as a cut header.
    if (!ReadAt(reader, header, 4, 0) || ::strncasecmp(reinterpret_cast<const char*>(header + kMagicAt), kMagic, 4) != 0) {
        reader.fault = kBlkWrongVersion;
        return Fail(reader);
    }
    if (!ReadAt(reader, header, sizeof header, 0)) {
        reader.fault = reader.path + "\nThe header is cut short";
        return Fail(reader);
    }
    BlkHeader& h = reader.header;
    h = {F64(header + kMinYAt),         F64(header + kMinXAt),          F64(header + kMaxYAt),
         F64(header + kMaxXAt),         F64(header + kBucketSizeAt),    U16(header + kLastBlockAt),
         U16(header + kPrimaryBlocksAt), U16(header + kDimensionAt)};
    // The bucket number grows to dimension squared, 2500 at most, and a zero dimension would leave
    // fmod without a result.
    if (h.dimension == 0 || h.dimension > kBlkMaxDimension)
        return Refused(reader, "The grid dimension %u is outside 1 to 50", h.dimension);
    if (!BlockNumberInReach(reader, h.lastBlock) || !BlockNumberInReach(reader, h.primaryBlocks))
        return Fail(reader);

    // The reader can be reused, and entries left from an earlier file would lead to its blocks and
    // cached records.
    std::fill(reader.bucketFirst.begin(), reader.bucketFirst.end(), 0);
    std::fill(reader.blockPosition.begin(), reader.blockPosition.end(), 0);
    std::fill(reader.blockSlot.begin(), reader.blockSlot.end(), 0);
    std::fill(reader.blockBucket.begin(), reader.blockBucket.end(), 0);
    for (BlkCacheSlot& slot : reader.cache)
        slot.header = {};
    std::fill(reader.sequence.begin(), reader.sequence.end(), 0);
    reader.pointer = 1;
    reader.total = 0;
    reader.numbered = 0;

    const unsigned last = std::max(h.lastBlock, h.primaryBlocks);
    for (unsigned i = 1; i <= last; ++i) {
        BlkBlockHeader block;
        if (!ReadCheckedHeader(reader, i, block))
            return Fail(reader);
        // A block's number may differ from its place: number 7 found third gives blockPosition[7]
        // = 3. Chains name numbers, so each lookup goes through this table.
        reader.blockPosition[block.number] = static_cast<std::uint16_t>(i);
        reader.total += block.count;
        // An empty block with nothing behind it leads no chain: an empty
        // bucket's block must not take the place of another bucket's head.
        if (i > h.primaryBlocks || (block.count == 0 && block.next == 0))
            continue;
        // A primary block's bucket is its first slot's, read even when the
        // block is empty: an emptied head still leads its chain.
        BlkRecord first;
        if (!ReadAt(reader, first.data(), first.size(), static_cast<long long>(i) * kBlkBlockSize + kBlkBlockHeaderSize))
            return Refused(reader, "Block %u is cut short", block.number);
        const BlkPoint point = blkDecodeRecord(first);
        const unsigned bucket = blkBucketOf(h, point.y, point.x);
        reader.blockBucket[block.number] = static_cast<std::uint16_t>(bucket);
        if (block.previous == 0)
            reader.bucketFirst[bucket] = static_cast<std::uint16_t>(block.number);
    }
    return 1;
}

// Only the handle goes: fault, tables and counts remain readable, and a second call does nothing.
void blkCloseFile(BlkReader& reader) {
    if (reader.file != nullptr)
        std::fclose(reader.file);
    reader.file = nullptr;
}

unsigned blkFirstRecord(BlkReader& reader, BlkRecord& record) {
    std::fill(reader.visited.begin(), reader.visited.end(), false);
    reader.currentBucket = 1;
    return blkNextRecord(reader, record, 0);
}

// address must be the one returned last, or 0 to begin at currentBucket. A result of 0 means the
// end or a fault, which reader.fault tells apart.
unsigned blkNextRecord(BlkReader& reader, BlkRecord& record, unsigned address) {
    if (!reader.fault.empty())
        return 0;
    if (address == 0)
        return FirstFromBucket(reader, record);
    unsigned block = 0, slot = 0;
    blkSplitAddress(address, block, slot);
    const unsigned cached = blkUseBlock(reader, block);
    if (cached == 0)
        return 0;
    const BlkCacheSlot& resident = reader.cache[cached];
    // slot counts from 1, so it is also the zero-based index of the following record. From address
    // 73, block 7 slot 3, the copy starts at index 3 and 74 is returned.
    if (slot < resident.header.count && slot < kBlkSlots) {
        std::memcpy(record.data(), resident.records + slot * kBlkRecordSize, kBlkRecordSize);
        return blkMakeAddress(block, slot + 1);
    }
    if (resident.header.next != 0) {
        const unsigned next = FirstOfChain(reader, resident.header.next, record);
        if (next != 0 || !reader.fault.empty())
            return next;
    }
    ++reader.currentBucket;
    return FirstFromBucket(reader, record);
}

// Gives each record its place in the walk, from 1, filed under its address; a later walk meets the
// records in the same order. The count is reset only by blkOpenFile, so this runs once per opened
// file.
bool blkNumberRecords(BlkReader& reader, ImportSiteLimits& limits) {
    BlkRecord record;
    for (unsigned address = blkFirstRecord(reader, record); address != 0;
         address = blkNextRecord(reader, record, address)) {
        const BlkPoint point = blkDecodeRecord(record);
        if (!std::isfinite(point.y) || !std::isfinite(point.x) || !std::isfinite(point.height))
            return Refuse(reader, "The record at %u holds a coordinate that is no number", address);
        surveyWidenSiteLimits(limits, point.y, point.x);
        if (reader.numbered >= static_cast<long>(kMaxSequence))
            return Refuse(reader, "More than %u records", kMaxSequence);
        reader.sequence[address] = static_cast<std::uint16_t>(++reader.numbered);
    }
    return reader.fault.empty();
}

BlkPoint blkDecodeRecord(const BlkRecord& record) {
    BlkPoint point;
    const unsigned char* name = record.data() + kNameAt;
    std::size_t length = 0;
    while (length < kBlkNameSize && name[length] != 0)
        ++length;
    std::memcpy(point.name, name, length);
    point.name[length] = '\0';
    point.x = F64(record.data() + kXAt);
    point.y = F64(record.data() + kYAt);
    point.height = F64(record.data() + kHeightAt);
    point.surfaceByte = record[kSurfaceAt];
    for (unsigned i = 0; i < kBlkLinks; ++i)
        point.links[i] = static_cast<std::uint16_t>(U16(record.data() + kLinksAt + 2 * i));
    return point;
}

// Turns the addresses a record links to into sequence numbers. A 16-bit link can exceed the table,
// as 65520 does, and then gives 0, as does an address the numbering never met.
void blkRecordLinks(const BlkReader& reader, const BlkPoint& point, std::uint16_t links[kBlkLinks]) {
    for (unsigned i = 0; i < kBlkLinks; ++i)
        links[i] = point.links[i] < reader.sequence.size() ? reader.sequence[point.links[i]] : 0;
}

// The low five bits are the surface, 0 to 31, and the top three move to bits 13 to 15: 0xA3 gives
// surface 3 and flags 0xA000.
unsigned blkSurfaceFlags(unsigned char surfaceByte, unsigned& flags) {
    flags = (surfaceByte & 0xE0u) << 8;
    return surfaceByte & 0x1Fu;
}

// With limits 0 to 1000, bucket size 100 and dimension 10, y = 250 gives column 2 and x = 1000 is
// pulled to 999 for row 9, so the bucket is 9 * 10 + 2 + 1 = 93.
unsigned blkBucketOf(const BlkHeader& header, double y, double x) {
    const auto cell = [&](double v, double low, double high) {
        // Without this a point on the upper limit would step to 10 in that grid and wrap to cell
        // 0. The lower bound comes second, so it wins when the range is under 1.
        if (v > high - 1)
            v = high - 1;
        if (v < low)
            v = low;
        const double step = std::floor((v - low) / header.bucketSize);
        // A damaged grid (no bucket size, limits that are no numbers) puts
        // the point in the first cell rather than nowhere.
        if (!std::isfinite(step) || step < 0)
            return 0u;
        return static_cast<unsigned>(std::fmod(step, header.dimension));
    };
    const unsigned column = cell(y, header.minY, header.maxY);
    const unsigned row = cell(x, header.minX, header.maxX);
    return row * header.dimension + column + 1;
}

void blkSplitAddress(unsigned address, unsigned& block, unsigned& slot) {
    block = address / kBlkSlots;
    slot = address % kBlkSlots;
    // Slots run from 1 to 10, so address 80 is block 7 slot 10, not block 8 slot 0.
    if (slot == 0) {
        slot = kBlkSlots;
        --block;
    }
}

unsigned blkMakeAddress(unsigned block, unsigned slot) {
    return block * kBlkSlots + slot;
}

bool blkReadBlock(BlkReader& reader, unsigned position, BlkBlockHeader& header, unsigned char* records) {
    if (!ReadCheckedHeader(reader, position, header))
        return false;
    if (records == nullptr || header.count == 0)
        return true;
    const long long at = static_cast<long long>(position) * kBlkBlockSize + kBlkBlockHeaderSize;
    return ReadAt(reader, records, header.count * kBlkRecordSize, at) ||
           Refuse(reader, "Block %u is cut short", header.number);
}

// The slot returned holds the block only until loading goes round the whole cache, so records are
// copied out at once.
unsigned blkUseBlock(BlkReader& reader, unsigned block) {
    if (block == 0 || block > kBlkMaxBlock || reader.blockPosition[block] == 0) {
        Refuse(reader, "Block %u is not in the file", block);
        return 0;
    }
    if (reader.blockSlot[block] != 0)
        return reader.blockSlot[block];
    const unsigned slot = reader.pointer;
    BlkCacheSlot& taken = reader.cache[slot];
    // The block that loses the slot must forget it, or a later hit would return another block's
    // records.
    if (taken.header.number != 0)
        reader.blockSlot[taken.header.number] = 0;
    taken.header = {};
    BlkBlockHeader header;
    if (!blkReadBlock(reader, reader.blockPosition[block], header, taken.records))
        return 0;
    taken.header = header;
    // The block is filed under the number it carries, which its place was
    // found by.
    taken.header.number = block;
    reader.blockSlot[block] = static_cast<std::uint16_t>(slot);
    // Runs from 1 to kBlkCacheSlots and back to 1, replacing the oldest load first; 0 is never
    // handed out because it means not cached.
    reader.pointer = slot % kBlkCacheSlots + 1;
    return slot;
}

// Fetches a record outside the walk: currentBucket and visited stay as they are. A slot beyond the
// block's count gives false without setting a fault.
bool blkGetRecord(BlkReader& reader, unsigned address, BlkRecord& record) {
    unsigned block = 0, slot = 0;
    blkSplitAddress(address, block, slot);
    if (address == 0)
        return false;
    const unsigned cached = blkUseBlock(reader, block);
    if (cached == 0 || slot > reader.cache[cached].header.count)
        return false;
    std::memcpy(record.data(), reader.cache[cached].records + (slot - 1) * kBlkRecordSize, kBlkRecordSize);
    return true;
}

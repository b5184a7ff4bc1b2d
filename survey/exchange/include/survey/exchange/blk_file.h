#pragma once
// The paged point files of the older terrain product, Quorvale 4.3 and 5
// ("blk"): a header block, then 650-byte blocks of ten 64-byte point
// records chained per bucket of a square grid, each record with up to four
// links to other records by their address (block x 10 + slot). The reader
// holds at most 100 blocks at a time and walks every bucket's chain in
// bucket order; it never writes to the file. A damaged file (a grid or a
// block number beyond the tables, a chain that loops, a block cut short)
// is refused with a message naming the file and what was found.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "survey/entry/survey_settings_exchange.h"

inline constexpr std::size_t kBlkBlockSize = 650;
inline constexpr std::size_t kBlkBlockHeaderSize = 10;
inline constexpr std::size_t kBlkRecordSize = 64;
inline constexpr unsigned kBlkSlots = 10;
inline constexpr std::size_t kBlkFileHeaderSize = 198;
inline constexpr std::size_t kBlkNameSize = 9;
inline constexpr unsigned kBlkLinks = 4;
// The tables' reach: the format's largest file.
inline constexpr unsigned kBlkMaxBlock = 6550;
inline constexpr unsigned kBlkMaxDimension = 50;
inline constexpr unsigned kBlkBucketEntries = 2505;
inline constexpr unsigned kBlkCacheSlots = 100;

static_assert(kBlkBlockHeaderSize + kBlkSlots * kBlkRecordSize == kBlkBlockSize, "a block is its header and ten records");
static_assert(kBlkMaxDimension * kBlkMaxDimension + 1 <= kBlkBucketEntries, "the bucket table holds the largest grid");

inline constexpr char kBlkWrongVersion[] = "Existing file is not version 4.3/5";

// A record as the file holds it.
using BlkRecord = std::array<unsigned char, kBlkRecordSize>;

// The header's fields read.
struct BlkHeader {
    double minY = 0;
    double minX = 0;
    double maxY = 0;
    double maxX = 0;
    double bucketSize = 0;
    unsigned lastBlock = 0;
    unsigned primaryBlocks = 0;
    unsigned dimension = 0;
};

// A block's header.
struct BlkBlockHeader {
    unsigned number = 0;
    unsigned next = 0;
    unsigned previous = 0;
    unsigned count = 0;
};

// A record's fields read.
struct BlkPoint {
    char name[kBlkNameSize + 1] = "";
    double x = 0;
    double y = 0;
    double height = 0;
    unsigned char surfaceByte = 0;
    std::uint16_t links[kBlkLinks] = {};
};

// A resident block: its header and its records.
struct BlkCacheSlot {
    BlkBlockHeader header;
    unsigned char records[kBlkSlots * kBlkRecordSize] = {};
};

// One import's reader: made at its start, freed at its end.
struct BlkReader {
    BlkReader();
    ~BlkReader();
    BlkReader(const BlkReader&) = delete;
    BlkReader& operator=(const BlkReader&) = delete;

    std::string path;
    FILE* file = nullptr;
    long long fileSize = 0;
    BlkHeader header;
    // The first block of each bucket (1 to n x n), 0 for none.
    std::vector<std::uint16_t> bucketFirst;
    // By block number: the block's place in the file (0: not in it), the
    // cache slot holding it (0: not resident), its bucket (0: none).
    std::vector<std::uint16_t> blockPosition;
    std::vector<std::uint16_t> blockSlot;
    std::vector<std::uint16_t> blockBucket;
    // Slots 1 to 100 (0 unused).
    std::vector<BlkCacheSlot> cache;
    unsigned pointer = 1;
    unsigned currentBucket = 1;
    // The records the blocks' counts add up to.
    long total = 0;
    // The records numbered by the enumeration walk.
    long numbered = 0;
    // By record address: its sequence number in the walk (0: none).
    std::vector<std::uint16_t> sequence;
    // The blocks entered by the walk under way: one met again is a loop.
    std::vector<bool> visited;
    // Why the file was refused; empty while it reads soundly.
    std::string fault;
};

// The reader's tables, or null when they could not be had.
std::unique_ptr<BlkReader> blkAllocateReader();

// 1 when the file is open and its blocks mapped into the tables, 0 with
// fault set otherwise (the file closed).
int blkOpenFile(BlkReader& reader, const char* path);
void blkCloseFile(BlkReader& reader);

// The walk over every bucket's chain: the address of the record after
// address (0 to start), its bytes copied into record; 0 at the end or
// when the file turned out damaged (fault set).
unsigned blkFirstRecord(BlkReader& reader, BlkRecord& record);
unsigned blkNextRecord(BlkReader& reader, BlkRecord& record, unsigned address);

// The enumeration walk: limits widened by every record's y and x, each
// record numbered 1, 2, 3 in walk order. False when the file turned out
// damaged (fault set).
bool blkNumberRecords(BlkReader& reader, ImportSiteLimits& limits);

BlkPoint blkDecodeRecord(const BlkRecord& record);
// The sequence numbers of the records a record links to (0: none).
void blkRecordLinks(const BlkReader& reader, const BlkPoint& point, std::uint16_t links[kBlkLinks]);
// The surface number of the low five bits; flags the point flags 0x2000,
// 0x4000 and 0x8000 of bits 0x20, 0x40 and 0x80.
unsigned blkSurfaceFlags(unsigned char surfaceByte, unsigned& flags);

// The bucket (1 to n x n) of a position, held inside the grid.
unsigned blkBucketOf(const BlkHeader& header, double y, double x);
// Slot 0 of an address is slot 10 of the block before.
void blkSplitAddress(unsigned address, unsigned& block, unsigned& slot);
unsigned blkMakeAddress(unsigned block, unsigned slot);

// The cache slot (1 to 100) holding the block, read in when not resident;
// 0 with fault set when it is not in the file or cannot be read.
unsigned blkUseBlock(BlkReader& reader, unsigned block);
// The header of the block at place position of the file and, when records
// is given, its count of records; false when the file holds less.
bool blkReadBlock(BlkReader& reader, unsigned position, BlkBlockHeader& header, unsigned char* records = nullptr);
// The record at an address; false (fault set for a damaged file) when no
// record is there.
bool blkGetRecord(BlkReader& reader, unsigned address, BlkRecord& record);

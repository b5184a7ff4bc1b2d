#pragma once
// The byte layout of the point database file: page 0 holds the 396-byte
// header, pages 1..N a 16-byte page header and 500 records each. Every field
// is read and written at its offset, never as a dumped struct.

#include <cstddef>
#include <cstdint>

#include "core/geometry_records.h"

constexpr std::uint32_t kPageSize = 73016;
constexpr std::size_t kHeaderSize = 396;
constexpr std::size_t kPageHeaderSize = 16;
constexpr int kBucketPoints = 500;
constexpr int kBlocksPerSide = 25;
constexpr int kBlocks = kBlocksPerSide * kBlocksPerSide;
constexpr int kSurfaceCount = 128;
constexpr std::int16_t kDbaseVersion = 602;

// Offsets of the header fields that a damaged file is reported at.
constexpr std::size_t kGridOffset = 8;
constexpr std::size_t kPageSizeOffset = 48;
constexpr std::size_t kPagesOffset = 52;
constexpr std::size_t kPagesInUseOffset = 56;
constexpr std::size_t kBlocksPerSideOffset = 60;

struct DbfHeader {
    char magic[4] = {'X', 'X', 'X', 'Y'};
    std::int16_t version = kDbaseVersion;
    std::uint16_t datum = 0;
    double minY = 0;
    double minX = 0;
    double maxY = 0;
    double maxX = 0;
    double blockSize = 0;
    std::uint32_t pageSize = kPageSize;
    std::uint32_t pages = 1;       // N
    std::uint32_t pagesInUse = 0;  // U
    std::uint16_t blocksPerSide = kBlocksPerSide;
    std::uint32_t limitsValid = 0;
    RRect limits;
    std::int16_t projection = 0;
    double scaleFactor = 0;
    double latitudeOrigin = 0;
    double falseEasting = 0;
    double falseNorthing = 0;
    std::uint32_t hemisphereFlag = 0;
    std::int32_t primeMeridian = 0;
    unsigned char reserved[128] = {};
    unsigned char surfaces[kSurfaceCount] = {};  // 0x01 active, 0x02 shown
};

void dbfEncodeHeader(const DbfHeader& header, unsigned char* image);
void dbfDecodeHeader(const unsigned char* image, DbfHeader& header);

struct PageHeader {
    std::uint32_t bucket = 0;
    std::uint32_t next = 0;
    std::uint32_t previous = 0;
    std::uint16_t count = 0;
};

void dbfEncodePageHeader(const PageHeader& page, unsigned char* image);
void dbfDecodePageHeader(const unsigned char* image, PageHeader& page);

constexpr std::uint64_t dbfPageOffset(std::uint32_t page) {
    return std::uint64_t{page} * kPageSize;
}

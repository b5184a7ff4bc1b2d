#pragma once
// The library-wide state of the one open point database: its file, header,
// bucket index, block list and the cache's bookkeeping.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/proj/projection.h"
#include "point_file_format.h"
#include "point_page_file.h"

// Where a bucket lives; indexed by bucket number - 1.
struct BucketEntry {
    std::uint32_t page = 0;
    std::int32_t slot = 0;  // 0 not cached, +s cached unchanged in slot s, -s cached and changed
    std::uint16_t block = 0;
};

struct DbaseIteration {
    RRect scan;
    int firstBlock = 0;
    int lastBlock = 0;
    int minColumn = 0;
    int maxColumn = 0;
    int minRow = 0;
    int maxRow = 0;
    int currentBlock = 1;
};

struct DbaseState {
    // Made out of line, so that the record operations that fetch the state
    // inline stay small enough to be inlined themselves.
    DbaseState();

    PointPageFile file;
    DbfHeader header;
    LOLATCONST projection;  // the project's, taken when the database opens
    bool bucketsExist = false;
    std::vector<BucketEntry> buckets;
    std::array<std::uint32_t, kBlocks + 1> blocks{};  // first bucket of each block's chain
    int currentSlot = 0;
    int hand = 1;  // next slot to be reused
    std::uint32_t protectedBucket = 0;
    bool safeMode = true;
    bool changed = false;
    long pointCount = 0;
    bool rawIteration = false;
    // A line reference to a bucket the file does not have was reported: a
    // damaged file is told once, not at every point a repaint reads.
    bool damagedReferenceShown = false;
    DbaseIteration iteration;
    char roadLabels[4][10] = {"BTC", "BC", "EC", "ETC"};  // the project's [RoadLabel] texts
};

// Inline, as nearly every record operation asks for it, some many times;
// made at its first use.
inline DbaseState& dbfDbaseState() {
    static DbaseState instance;
    return instance;
}

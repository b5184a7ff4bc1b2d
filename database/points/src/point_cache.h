#pragma once
// The page cache of the point database: slots of one bucket's records each,
// with a small descriptor per slot. The library's start sizes it once; a
// slot's memory is taken on its first use, so a large setting costs nothing
// until the points need it, and nothing is zeroed up front.

#include <cstddef>
#include <cstdint>

constexpr std::size_t kSlotBytes = 73000;  // 500 records of 146 bytes

// The bucket and its count are kept apart: as one reference (bucket x 500 +
// count) an empty bucket would read as the full one before it.
struct CacheSlot {
    std::uint32_t bucket = 0;  // 0 when the slot is empty
    std::uint32_t count = 0;
    std::uint32_t next = 0;
    std::uint32_t previous = 0;
};

// Sets the number of slots (any earlier slots are freed); false for none.
bool dbfAllocateCache(unsigned slots);
void dbfFreeCache();

unsigned dbfCacheSize();
// Slot 1..dbfCacheSlots().
CacheSlot& dbfCacheSlot(int slot);
// The slot's record bytes, taken on first use; null when memory runs out.
unsigned char* dbfCacheRecords(int slot);
void dbfClearCacheSlots();

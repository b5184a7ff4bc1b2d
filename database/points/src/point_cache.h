#pragma once
// The page cache of the point database: slots of one bucket's records each,
// with a small descriptor per slot. The library's start sizes it once; a
// slot's memory is taken on its first use, so a large setting costs nothing
// until the points need it, and nothing is zeroed up front.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

constexpr std::size_t kSlotBytes = 73000;  // 500 records of 146 bytes

// The bucket and its count are kept apart: as one reference (bucket x 500 +
// count) an empty bucket would read as the full one before it.
struct CacheSlot {
    std::uint32_t bucket = 0;  // 0 when the slot is empty
    std::uint32_t count = 0;
    std::uint32_t next = 0;
    std::uint32_t previous = 0;
};

// The slots themselves, read inline by every grab of a record. Empty
// vectors need no constructor to run, so the cache is there before any
// other object of the library is made.
struct PointCache {
    std::vector<CacheSlot> slots;  // index 0 unused
    std::vector<std::unique_ptr<unsigned char[]>> records;
};
extern PointCache dbfPointCache;

// Sets the number of slots (any earlier slots are freed); false for none.
bool dbfAllocateCache(unsigned slots);
void dbfFreeCache();

inline unsigned dbfCacheSize() {
    return dbfPointCache.slots.empty() ? 0 : static_cast<unsigned>(dbfPointCache.slots.size() - 1);
}
// Slot 1..dbfCacheSlots().
inline CacheSlot& dbfCacheSlot(int slot) {
    return dbfPointCache.slots[static_cast<std::size_t>(slot)];
}
// The slot's record bytes, taken on first use; null when memory runs out.
unsigned char* dbfTakeCacheRecords(int slot);
inline unsigned char* dbfCacheRecords(int slot) {
    unsigned char* records = dbfPointCache.records[static_cast<std::size_t>(slot)].get();
    return records != nullptr ? records : dbfTakeCacheRecords(slot);
}
void dbfClearCacheSlots();

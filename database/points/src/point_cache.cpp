#include "point_cache.h"

#include <memory>
#include <new>
#include <vector>

#include "point_block_room.h"
#include "point_changes.h"
#include "point_slot_positions.h"

constinit PointCache dbfPointCache;

namespace {

PointCache& cache() {
    return dbfPointCache;
}

}  // namespace

bool dbfAllocateCache(unsigned slots) {
    dbfFreeCache();
    if (slots == 0)
        return false;
    cache().slots.resize(slots + 1);
    cache().records.resize(slots + 1);
    return true;
}

void dbfFreeCache() {
    cache() = PointCache{};
    dbfForgetAllBlockRoom();
    dbfForgetAllSlotPositions();
}

unsigned char* dbfTakeCacheRecords(int slot) {
    auto& memory = cache().records[static_cast<std::size_t>(slot)];
    if (!memory)
        memory.reset(new (std::nothrow) unsigned char[kSlotBytes]);
    return memory.get();
}

void dbfClearCacheSlots() {
    for (CacheSlot& slot : cache().slots)
        slot = {};
    dbfForgetAllBlockRoom();
    dbfNotePointsChanged();
}

#include "point_cache.h"

#include <memory>
#include <new>
#include <vector>

#include "point_block_room.h"
#include "point_changes.h"
#include "point_slot_positions.h"

namespace {

struct Cache {
    std::vector<CacheSlot> slots;  // index 0 unused
    std::vector<std::unique_ptr<unsigned char[]>> records;
};

Cache& cache() {
    static Cache instance;
    return instance;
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
    cache() = Cache{};
    dbfForgetAllBlockRoom();
    dbfForgetAllSlotPositions();
}

unsigned dbfCacheSize() {
    return cache().slots.empty() ? 0 : static_cast<unsigned>(cache().slots.size() - 1);
}

CacheSlot& dbfCacheSlot(int slot) {
    return cache().slots[static_cast<std::size_t>(slot)];
}

unsigned char* dbfCacheRecords(int slot) {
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

#pragma once
// The projected positions of a cached bucket's records in strips of y, each
// strip sorted by x, so that a nearest-point search reads only the records
// near its window instead of every record of the blocks it touches. They
// live beside the cache slot, are built when a search first needs them and
// are forgotten when the slot's records change or another bucket takes the
// slot.

#include <cstdint>
#include <vector>

struct SlotPosition {
    double x;
    double y;
    double z;
    std::uint16_t surface;  // the record's surface word
    std::uint16_t slot;     // 1..500 in its bucket
};

// Appends the positions of the records held in cache slot that lie within
// the bounds (inclusive), in no particular order.
void dbfPositionsInside(int cacheSlot, double minY, double maxY, double minX, double maxX,
                        std::vector<SlotPosition>& inside);
// Changes whenever the cache slot's positions are built anew (after its
// records changed), so that what was found in them may be kept until then.
std::uint64_t dbfSlotPositionsStamp(int cacheSlot);
void dbfForgetSlotPositions(int cacheSlot);
void dbfForgetAllSlotPositions();

#pragma once
// Buckets between the file and the cache: grabbing one into a slot (the only
// way records are read or written), storing it back, taking a free bucket
// for a chain and giving an empty one back.

#include <cstdint>

#include "database/points/survey_coord.h"
#include "point_cache.h"
#include "point_changes.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_slot_positions.h"

// A point reference split into bucket and slot 1..500.
struct PointPlace {
    std::uint32_t bucket = 0;
    int slot = 0;
};
// Inline with the next two: every record reached goes through them.
inline PointPlace dbfSplitRef(std::uint32_t ref) {
    PointPlace place{ref / kBucketPoints, static_cast<int>(ref % kBucketPoints)};
    if (place.slot == 0 && place.bucket != 0) {
        --place.bucket;
        place.slot = kBucketPoints;
    }
    return place;
}
constexpr std::uint32_t dbfMakeRef(std::uint32_t bucket, int slot) {
    return bucket * kBucketPoints + static_cast<std::uint32_t>(slot);
}

// The bucket's entry; a missing one ends the command with the bucket-list
// error of operation and place.
inline BucketEntry& dbfBucketEntry(std::uint32_t bucket, const char* operation, int place) {
    auto& buckets = dbfDbaseState().buckets;
    if (bucket == 0 || bucket > buckets.size())
        dbfBucketListError(operation, place, bucket);
    return buckets[bucket - 1];
}

// The bucket made current in its cache slot, loaded first when it is not
// cached (a slot other than protect's given up for it); its slot.
int grab_bucket_in_full(std::uint32_t bucket, std::uint32_t protect);
// As grab_bucket_in_full, a cached bucket outside safe mode, as most grabs
// find it, told inline.
inline int grab_bucket(std::uint32_t bucket, std::uint32_t protect) {
    DbaseState& s = dbfDbaseState();
    if (!s.safeMode && dbfCacheSize() != 0 && bucket != 0 && bucket <= s.buckets.size()) {
        if (const int cached = s.buckets[bucket - 1].slot; cached != 0) {
            s.currentSlot = cached < 0 ? -cached : cached;
            return s.currentSlot;
        }
    }
    return grab_bucket_in_full(bucket, protect);
}
void load_bucket(std::uint32_t bucket, int slot);
void store_bucket(int slot, bool evict);
// Stores every cached bucket that changed (evict: and empties its slot).
void dbfStoreChangedBuckets(bool evict);
void dbfBlankBucket(std::uint32_t bucket, std::uint32_t page);
// Takes the next free bucket (grabbed, empty, current) and returns it.
std::uint32_t next_free_bucket(std::uint32_t protect);
// Gives an emptied bucket, already unlinked from its chain, back to the free pages.
void dbfGiveBackBucket(std::uint32_t bucket);

// Marks the bucket held in slot changed. A change that leaves every
// record's position, height and surface as they were keeps the positions
// found for the slot, as storing a point's lines does.
// Inline, as every record stored is marked so, a line's two ends each.
inline void dbfMarkSlotChanged(int slot, const char* operation, int place, bool positionsKept = false) {
    // Taken before the positions are forgotten, which changes neither.
    const std::uint32_t bucket = dbfCacheSlot(slot).bucket;
    BucketEntry& entry = dbfBucketEntry(bucket, operation, place);
    entry.slot = -slot;
    const std::uint16_t block = entry.block;
    if (!positionsKept)
        dbfForgetSlotPositions(slot);
    dbfNoteBucketChanged(bucket, block);
}
bool dbfSlotChanged(int slot);
// The record image of slot s (1..500) of a cached slot.
inline unsigned char* dbfSlotRecord(int cacheSlot, int slot) {
    return dbfCacheRecords(cacheSlot) + static_cast<std::size_t>(slot - 1) * kSurvCoordSize;
}
void dbfWriteHeader();

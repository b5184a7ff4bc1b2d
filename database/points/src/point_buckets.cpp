#include "point_buckets.h"

#include <cstdlib>

#include "database/points/point_blocks.h"
#include "database/points/survey_coord.h"
#include "point_block_room.h"
#include "point_cache.h"
#include "point_changes.h"
#include "point_database_errors.h"
#include "point_slot_positions.h"

namespace {

DbaseState& state() {
    return dbfDbaseState();
}

void advanceHand(int slot) {
    state().hand = slot % static_cast<int>(dbfCacheSize()) + 1;
}

void readPage(std::uint32_t page, void* data, std::size_t size) {
    if (!state().file.Read(dbfPageOffset(page), data, size))
        dbfFileError();
}

void writePage(std::uint64_t offset, const void* data, std::size_t size) {
    if (!state().file.Write(offset, data, size))
        dbfFileError();
}

// In safe mode a changed bucket reaches the file once another one is current.
void storeCurrentIfOther(int slot) {
    const int current = state().currentSlot;
    if (state().safeMode && current != 0 && current != slot && dbfCacheSlot(current).bucket != 0 &&
        dbfSlotChanged(current))
        store_bucket(current, false);
}

// The file always ends with a free page; a page only partly written is cut
// off again.
void appendFreePage() {
    DbfHeader& header = state().header;
    const std::uint32_t added = header.pages + 1;
    state().buckets.push_back({});
    try {
        dbfBlankBucket(added, added);
    } catch (const DbfCommandEnded&) {
        state().buckets.pop_back();
        state().file.Truncate(dbfPageOffset(added));
        throw;
    }
    header.pages = added;
}

// The bucket a page holds. One that a give-back moved there, or freed there
// on a full disk, may be in the cache only, the page on disk still naming
// the bucket that was there before.
std::uint32_t bucketInPage(std::uint32_t page) {
    unsigned char image[kPageHeaderSize];
    readPage(page, image, sizeof image);
    PageHeader held;
    dbfDecodePageHeader(image, held);
    const auto& buckets = state().buckets;
    if (held.bucket != 0 && held.bucket <= buckets.size() && buckets[held.bucket - 1].page == page)
        return held.bucket;
    for (unsigned slot = 1; slot <= dbfCacheSize(); ++slot) {
        const std::uint32_t cached = dbfCacheSlot(static_cast<int>(slot)).bucket;
        if (cached != 0 && dbfBucketEntry(cached, "dbfGiveBackBucket", 3).page == page)
            return cached;
    }
    return held.bucket;
}

}  // namespace

// The passes that keep what they read work out a reference's bucket themselves.
static_assert(kPointsPerBucket == kBucketPoints);

bool dbfSlotChanged(int slot) {
    const std::uint32_t bucket = dbfCacheSlot(slot).bucket;
    return bucket != 0 && state().buckets[bucket - 1].slot < 0;
}

int grab_bucket_in_full(std::uint32_t bucket, std::uint32_t protect) {
    if (dbfCacheSize() == 0)
        dbfMemoryError();
    DbaseState& s = state();
    // A cached bucket reaches here in safe mode only (the inline grab takes
    // the others): the current one is stored first.
    if (bucket != 0 && bucket <= s.buckets.size()) {
        if (const int cached = s.buckets[bucket - 1].slot; cached != 0) {
            const int slot = std::abs(cached);
            storeCurrentIfOther(slot);
            s.currentSlot = slot;
            return slot;
        }
    }
    dbfBucketEntry(bucket, "grab_bucket", 1);
    int victim = state().hand;
    if (protect != 0 && dbfCacheSlot(victim).bucket == protect) {
        advanceHand(victim);
        victim = state().hand;
    }
    if (const std::uint32_t held = dbfCacheSlot(victim).bucket; held != 0) {
        if (dbfSlotChanged(victim)) {
            store_bucket(victim, true);
        } else {
            BucketEntry& out = dbfBucketEntry(held, "grab_bucket", 2);
            dbfForgetBlockRoom(out.block);
            out.slot = 0;
            dbfCacheSlot(victim) = {};
        }
    }
    storeCurrentIfOther(victim);
    load_bucket(bucket, victim);
    state().currentSlot = victim;
    return victim;
}

void load_bucket(std::uint32_t bucket, int slot) {
    BucketEntry& entry = dbfBucketEntry(bucket, "load_bucket", 1);
    unsigned char* records = dbfCacheRecords(slot);
    if (records == nullptr)
        dbfMemoryError();
    unsigned char image[kPageHeaderSize];
    readPage(entry.page, image, sizeof image);
    PageHeader page;
    dbfDecodePageHeader(image, page);
    if (page.count > 0 && !state().file.Read(dbfPageOffset(entry.page) + kPageHeaderSize, records,
                                             std::size_t{page.count} * kSurvCoordSize))
        dbfFileError();
    dbfCacheSlot(slot) = {bucket, page.count, page.next, page.previous};
    dbfForgetSlotPositions(slot);
    entry.slot = slot;
    advanceHand(slot);
}

void store_bucket(int slot, bool evict) {
    CacheSlot& cached = dbfCacheSlot(slot);
    BucketEntry& entry = dbfBucketEntry(cached.bucket, "store_bucket", 1);
    unsigned char image[kPageHeaderSize];
    dbfEncodePageHeader(
        {cached.bucket, cached.next, cached.previous, static_cast<std::uint16_t>(cached.count)}, image);
    const std::uint64_t offset = dbfPageOffset(entry.page);
    writePage(offset, image, sizeof image);
    writePage(offset + kPageHeaderSize, dbfCacheRecords(slot), std::size_t{cached.count} * kSurvCoordSize);
    entry.slot = evict ? 0 : slot;
    if (evict) {
        dbfForgetBlockRoom(entry.block);
        cached = {};
    }
}

void dbfStoreChangedBuckets(bool evict) {
    for (int slot = 1; slot <= static_cast<int>(dbfCacheSize()); ++slot)
        if (dbfSlotChanged(slot))
            store_bucket(slot, evict);
}

void dbfBlankBucket(std::uint32_t bucket, std::uint32_t page) {
    BucketEntry& entry = dbfBucketEntry(bucket, "dbfBlankBucket", 1);
    unsigned char header[kPageHeaderSize];
    dbfEncodePageHeader({bucket, 0, 0, 0}, header);
    if (!state().file.WriteBlankPage(dbfPageOffset(page), header, sizeof header))
        dbfFileError();
    entry.page = page;
}

std::uint32_t next_free_bucket(std::uint32_t protect) {
    DbfHeader& header = state().header;
    const std::uint32_t taken = header.pagesInUse + 1;
    const std::uint32_t bucket = bucketInPage(taken);
    // A write that fails (a full disk) must leave the file and the counts as
    // they were: the next free page is made before the last one is taken.
    if (taken == header.pages)
        appendFreePage();
    grab_bucket(bucket, protect);
    header.pagesInUse = taken;
    try {
        dbfWriteHeader();
    } catch (const DbfCommandEnded&) {
        header.pagesInUse = taken - 1;
        throw;
    }
    return bucket;
}

void dbfGiveBackBucket(std::uint32_t bucket) {
    DbfHeader& header = state().header;
    const std::uint32_t page = dbfBucketEntry(bucket, "dbfGiveBackBucket", 1).page;
    const std::uint32_t last = page == header.pagesInUse ? bucket : bucketInPage(header.pagesInUse);
    // What may fail to be read or written is done before anything changes:
    // the freed bucket held in a slot, then the last used page's bucket.
    const int freedSlot = grab_bucket(bucket, 0);
    const int lastSlot = last != bucket ? grab_bucket(last, bucket) : 0;
    BucketEntry& freed = dbfBucketEntry(bucket, "dbfGiveBackBucket", 1);
    dbfForgetBlockRoom(freed.block);
    freed = {};
    if (last != bucket) {
        // The last used page's bucket moves into the freed page, so pages 1..U stay the used ones.
        dbfBucketEntry(last, "dbfGiveBackBucket", 2).page = page;
        dbfMarkSlotChanged(lastSlot, "dbfRemCoord", 5);
    }
    const std::uint32_t blank = header.pagesInUse;
    --header.pagesInUse;
    try {
        dbfBlankBucket(bucket, blank);
    } catch (const DbfCommandEnded&) {
        // A full disk: the freed page is still owed its blank header, which
        // the freed bucket, kept empty and changed in its slot, writes later.
        dbfCacheSlot(freedSlot) = {bucket, 0, 0, 0};
        dbfForgetSlotPositions(freedSlot);
        freed = {blank, -freedSlot, 0};
        throw;
    }
    dbfCacheSlot(freedSlot) = {};
    if (state().currentSlot == freedSlot)
        state().currentSlot = 0;
    dbfWriteHeader();
}

void dbfWriteHeader() {
    unsigned char image[kHeaderSize];
    dbfEncodeHeader(state().header, image);
    writePage(0, image, sizeof image);
}

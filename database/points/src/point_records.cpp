#include "database/points/point_records.h"

#include <cstdlib>
#include <cstring>

#include "cad/store/byte_io.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/names_table.h"
#include "database/points/point_bulk.h"
#include "database/points/point_lines.h"
#include "point_block_room.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_changes.h"
#include "point_coords.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_records_internal.h"
#include "point_view.h"

namespace {

// What a cached bucket's positions hold of a record image.
struct PlacedImage {
    double y = 0, x = 0, z = 0;
    std::uint16_t surface = 0;

    explicit PlacedImage(const unsigned char* image)
        : z(dbfImageHeight(image)), surface(dbfImageSurface(image)) {
        dbfImagePosition(image, y, x);
    }
    bool operator==(const PlacedImage&) const = default;
};

constexpr std::size_t kWorkOffset = 140;

bool grabCoord(SURVCOORD& rec, unsigned ref) {
    RecordAt at{};
    if (!dbfGrabRecord(ref, at))
        return false;
    dbfDecodeCoord(dbfRecordImage(at), rec);
    dbfCoordToProjected(rec);
    return true;
}

// The first count work bytes of ref's record.
void storeWorkBytes(unsigned ref, const std::uint8_t* bytes, std::size_t count) {
    if (ref == 0)
        return;
    dbfCommand(0, [&] {
        RecordAt at{};
        if (!dbfGrabRecord(ref, at))
            return 0;
        std::memcpy(dbfRecordImage(at) + kWorkOffset, bytes, count);
        dbfMarkSlotChanged(at.cacheSlot, "dbfStoreCoordFlags", 1);
        return 0;
    });
}

// A line joins points of one surface only: an edit that moved the point to
// another surface deletes its lines to the partners it left behind.
void dropLinesToOtherSurfaces(unsigned ref) {
    SURVCOORD point;
    if (!dbfGrabCoord(point, ref))
        return;
    const auto drop = [&](unsigned partnerRef) {
        SURVCOORD partner;
        if (!dbfGrabCoord(partner, partnerRef))
            return;
        if ((partner.surface & 0xFF) != (point.surface & 0xFF))
            dbfDelLine(ref, partnerRef, 0, 1);
    };
    for (unsigned partnerRef : point.lines)
        drop(partnerRef);
    for (unsigned partnerRef : point.shadows)
        drop(partnerRef);
}

// The stored form of rec. A position that projects back to exactly what is
// stored keeps its stored latitude and longitude, so that grabbing and
// storing a point again and again never moves it.
SURVCOORD storedForm(const SURVCOORD& rec, const unsigned char* current, bool& moved) {
    SURVCOORD stored = rec;
    SURVCOORD now;
    dbfDecodeCoord(current, now);
    SURVCOORD projected = now;
    dbfCoordToProjected(projected);
    moved = projected.y != rec.y || projected.x != rec.x;
    if (moved) {
        dbfCoordToStored(stored);
    } else {
        stored.x = now.x;
        stored.y = now.y;
    }
    return stored;
}

void noteChange(bool dirtyView) {
    dbfDbaseState().changed = true;
    if (dirtyView)
        dbfSetViewDirty();
}

// Finds room at the end of the block's chain, taking and linking a free
// bucket when the chain is full or there is none.
// The walk starts where the block's last add ended while the buckets
// before it stay full and cached (`point_block_room.h`): grabbing those
// again would change nothing.
RecordAt roomInBlock(std::uint16_t block) {
    DbaseState& s = dbfDbaseState();
    std::uint32_t bucket = dbfBlockRoomStart(block);
    if (bucket == 0) {
        bucket = next_free_bucket(s.protectedBucket);
        s.blocks[block] = bucket;
        return {std::abs(dbfBucketEntry(bucket, "dbfAddCoord", 1).slot), 1};
    }
    const std::uint64_t epoch = dbfBlockRoomEpoch(block);
    for (;;) {
        const int cacheSlot = grab_bucket(bucket, s.protectedBucket);
        const CacheSlot& held = dbfCacheSlot(cacheSlot);
        if (held.count < static_cast<std::uint32_t>(kBucketPoints)) {
            dbfKeepBlockRoom(block, bucket, epoch);
            return {cacheSlot, static_cast<int>(held.count) + 1};
        }
        if (held.next != 0) {
            bucket = held.next;
            continue;
        }
        const std::uint32_t full = bucket;
        const std::uint32_t added = next_free_bucket(full);  // the full bucket stays in the cache meanwhile
        dbfCacheSlot(cacheSlot).next = added;
        dbfMarkSlotChanged(cacheSlot, "dbfAddCoord", 1);
        const int addedSlot = std::abs(dbfBucketEntry(added, "dbfAddCoord", 1).slot);
        dbfCacheSlot(addedSlot).previous = full;
        dbfKeepBlockRoom(block, added, epoch);
        return {addedSlot, 1};
    }
}

int addCoord(SURVCOORD& rec, unsigned& ref) {
    AddedPoint added;
    if (!dbfTakeAddRoom(rec, added))
        return 0;
    dbfWriteAdded(added);
    ref = added.ref;
    return 1;
}

// Unlinks an emptied bucket from its chain and gives it back.
void releaseBucket(std::uint32_t bucket, const CacheSlot& links) {
    DbaseState& s = dbfDbaseState();
    const std::uint16_t block = dbfBucketEntry(bucket, "dbfRemCoord", 3).block;
    if (links.previous != 0) {
        const int slot = grab_bucket(links.previous, s.protectedBucket);
        dbfCacheSlot(slot).next = links.next;
        dbfMarkSlotChanged(slot, "dbfRemCoord", 4);
    }
    if (links.next != 0) {
        const int slot = grab_bucket(links.next, s.protectedBucket);
        dbfCacheSlot(slot).previous = links.previous;
        dbfMarkSlotChanged(slot, "dbfRemCoord", 4);
    }
    if (s.blocks[block] == bucket)
        s.blocks[block] = links.next;
    dbfForgetBlockRoom(block);
    // Its last point goes with it, whether or not a neighbour in the chain was marked.
    dbfNoteBucketChanged(bucket, block);
    dbfGiveBackBucket(bucket);
}

// now, unless null: the point the returned reference names afterwards, as
// dbfGrabCoord gives it.
unsigned remCoord(unsigned ref, SURVCOORD* now, unsigned* movedFrom = nullptr) {
    DbaseState& s = dbfDbaseState();
    const PointPlace place = dbfSplitRef(ref);
    RecordAt found{};
    // Removing past the bucket's count would drop the bucket's last point.
    if (!dbfGrabRecord(ref, found))
        return 0;
    s.header.limitsValid = 0;
    s.protectedBucket = place.bucket;
    const int count = static_cast<int>(dbfCacheSlot(found.cacheSlot).count);
    SURVCOORD removed;
    dbfDecodeCoord(dbfRecordImage(found), removed);
    dbfRedirectPartners(removed, ref, 0);

    unsigned result = 0;
    RecordAt at{};
    dbfGrabRecord(ref, at);
    if (place.slot != count) {
        // The bucket stays packed: its last point moves into the freed slot.
        std::memcpy(dbfRecordImage(at), dbfSlotRecord(at.cacheSlot, count), kSurvCoordSize);
        SURVCOORD moved;
        dbfDecodeCoord(dbfRecordImage(at), moved);
        dbfRedirectPartners(moved, dbfMakeRef(place.bucket, count), ref);
        if (movedFrom != nullptr)
            *movedFrom = dbfMakeRef(place.bucket, count);
        result = ref;
        // Its redirection changed its partners, not it: what was read is what stands there.
        if (now != nullptr) {
            *now = moved;
            dbfCoordToProjected(*now);
            now = nullptr;
        }
    } else {
        SURVCOORD next;
        unsigned cursor = ref;
        result = dbfNextCoord(next, cursor);
    }
    s.protectedBucket = 0;
    const int cacheSlot = grab_bucket(place.bucket, 0);
    const CacheSlot links = dbfCacheSlot(cacheSlot);
    // Counted gone before its bucket is given back: a full disk that fails
    // the give-back's write leaves the point gone all the same.
    noteChange(true);
    --s.pointCount;
    dbfSetNamesOld(1);
    if (count == 1) {
        releaseBucket(place.bucket, links);
    } else {
        --dbfCacheSlot(cacheSlot).count;
        dbfMarkSlotChanged(cacheSlot, "dbfRemCoord", 2);
        // The bucket has room again, maybe before where the block's adds went on.
        dbfForgetBlockRoom(dbfBucketEntry(place.bucket, "dbfRemCoord", 2).block);
    }
    if (now != nullptr && result != 0)
        grabCoord(*now, result);
    return result;
}

}  // namespace

bool dbfTakeAddRoom(const SURVCOORD& rec, AddedPoint& added) {
    DbaseState& s = dbfDbaseState();
    added.stored = rec;
    dbfCoordToStored(added.stored);
    if (!dbfStoredCoordPlaced(rec, added.stored, added.block)) {
        ErrorMessage(
            "Large coordinate impossible for current projection.\nCheck your data or use Local projection.");
        return false;
    }
    s.header.limitsValid = 0;
    added.at = roomInBlock(added.block);
    added.ref = dbfMakeRef(dbfCacheSlot(added.at.cacheSlot).bucket, added.at.slot);
    return true;
}

void dbfWriteAdded(const AddedPoint& added) {
    DbaseState& s = dbfDbaseState();
    CacheSlot& held = dbfCacheSlot(added.at.cacheSlot);
    dbfEncodeCoord(added.stored, dbfRecordImage(added.at));
    held.count = static_cast<std::uint32_t>(added.at.slot);
    // The block first: the change is logged as the block's.
    dbfBucketEntry(held.bucket, "dbfAddCoord", 2).block = added.block;
    dbfMarkSlotChanged(added.at.cacheSlot, "dbfAddCoord", 2);
    noteChange(true);
    ++s.pointCount;
    dbfSetNamesOld(1);
}

bool dbfGrabCoord(SURVCOORD& rec, unsigned ref) {
    if (ref == 0)
        return false;
    return dbfCommand(false, [&] { return grabCoord(rec, ref); });
}

void dbfStoreCoord(SURVCOORD& rec, unsigned ref, int dirtyView) {
    if (ref == 0)
        return;
    const bool leavesBlock = dbfCommand(false, [&] {
        RecordAt at{};
        if (!dbfGrabRecord(ref, at))
            return false;
        unsigned char* image = dbfRecordImage(at);
        bool moved = false;
        const SURVCOORD stored = storedForm(rec, image, moved);
        // Left in a chain of another block, the point would be missed by
        // walks of where it lies, and as its chain's first point it would
        // carry the chain to that block at the next opening. A position the
        // projection cannot hold goes the same way, to be refused as an
        // edit refuses it.
        if ((moved && !dbfStoredCoordValid(rec, stored)) ||
            dbfStoredBlock(stored) != dbfBucketEntry(dbfSplitRef(ref).bucket, "dbfStoreCoord", 1).block)
            return true;
        const PlacedImage before(image);
        dbfEncodeCoord(stored, image);
        dbfMarkSlotChanged(at.cacheSlot, "dbfStoreCoord", 1, PlacedImage(image) == before);
        noteChange(dirtyView != 0);
        return false;
    });
    if (leavesBlock) {
        SURVCOORD moved = rec;
        dbfEditCoord(moved, ref);
    }
}

bool dbfGrabLinks(SURVCOORD& rec, unsigned ref, RecordAt& at) {
    if (ref == 0)
        return false;
    return dbfCommand(false, [&] {
        if (!dbfGrabRecord(ref, at))
            return false;
        dbfDecodeLinks(dbfRecordImage(at), rec);
        return true;
    });
}

bool dbfStoreLinks(const SURVCOORD& rec, unsigned ref) {
    if (ref == 0)
        return true;
    return dbfCommand(false, [&] {
        if (RecordAt at{}; dbfGrabRecord(ref, at))
            dbfStoreLinksAt(at, rec);
        return true;
    });
}

bool dbfStoreLinksGrabbed(const SURVCOORD& rec, unsigned ref, RecordAt at) {
    DbaseState& s = dbfDbaseState();
    const PointPlace place = dbfSplitRef(ref);
    const bool kept = !s.safeMode && at.cacheSlot != 0 && place.bucket != 0 &&
                      place.bucket <= s.buckets.size() &&
                      std::abs(s.buckets[place.bucket - 1].slot) == at.cacheSlot;
    if (!kept)
        return dbfStoreLinks(rec, ref);
    return dbfCommand(false, [&] {
        s.currentSlot = at.cacheSlot;
        if (static_cast<std::uint32_t>(at.slot) <= dbfCacheSlot(at.cacheSlot).count)
            dbfStoreLinksAt(at, rec);
        return true;
    });
}

void dbfStoreLinksAt(RecordAt at, const SURVCOORD& rec) {
    dbfEncodeLinks(rec, dbfRecordImage(at));
    dbfLinksChangedAt(at);
}

void dbfLinksChangedAt(RecordAt at) {
    dbfMarkLinksChangedAt(at);
    noteChange(true);
}

void dbfNoteRecordsChanged() {
    noteChange(true);
}

void dbfStoreCoordFlags(SURVCOORD& rec, unsigned ref) {
    storeWorkBytes(ref, rec.work, sizeof rec.work);
}

void dbfStoreWorkRef(unsigned ref, unsigned value) {
    const tWorkRefStore store{ref, value};
    dbfStoreWorkRefs({&store, 1});
}

void dbfStoreWorkRefs(std::span<const tWorkRefStore> stores) {
    // The bucket of the record stored last: the next record of the same
    // bucket lies in the same cache slot, which a grab would only give again.
    std::uint32_t bucket = 0;
    int cacheSlot = 0;
    for (const tWorkRefStore& store : stores) {
        if (store.ref == 0)
            continue;
        dbfCommand(0, [&] {
            const PointPlace place = dbfSplitRef(store.ref);
            RecordAt at{};
            if (place.bucket == bucket && place.bucket != 0) {
                if (static_cast<std::uint32_t>(place.slot) > dbfCacheSlot(cacheSlot).count)
                    return 0;
                at = {cacheSlot, place.slot};
            } else {
                bucket = 0;
                if (!dbfGrabRecord(store.ref, at))
                    return 0;
                bucket = place.bucket;
                cacheSlot = at.cacheSlot;
            }
            // Little-endian, as dbfSetWorkRef puts it in the record's bytes.
            cadPut(dbfRecordImage(at), kWorkOffset, static_cast<std::uint32_t>(store.value));
            dbfMarkSlotChanged(at.cacheSlot, "dbfStoreCoordFlags", 1);
            return 0;
        });
    }
}

bool dbfCoordStorable(const SURVCOORD& rec) {
    SURVCOORD stored = rec;
    dbfCoordToStored(stored);
    return dbfStoredCoordValid(rec, stored);
}

int dbfAddCoord(SURVCOORD& rec, unsigned& ref) {
    ref = 0;
    const int added = dbfCommand(0, [&] { return addCoord(rec, ref); });
    if (added == 0)
        ref = 0;
    return added;
}

unsigned dbfRemCoord(unsigned ref) {
    return dbfCommand(0u, [&] { return remCoord(ref, nullptr); });
}

unsigned dbfRemCoordGrabNext(unsigned ref, SURVCOORD& next) {
    return dbfCommand(0u, [&] { return remCoord(ref, &next); });
}

unsigned dbfRemCoordGrabNext(unsigned ref, SURVCOORD& next, unsigned& movedFrom) {
    movedFrom = 0;
    return dbfCommand(0u, [&] { return remCoord(ref, &next, &movedFrom); });
}

unsigned dbfEditCoord(SURVCOORD& rec, unsigned ref) {
    unsigned added = 0;
    if (dbfAddCoord(rec, added) == 0)
        return 0;
    return dbfCommand(0u, [&] {
        dbfRedirectPartners(rec, ref, added);
        dropLinesToOtherSurfaces(added);
        const bool sameBucket = dbfSplitRef(added).bucket == dbfSplitRef(ref).bucket;
        dbfRemCoord(ref);
        // Added last to the old point's bucket, the new point fills the old slot.
        const unsigned result = sameBucket ? ref : added;
        dbfGrabCoord(rec, result);
        noteChange(true);
        return result;
    });
}

void dbfPackStruct(char* name, double y, double x, double z, unsigned short surface, SURVCOORD& rec) {
    std::memset(&rec, 0, sizeof rec);
    if (name != nullptr)
        dbfNameCopy(rec.name, name);
    rec.y = y;
    rec.x = x;
    rec.z = z;
    rec.surface = surface;
}

int dbfCoordExists(SURVCOORD& rec, unsigned ref) {
    if (ref == 0)
        return 0;
    return dbfCommand(0, [&] {
        RecordAt at{};
        if (!dbfGrabRecord(ref, at))
            return 0;
        dbfDecodeCoord(dbfRecordImage(at), rec);
        return rec.x != 0 || rec.y != 0 ? 1 : 0;
    });
}

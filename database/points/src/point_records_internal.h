#pragma once
// What the record operations share: reaching a record in its cache slot and
// the line references that point at a record.

#include <cstdint>

#include "database/points/survey_coord.h"
#include "point_buckets.h"

struct RecordAt {
    int cacheSlot;
    int slot;
};
// A reference to a bucket the file does not have: told once; false.
bool dbfDamagedReference(std::uint32_t bucket);
// Grabs the record's bucket (the protected bucket kept) and names its place
// in at; false when ref names no point of the file (see dbfGrabCoord).
// Inline, as a line's end reached in a cached bucket is only looked up.
inline bool dbfGrabRecord(std::uint32_t ref, RecordAt& at) {
    DbaseState& s = dbfDbaseState();
    const PointPlace place = dbfSplitRef(ref);
    if (place.bucket == 0)
        return false;
    if (place.bucket > s.buckets.size())
        return dbfDamagedReference(place.bucket);
    const int cacheSlot = grab_bucket(place.bucket, s.protectedBucket);
    // Past the bucket's count lie the records of removed points, or nothing read.
    if (static_cast<std::uint32_t>(place.slot) > dbfCacheSlot(cacheSlot).count)
        return false;
    at = {cacheSlot, place.slot};
    return true;
}
// The record image of a grabbed record.
inline unsigned char* dbfRecordImage(RecordAt at) {
    return dbfSlotRecord(at.cacheSlot, at.slot);
}

// A line's edit touches only the surface, feature bits and line slots of its
// two ends: these read them (the rest of rec left as it was) and write back
// only the feature bits and slots, so that the coordinates are neither
// converted nor stored again. The store is false only when it failed (the
// write that had to come first); a reference naming no point stores nothing.
// The grab names the record's place in at.
bool dbfGrabLinks(SURVCOORD& rec, unsigned ref, RecordAt& at);
bool dbfStoreLinks(const SURVCOORD& rec, unsigned ref);
// dbfStoreLinks of the record of ref grabbed at at (none: {}): outside safe
// mode, while its bucket stays in that cache slot, the grab would only make
// the slot current again, so it is made current without one.
bool dbfStoreLinksGrabbed(const SURVCOORD& rec, unsigned ref, RecordAt at);
// The store of dbfStoreLinks on a record already grabbed.
void dbfStoreLinksAt(RecordAt at, const SURVCOORD& rec);
// What that store tells of a grabbed record whose links were changed in its
// image: its bucket marked changed, then the database noted changed.
void dbfLinksChangedAt(RecordAt at);
inline void dbfMarkLinksChangedAt(RecordAt at) {
    dbfMarkSlotChanged(at.cacheSlot, "dbfStoreCoord", 1, true);
}
// The database and its view noted changed, as each write notes them.
void dbfNoteRecordsChanged();

// An add in two steps, so that what the new point's record holds can be
// worked out against the reference it takes before it is written once.
struct AddedPoint {
    SURVCOORD stored;  // the record as it is to be stored
    std::uint16_t block = 0;
    RecordAt at{};  // its room at the end of the block's chain, grabbed
    std::uint32_t ref = 0;
};
// Takes the room rec's add goes into; false (told) when the projection
// cannot hold rec's position. Until the add is written nothing else may
// add to the database, and the room's bucket must stay in the cache: it may
// hold a chain link still to be marked changed.
bool dbfTakeAddRoom(const SURVCOORD& rec, AddedPoint& added);
// Writes the taken room's record; added.at names the room's bucket in the
// cache as it is now.
void dbfWriteAdded(const AddedPoint& added);

// In every partner of rec, references to from become to (own partners: their
// shadow references; shadow partners: their own line references).
void dbfRedirectPartners(const SURVCOORD& rec, std::uint32_t from, std::uint32_t to);

// The status byte of a surface word's plain surface (0 outside 1..128).
unsigned char dbfSurfaceStatusByte(std::uint16_t surface);

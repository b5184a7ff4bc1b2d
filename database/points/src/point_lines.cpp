#include "database/points/point_lines.h"

#include <algorithm>
#include <iterator>

#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "platform/ui/message_box.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_link_ends.h"
#include "point_records_internal.h"

namespace {

SURVCOORD Grab(unsigned ref) {
    SURVCOORD rec{};
    dbfGrabCoord(rec, ref);
    return rec;
}

int FindSlot(const std::uint32_t* slots, int count, unsigned ref) {
    for (int i = 0; i < count; ++i)
        if (slots[i] == ref)
            return i;
    return -1;
}

template <class End>
void SetFeature(End& end, int slot, bool feature) {
    const auto mask = static_cast<std::uint8_t>(1u << slot);
    end.SetFeatures(feature ? (end.Features() | mask) : (end.Features() & ~mask));
}

bool IsFeature(const SURVCOORD& rec, int slot) {
    return (rec.features >> slot) & 1u;
}

void SetFeature(SURVCOORD& rec, int slot, bool feature) {
    CRecordLinkEnd end(rec);
    SetFeature(end, slot, feature);
}

void Beep(int beep) {
    if (beep)
        MessageBeep(0);
}

template <class End>
int FreeShadow(const End& end) {
    for (int j = 0; j < kShadowLines; ++j)
        if (end.Shadow(j) == 0)
            return j;
    return -1;
}

// A new line owned by owner in a free own slot, with a free shadow slot of other.
template <class Owner, class Other>
bool Link(Owner& owner, unsigned ownerRef, Other& other, unsigned otherRef, bool feature) {
    for (int i = 0; i < kOwnLines; ++i) {
        if (owner.Line(i))
            continue;
        const int j = FreeShadow(other);
        if (j < 0)
            return false;
        owner.SetLine(i, otherRef);
        other.SetShadow(j, ownerRef);
        SetFeature(owner, i, feature);
        return true;
    }
    return false;
}

// Clears the line owned by owner in slot, and other's shadow slot of owner;
// false when other held no such shadow.
bool Unlink(SURVCOORD& owner, int slot, unsigned ownerRef, SURVCOORD& other) {
    owner.lines[slot] = 0;
    SetFeature(owner, slot, false);
    const int shadow = FindSlot(other.shadows, kShadowLines, ownerRef);
    if (shadow < 0)
        return false;
    other.shadows[shadow] = 0;
    return true;
}

bool KindRefused(const SURVCOORD& owner, int slot, int feature, int force) {
    return !force && (feature != 0) != IsFeature(owner, slot);
}

// Both ends' lines stored, 1; 0 when either store failed (the message said
// why), A's end then put back as it was, so that no half line stays. An end
// that names no point (a damaged reference) has nothing to store. Each end
// is stored where it was grabbed (atA, atB) while it stays there; one not
// grabbed ({}) is grabbed for its store.
int StoreEnds(const SURVCOORD& recA, unsigned a, RecordAt atA, const SURVCOORD& recB, unsigned b,
              RecordAt atB, const SURVCOORD& beforeA) {
    if (!dbfStoreLinksGrabbed(recA, a, atA))
        return 0;
    if (!dbfStoreLinksGrabbed(recB, b, atB)) {
        dbfStoreLinks(beforeA, a);
        return 0;
    }
    return 1;
}

// What adding the line a-b makes of the two ends' links, as read.
enum class LineChange { kNone, kRefused, kOwnerA, kOwnerB, kBoth };

// An existing line of owner's slot made a feature line, when asked and it is not one yet.
template <class Owner>
bool MakeFeature(Owner& owner, int slot, int feature) {
    if (owner.IsFeature(slot) || !feature)
        return false;
    SetFeature(owner, slot, true);
    return true;
}

// Decides the line on recA and recB, changing them as the line needs: an
// existing plain line made a feature line changes its owner only, a new line
// both ends.
template <class EndA, class EndB>
LineChange PlanLine(EndA& recA, unsigned a, EndB& recB, unsigned b, int feature) {
    if (recA.Surface() != recB.Surface())
        return LineChange::kRefused;
    // Most lines planned are new: the slots are told apart only when one may hold the line.
    if (recA.MayOwnLineTo(b) || recB.MayOwnLineTo(a)) {
        for (int i = 0; i < kOwnLines; ++i) {
            if (recA.Line(i) == b)
                return MakeFeature(recA, i, feature) ? LineChange::kOwnerA : LineChange::kNone;
            if (recB.Line(i) == a)
                return MakeFeature(recB, i, feature) ? LineChange::kOwnerB : LineChange::kNone;
        }
    }
    if (!Link(recA, a, recB, b, feature) && !Link(recB, b, recA, a, feature))
        return LineChange::kRefused;
    return LineChange::kBoth;
}

LineChange PlanLine(SURVCOORD& recA, unsigned a, SURVCOORD& recB, unsigned b, int feature) {
    CRecordLinkEnd endA(recA), endB(recB);
    return PlanLine(endA, a, endB, b, feature);
}

// Where partner b's record is, when it lies in the new point's bucket and
// safe mode is off: the room's cache slot, which the add keeps cached, with
// no grab (a grab of a cached bucket outside safe mode only makes it
// current). False when b is elsewhere.
bool InRoom(const AddedPoint& added, std::uint32_t bucket, unsigned b, RecordAt& at) {
    DbaseState& s = dbfDbaseState();
    const PointPlace place = dbfSplitRef(b);
    if (s.safeMode || place.bucket != bucket || dbfCacheSlot(added.at.cacheSlot).bucket != bucket)
        return false;
    s.currentSlot = added.at.cacheSlot;
    at = {added.at.cacheSlot, place.slot};
    return true;
}

// The line from the point to be added, its links as added.stored, to b, its
// end at b written and the new point's end planned in added.stored; whether
// that changed. An end that names no point has no line. A partner in the new
// point's bucket is left for the new point's write to mark changed, which
// follows at once: outside safe mode nothing is written in between. marked
// is set when b's bucket was marked changed; the new point's write notes the
// database changed for both.
bool JoinPartner(AddedPoint& added, std::uint32_t bucket, unsigned b, int feature, bool& marked) {
    if (b == 0 || b == added.ref)
        return false;
    RecordAt at{};
    const bool inRoom = InRoom(added, bucket, b, at);
    if (inRoom ? static_cast<std::uint32_t>(at.slot) > dbfCacheSlot(at.cacheSlot).count : !dbfGrabRecord(b, at))
        return false;
    // The partner's end is planned in its cached image, which only a line
    // to it changes; the new point's end is taken only once that is marked.
    CImageLinkEnd endB(dbfRecordImage(at));
    CPlannedLinkEnd endA(added.stored);
    const LineChange change = PlanLine(endA, added.ref, endB, b, feature);
    if ((change == LineChange::kOwnerB || change == LineChange::kBoth) && !inRoom) {
        dbfMarkLinksChangedAt(at);
        marked = true;
    }
    endA.TakeInto(added.stored);
    return change == LineChange::kOwnerA || change == LineChange::kBoth;
}

void TakeLinks(SURVCOORD& stored, const SURVCOORD& links) {
    stored.features = links.features;
    std::copy(std::begin(links.lines), std::end(links.lines), std::begin(stored.lines));
    std::copy(std::begin(links.shadows), std::end(links.shadows), std::begin(stored.shadows));
}

// The lines made to the partners, of links as planned from rec.
SURVCOORD LinesMade(const SURVCOORD& rec, const SURVCOORD& links) {
    SURVCOORD made = links;
    for (int i = 0; i < kOwnLines; ++i)
        made.lines[i] = made.lines[i] == rec.lines[i] ? 0 : made.lines[i];
    for (int i = 0; i < kShadowLines; ++i)
        made.shadows[i] = made.shadows[i] == rec.shadows[i] ? 0 : made.shadows[i];
    return made;
}

// The partners joined to the point whose room is taken, each partner read
// and written once, then the new record written once with its lines. A
// partner an error stops is left out, as its own dbfAddLine would fail; when
// the new point's bucket cannot be reached again (safe mode's write of the
// partner's bucket failing), the partners' ends are taken back and the point
// is written where its room is, as the add would have written it first.
// False when the point could not be written.
bool AddJoined(const SURVCOORD& rec, AddedPoint& added, const unsigned* partners, int count, int feature) {
    DbaseState& s = dbfDbaseState();
    const std::uint32_t bucket = dbfSplitRef(added.ref).bucket;
    const std::uint32_t protectedBefore = s.protectedBucket;
    s.protectedBucket = bucket;
    // The record to store has rec's links until the partners' lines are planned in it.
    bool changed = false;
    bool marked = false;
    for (int k = 0; k < count; ++k)
        changed =
            dbfCommand(false, [&] { return JoinPartner(added, bucket, partners[k], feature, marked); }) || changed;
    const bool written = dbfCommand(false, [&] {
        added.at.cacheSlot = grab_bucket(bucket, s.protectedBucket);
        dbfWriteAdded(added);
        return true;
    });
    bool stored = written;
    if (!written) {
        stored = dbfCommand(false, [&] {
            if (changed)
                dbfRedirectPartners(LinesMade(rec, added.stored), added.ref, 0);
            if (dbfCacheSlot(added.at.cacheSlot).bucket != bucket)
                return false;
            TakeLinks(added.stored, rec);
            dbfWriteAdded(added);
            return true;
        });
    }
    if (!stored && marked)
        dbfNoteRecordsChanged();
    s.protectedBucket = protectedBefore;
    return stored;
}

}  // namespace

int dbfAddLine(unsigned a, unsigned b, int feature, int beep) {
    unsigned owner = 0;
    return dbfAddLine(a, b, feature, beep, owner);
}

int dbfAddLine(unsigned a, unsigned b, int feature, int beep, unsigned& owner) {
    if (a == b)
        return 0;
    SURVCOORD recA{};
    SURVCOORD recB{};
    RecordAt atA{}, atB{};
    if (!dbfGrabLinks(recA, a, atA) || !dbfGrabLinks(recB, b, atB)) {
        Beep(beep);
        return 0;
    }
    const SURVCOORD beforeA = recA;
    // Each end is stored where it was read, unless B's read moved A.
    switch (PlanLine(recA, a, recB, b, feature)) {
        case LineChange::kNone:
            return 0;
        case LineChange::kRefused:
            Beep(beep);
            return 0;
        case LineChange::kOwnerA:
            owner = a;
            return dbfStoreLinksGrabbed(recA, a, atA) ? 1 : 0;
        case LineChange::kOwnerB:
            owner = b;
            return dbfStoreLinksGrabbed(recB, b, atB) ? 1 : 0;
        case LineChange::kBoth:
            owner = FindSlot(recA.lines, kOwnLines, b) >= 0 ? a : b;
            break;
    }
    return StoreEnds(recA, a, atA, recB, b, atB, beforeA);
}

int dbfAddJoinedCoord(SURVCOORD& rec, unsigned& ref, const unsigned* partners, int count, int feature) {
    ref = 0;
    AddedPoint added;
    if (!dbfCommand(false, [&] { return dbfTakeAddRoom(rec, added); }))
        return 0;
    if (!AddJoined(rec, added, partners, count, feature))
        return 0;
    ref = added.ref;
    return 1;
}

int dbfDelLine(unsigned a, unsigned b, int feature, int force) {
    SURVCOORD recA = Grab(a);
    const SURVCOORD beforeA = recA;
    SURVCOORD recB{};
    bool cleared = false;
    int slot = FindSlot(recA.lines, kOwnLines, b);
    if (slot >= 0) {
        if (KindRefused(recA, slot, feature, force))
            return 0;
        recB = Grab(b);
        if (Unlink(recA, slot, a, recB))
            return StoreEnds(recA, a, {}, recB, b, {}, beforeA);
        cleared = true;
    }
    recB = Grab(b);
    slot = FindSlot(recB.lines, kOwnLines, a);
    if (slot >= 0) {
        if (KindRefused(recB, slot, feature, force))
            return 0;
        const bool unlinked = Unlink(recB, slot, b, recA);
        cleared = true;
        if (unlinked)
            return StoreEnds(recA, a, {}, recB, b, {}, beforeA);
    }
    if (!cleared) {
        MessageBeep(0);
        return 0;
    }
    return StoreEnds(recA, a, {}, recB, b, {}, beforeA);
}

int dbfDelPlainLines(unsigned ref) {
    std::uint32_t others[kOwnLines];
    int count = 0;
    dbfCommand(false, [&] {
        RecordAt at{};
        if (!dbfGrabRecord(ref, at))
            return false;
        const CImageLinkEnd owner(dbfRecordImage(at));
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (owner.Line(slot) != 0 && !owner.IsFeature(slot))
                others[count++] = owner.Line(slot);
        return true;
    });
    if (count == 0)
        return 0;
    for (int k = 0; k < count; ++k) {
        dbfCommand(false, [&] {
            RecordAt at{};
            if (!dbfGrabRecord(others[k], at))
                return false;
            CImageLinkEnd other(dbfRecordImage(at));
            for (int slot = 0; slot < kShadowLines; ++slot) {
                if (other.Shadow(slot) == ref) {
                    other.SetShadow(slot, 0);
                    break;
                }
            }
            dbfMarkLinksChangedAt(at);
            return true;
        });
    }
    // Grabbed again: the other ends' grabs may have taken its bucket's cache slot.
    const bool cleared = dbfCommand(false, [&] {
        RecordAt at{};
        if (!dbfGrabRecord(ref, at))
            return false;
        CImageLinkEnd owner(dbfRecordImage(at));
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (owner.Line(slot) != 0 && !owner.IsFeature(slot))
                owner.SetLine(slot, 0);
        dbfMarkLinksChangedAt(at);
        return true;
    });
    // Noted as a point's store notes it: the view is left to the lines that follow.
    dbfChanged();
    return cleared ? count : 0;
}

int dbfIsFeatureLine(SURVCOORD& recB, unsigned a, unsigned b) {
    int slot = FindSlot(recB.lines, kOwnLines, a);
    if (slot >= 0)
        return IsFeature(recB, slot);
    const SURVCOORD recA = Grab(a);
    slot = FindSlot(recA.lines, kOwnLines, b);
    return slot >= 0 ? IsFeature(recA, slot) : 0;
}

void dbfAdjustShadowRef(SURVCOORD& rec, unsigned oldRef, unsigned newRef) {
    dbfCommand(0, [&] {
        dbfRedirectPartners(rec, oldRef, newRef);
        return 0;
    });
    dbfChanged();
}

/*
 * Numbers a point's own lines and its shadow lines as one run of slots, and keeps a mark bit per
 * slot in the record's work bytes.
 */
#include "survey/exchange/link_marks.h"

#include "database/points/point_records.h"

unsigned surveyLinkPartner(const SURVCOORD& rec, int slot) {
    return slot < kOwnLines ? rec.lines[slot] : rec.shadows[slot - kOwnLines];
}

int surveyLinkSlotTo(const SURVCOORD& rec, unsigned partner) {
    if (partner == 0)
        return -1;
    for (int slot = 0; slot < kLinkSlots; ++slot)
        if (surveyLinkPartner(rec, slot) == partner)
            return slot;
    return -1;
}

// Slot 10 is bit 2 of work[1], since 10 / 8 = 1 and 10 % 8 = 2.
bool surveyLinkMarked(const SURVCOORD& rec, int slot) {
    return (rec.work[slot / 8] >> (slot % 8) & 1) != 0;
}

void surveyMarkLink(SURVCOORD& rec, int slot) {
    rec.work[slot / 8] |= static_cast<std::uint8_t>(1u << (slot % 8));
}

void surveyClearLinkMarks(SURVCOORD& rec) {
    rec.work[0] = rec.work[1] = rec.work[2] = 0;
}

bool surveyMarkStoredLink(unsigned ref, unsigned partner) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return false;
    // Marks this end only; the partner's record needs a call of its own.
    const int slot = surveyLinkSlotTo(rec, partner);
    if (slot < 0)
        return false;
    surveyMarkLink(rec, slot);
    dbfStoreCoordFlags(rec, ref);
    return true;
}

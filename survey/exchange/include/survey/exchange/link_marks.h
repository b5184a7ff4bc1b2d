#pragma once
// The visit marks the exports that walk the lines between points keep in a
// point's first three status bytes, one mark per link slot: own line i (0 to
// 7) is bit i of the first byte, back-reference k (0 to 15) bit k % 8 of the
// second byte (k below 8) or of the third. A mark at A for the slot leading
// to B says the export has handled the link from A along A-B; the marks mean
// nothing outside the export that set them. Marks are set by or-ing, on the
// caller's copy of the record, which stores them (dbfStoreCoordFlags).

#include "database/points/survey_coord.h"

// Own lines 0 to 7, then back-references 8 to 23.
constexpr int kLinkSlots = kOwnLines + kShadowLines;

// The point the slot names; 0 for none.
unsigned surveyLinkPartner(const SURVCOORD& rec, int slot);
// The first slot of rec naming partner, own lines first; -1 for none.
int surveyLinkSlotTo(const SURVCOORD& rec, unsigned partner);
bool surveyLinkMarked(const SURVCOORD& rec, int slot);
void surveyMarkLink(SURVCOORD& rec, int slot);
void surveyClearLinkMarks(SURVCOORD& rec);

// The point at ref read, the mark of its first slot naming partner set and
// stored; false when ref names no point or no slot names partner.
bool surveyMarkStoredLink(unsigned ref, unsigned partner);

#pragma once
// Lines between points of the point database (the break and feature lines of
// the terrain model). A line is owned by one end, which holds the other in one
// of its 8 own slots (with the slot's feature bit), while the other end holds
// the owner in one of its 16 shadow slots. Both ends lie on one surface.

#include <cstdio>

struct SURVCOORD;

// 1 when the database changed: a new line, or an existing plain line made a
// feature line. 0 when an end could not be stored (the message said why);
// the other end is then left as it was.
int dbfAddLine(unsigned a, unsigned b, int feature, int beep);
// As above, with owner (when 1) the end whose own slots hold the line: what
// keeps a copy of the lines follows the change without reading both ends.
int dbfAddLine(unsigned a, unsigned b, int feature, int beep, unsigned& owner);
// Adds rec as dbfAddCoord does (its result, ref the new point), then joins
// the new point to each of the count partners in turn as dbfAddLine(ref,
// partner, feature, 0) would (a partner of 0 is none), each partner read
// and written once. When the new point's own end cannot be written, none of
// its new lines stays; the point does.
int dbfAddJoinedCoord(SURVCOORD& rec, unsigned& ref, const unsigned* partners, int count, int feature);
// 1 when deleted; without force a line of the other kind (feature or plain)
// is refused.
int dbfDelLine(unsigned a, unsigned b, int feature, int force);
// Deletes the plain lines the point at ref owns, its feature lines kept:
// each such own slot cleared, and at its other end the first shadow slot
// naming ref. Only the line slots are read and written, for a pass that
// clears a whole surface's lines; how many own slots were cleared.
int dbfDelPlainLines(unsigned ref);
int dbfIsFeatureLine(SURVCOORD& recB, unsigned a, unsigned b);
// Points rec's partners at newRef where they named oldRef.
void dbfAdjustShadowRef(SURVCOORD& rec, unsigned oldRef, unsigned newRef);
// Rebuilds the shadow slots from the own lines of the count points listed as
// 4-byte references in refs; 0 when stopped by Escape. A line whose other end
// has no shadow slot free is moved into that end's own slots (the point
// listing it back) when both have room, else dropped, so that no line is
// held at one end only.
int dbfCreateShadowLines(long count, FILE* refs, int allowEscape);
// Checks the cross-references of the points in view, telling and marking each
// mismatch.
int dbfValidateData();

#pragma once
// A point about to be removed hands its lines to the point that stays in
// its place: each of its own lines and back references to a point A becomes
// a line from the kept point to A, a break line staying a break line.

struct SURVCOORD;

// removed: the removed point's record as stored. A line between the two
// points themselves goes with the removed one; one the kept point cannot
// take (no free slot, another surface) goes with it too.
void surveyMoveLines(const SURVCOORD& removed, unsigned removedRef, unsigned keptRef);

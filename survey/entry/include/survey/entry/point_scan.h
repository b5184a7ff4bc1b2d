#pragma once
// The walks of the survey point commands over the open point database: the
// whole database point by point with Escape asked after each, removal in
// the middle of a walk, the mark byte of every point, and the walk of a
// point's neighbourhood inside another walk.

#include <cstdint>
#include <functional>

#include "database/points/survey_coord.h"

struct RRect;

// What a visit did with its point.
enum class tScanStep {
    kKept,     // the walk goes on to the next point
    kRemoved,  // the walk removes the point and goes on with the one that follows it
    kStop,     // the walk ends with this point, Escape not asked
};

using tPointVisit = std::function<tScanStep(SURVCOORD& rec, unsigned ref)>;
using tNeighbourVisit = std::function<bool(SURVCOORD& rec, unsigned ref)>;
// A removal keeps its bucket packed by moving the bucket's last point into
// the removed one's slot: from its old reference to the removed one's.
using tPointMoved = std::function<void(unsigned from, unsigned to)>;

// Every point of the database once. After each point, once the walk has
// stepped on, dbfCheckEscape is asked on escape (which it sets and keeps);
// the walk stops then, so the point in hand is always finished. A visit
// may run surveyScanAround; it must not start another walk.
void surveyScanPoints(int& escape, const tPointVisit& visit);
// The same, told of every point a removal moved, for a walk that holds the
// references of points it keeps.
void surveyScanPoints(int& escape, const tPointVisit& visit, const tPointMoved& moved);
// The same over the points of window (or within its tolerance) alone: they
// come in the order the whole walk meets them, at the cost of the points
// near the window rather than of the database's size. The scan limits are
// set back to the whole database after it.
void surveyScanPoints(const RRect& window, int& escape, const tPointVisit& visit);

// The points of the square of half-width distance around centre (centre
// itself among them), in a record of their own, until visit returns
// false. The scan limits are then set back to the whole database, so that
// the walk around it goes on from its own point.
void surveyScanAround(const SURVCOORD& centre, double distance, const tNeighbourVisit& visit);

// The mark is the first of a point's six status bytes. The clearing pass
// sets it to 0 in every point; a mark is set on one point; both write back
// only the status bytes.
void surveyClearMarks();
void surveySetMark(SURVCOORD& rec, unsigned ref, std::uint8_t mark);
inline std::uint8_t surveyMark(const SURVCOORD& rec) {
    return rec.work[0];
}

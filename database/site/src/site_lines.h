#pragma once
// The lines at one point: those it owns and those other points own that end
// at it, each with its far end and its kind, read from the owner's slot.

#include "database/points/point_records.h"
#include "database/points/survey_coord.h"

// The slot of ref among the owner's own lines, -1 when it lists none.
int SiteOwnSlot(const SURVCOORD& owner, unsigned ref);

// visit(far, feature, owned) for each line of point (reference ref). A line
// whose far end names no point of the file, or that the far end does not list
// back (a damaged database), is left out.
// grab(rec, ref) reads a point as dbfGrabCoord does.
template <class Grab, class Visit>
void SiteVisitLinesWith(const SURVCOORD& point, unsigned ref, Grab grab, Visit visit) {
    SURVCOORD other{};
    for (int i = 0; i < kOwnLines; ++i)
        if (grab(other, point.lines[i]))
            visit(other, ((point.features >> i) & 1) != 0, true);
    for (int k = 0; k < kShadowLines; ++k) {
        if (!grab(other, point.shadows[k]))
            continue;
        const int slot = SiteOwnSlot(other, ref);
        if (slot >= 0)
            visit(other, ((other.features >> slot) & 1) != 0, false);
    }
}

template <class Visit>
void SiteVisitLines(const SURVCOORD& point, unsigned ref, Visit visit) {
    SiteVisitLinesWith(point, ref, dbfGrabCoord, visit);
}

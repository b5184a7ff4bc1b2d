// The elements picked along a drawn road written as alignment rows: the
// start of the first, a PI for each arc or corner where the straights on
// either side meet, and the end of the last.

#include <cmath>

#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "design/road_from_dtm.h"
#include "design/road_from_dtm_rows.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/plan_geometry.h"

namespace {

constexpr double kCornerCentre = 1000.0;

// How near a point comes to either end of a segment.
double GapTo(const PlanPoint& from, const SegmentsEle& segment) {
    return std::fmin(plan::Distance(from, segment.start), plan::Distance(from, segment.end));
}

}  // namespace

bool SegmentsEle::HasCentre() const {
    return !roadIsZero(centre.y) || !roadIsZero(centre.x);
}

bool SegmentsEle::IsCornerMarker() const {
    return centre.y == kCornerCentre && centre.x == kCornerCentre && roadIsZero(radius);
}

PlanPoint CRoadFromDTM::SegmentPI(const SegmentsEle& before, const SegmentsEle& after) {
    const double cross = (before.end.y - before.start.y) * (after.end.x - after.start.x) -
                         (before.end.x - before.start.x) * (after.end.y - after.start.y);
    if (cross != 0.0)
        return plan::LinesCrossing(before.start, before.end, after.start, after.end);
    // Straights on one line (a straight drawn in pieces) meet where the
    // pieces come closest, not at the origin.
    return GapTo(before.start, after) < GapTo(before.end, after) ? before.start : before.end;
}

void CRoadFromDTM::WriteSegments() {
    INI_LIST* file = dbfGetDesFile();
    if (!segments || segments->Count() == 0 || !file)
        return;
    roadFromDTMOverwriteAsked(*file, m_parent);
    const auto* first = static_cast<const SegmentsEle*>(segments->First());
    roadFromDTMAppendRow(*file, "Start", 0.0, first->start, 0);
    int k = 0;
    for (auto* e = segments->First(); e; e = e->Next()) {
        const auto& segment = *static_cast<const SegmentsEle*>(e);
        if (!segment.HasCentre() || !e->Previous() || !e->Next())
            continue;
        ++k;
        const PlanPoint pi = SegmentPI(*static_cast<const SegmentsEle*>(e->Previous()),
                                       *static_cast<const SegmentsEle*>(e->Next()));
        roadFromDTMAppendPI(*file, k, segment.radius, pi, k);
    }
    const auto* last = static_cast<const SegmentsEle*>(segments->Last());
    roadFromDTMAppendRow(*file, "End", 0.0, last->end, k + 1);
    file->Save();
}

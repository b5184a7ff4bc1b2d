#include "survey/entry/point_scan.h"

#include "core/geometry_records.h"
#include "database/points/database_app.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"

namespace {

// window: null for the whole database; moved: may be empty.
void ScanPoints(RRect* window, int& escape, const tPointVisit& visit, const tPointMoved& moved = {}) {
    // The Escape asked after every point lets the waiting messages run only
    // every few milliseconds, so a large database is not held up by them.
    const CPacedMessagePolls paced;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, window);
    while (ref != 0) {
        const tScanStep step = visit(rec, ref);
        if (step == tScanStep::kStop)
            break;
        if (step == tScanStep::kRemoved) {
            // The removal hands back the point that took the removed one's
            // place in the walk, already read.
            unsigned movedFrom = 0;
            const unsigned removed = ref;
            ref = dbfRemCoordGrabNext(ref, rec, movedFrom);
            if (movedFrom != 0 && moved)
                moved(movedFrom, removed);
        } else
            ref = dbfNextCoord(rec, ref);
        if (dbfCheckEscape(escape, 1))
            break;
    }
}

}  // namespace

void surveyScanPoints(int& escape, const tPointVisit& visit) {
    ScanPoints(nullptr, escape, visit);
}

void surveyScanPoints(int& escape, const tPointVisit& visit, const tPointMoved& moved) {
    ScanPoints(nullptr, escape, visit, moved);
}

void surveyScanPoints(const RRect& window, int& escape, const tPointVisit& visit) {
    RRect limits = window;
    ScanPoints(&limits, escape, visit);
    dbfScanLimits(nullptr);
}

void surveyScanAround(const SURVCOORD& centre, double distance, const tNeighbourVisit& visit) {
    RRect square;
    square.maxY = centre.y + distance;
    square.minY = centre.y - distance;
    square.minX = centre.x - distance;
    square.maxX = centre.x + distance;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref))
        if (!visit(rec, ref))
            break;
    dbfScanLimits(nullptr);
}

void surveyClearMarks() {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        surveySetMark(rec, ref, 0);
}

void surveySetMark(SURVCOORD& rec, unsigned ref, std::uint8_t mark) {
    rec.work[0] = mark;
    dbfStoreCoordFlags(rec, ref);
}

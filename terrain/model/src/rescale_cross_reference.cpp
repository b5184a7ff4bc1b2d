// The rescale's first pass: every point of the old database written out with
// its lines as sequence numbers, which survive the new layout where point
// numbers do not.

#include <algorithm>
#include <cmath>

#include "core/file_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "rescale_database.h"
#include "rescale_record.h"
#include "rescale_work_file.h"
#include "terrain_families.h"

namespace {

// A point never placed (both coordinates 0) is not carried.
bool placed(const SURVCOORD& rec) {
    return std::fabs(rec.y) > 1e-12 || std::fabs(rec.x) > 1e-12;
}

// A line given twice would be stored twice in the new database.
void dropRepeatedLines(SURVCOORD& rec) {
    for (int i = 1; i < kOwnLines; ++i)
        if (rec.lines[i] != 0 && std::find(rec.lines, rec.lines + i, rec.lines[i]) != rec.lines + i)
            rec.lines[i] = 0;
}

void widen(RescaleScan& scan, const SURVCOORD& rec) {
    scan.minY = std::min(scan.minY, rec.y);
    scan.maxY = std::max(scan.maxY, rec.y);
    scan.minX = std::min(scan.minX, rec.x);
    scan.maxX = std::max(scan.maxX, rec.x);
}

void endProgress() {
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 5);
}

}  // namespace

bool terrainRescaleCrossReference(const RescaleRun& run, RescaleWorkFile& refs, RescaleScan& scan) {
    dbfSelectAllSurfaces();
    dbfDispStatus(run.texts.numbering, 4);
    // The numbers go into the work bytes of every record in turn.
    if (const CBulkBucketWrites bulk; dbfNumerateCoords(nullptr, nullptr) != 1) {
        dbfDispStatus(nullptr, 5);
        return false;
    }
    dbfDispStatus(run.texts.scan, 4);
    const long total = dbfApproxPointCount();
    const long step = std::max(1L, static_cast<long>(std::floor(total * 0.01)));
    dbfDispGraph(0, static_cast<int>(total), run.texts.scanBar);
    int& escape = terrainFamilies().point.escape;
    SURVCOORD rec{};
    long visited = 0;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (placed(rec)) {
            dropRepeatedLines(rec);
            unsigned numbers[kOwnLines];
            // The Database library declares it twice, by value and by reference.
            static_cast<void (*)(const SURVCOORD&, unsigned*)>(dbfNumeratedLines)(rec, numbers);
            for (int i = 0; i < kOwnLines; ++i) {
                rec.lines[i] = numbers[i];
                scan.anyLines = scan.anyLines || numbers[i] != 0;
            }
            widen(scan, rec);
            ++scan.count;
            if (!terrainWriteRescaleRecord(rec, refs)) {
                endProgress();
                return false;
            }
        }
        if (++visited % step == 0)
            dbfDispGraph(static_cast<int>(visited), static_cast<int>(total), nullptr);
        if (run.command) {
            if (dbfCheckEscape(escape, 1)) {
                endProgress();
                return false;
            }
            // A repaint the poll let run may have walked points of its own.
            dbfScanLimits(nullptr);
        }
    }
    endProgress();
    return refs.Flush();
}

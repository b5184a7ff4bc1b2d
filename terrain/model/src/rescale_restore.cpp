// The rescale's second pass, into the new database: the points from the
// cross-reference file, then their lines from sequence numbers to the new
// point numbers, then the reverse references.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "rescale_database.h"
#include "rescale_record.h"
#include "rescale_work_file.h"
#include "terrain/database_maintenance.h"
#include "terrain_state.h"

namespace {

long progressStep(long total) {
    return std::max(1L, static_cast<long>(std::floor(total * 0.01)));
}

void endProgress() {
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
}

void shift(SURVCOORD& rec) {
    const TerrainRescaleConstants& c = terrainRescaleConstants();
    rec.y = terrainRescaleShift(rec.y, c.y, c.add);
    rec.x = terrainRescaleShift(rec.x, c.x, c.add);
    rec.z = terrainRescaleShift(rec.z, c.z, c.add);
}

bool restorePoints(const RescaleRun& run, std::FILE* refs, RescaleWorkFile& lineMap,
                   const RescaleScan& scan) {
    const bool shifted = run.command && terrainRescaleConstants().apply;
    const long step = progressStep(scan.count);
    dbfDispStatus(run.texts.restore, 4);
    dbfDispGraph(0, static_cast<int>(scan.count), run.texts.restore);
    std::rewind(refs);
    for (long k = 0; k < scan.count; ++k) {
        SURVCOORD rec{};
        if (!terrainReadRescaleRecord(rec, refs)) {
            // Core says nothing of a file that ends early.
            if (std::feof(refs))
                ErrorMessage("Error reading file", terrainMainWindow());
            endProgress();
            return false;
        }
        if (shifted)
            shift(rec);
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            endProgress();
            return false;
        }
        const std::uint32_t number = ref;
        if (!lineMap.Write(&number, sizeof number)) {
            endProgress();
            return false;
        }
        if ((k + 1) % step == 0)
            dbfDispGraph(static_cast<int>(k + 1), static_cast<int>(scan.count), nullptr);
    }
    endProgress();
    return lineMap.Flush();
}

bool newNumberAt(std::FILE* lineMap, long position, std::uint32_t& number) {
    return coreFileSetPointer(0, position * std::int64_t{sizeof number}, lineMap) == 1 &&
           coreFileBinRead(&number, sizeof number, lineMap) == 1;
}

// A line to itself, to a point not carried or to nothing is dropped.
bool restoreLinesOf(std::FILE* lineMap, long k, long count) {
    std::uint32_t ref = 0;
    if (!newNumberAt(lineMap, k, ref))
        return false;
    SURVCOORD rec{};
    if (ref == 0 || !dbfGrabCoord(rec, ref))
        return true;
    for (std::uint32_t& line : rec.lines) {
        const std::uint32_t sequence = line;
        line = 0;
        if (sequence == 0 || sequence > static_cast<std::uint32_t>(count) ||
            sequence == static_cast<std::uint32_t>(k + 1))
            continue;
        if (!newNumberAt(lineMap, static_cast<long>(sequence) - 1, line))
            return false;
    }
    dbfStoreCoord(rec, ref, 1);
    return true;
}

bool restoreLines(const RescaleRun& run, std::FILE* lineMap, long count) {
    const long step = progressStep(count);
    dbfDispStatus(run.texts.lines, 4);
    dbfDispGraph(0, static_cast<int>(count), run.texts.lines);
    for (long k = 0; k < count; ++k) {
        if (!restoreLinesOf(lineMap, k, count)) {
            endProgress();
            return false;
        }
        if ((k + 1) % step == 0)
            dbfDispGraph(static_cast<int>(k + 1), static_cast<int>(count), nullptr);
    }
    endProgress();
    // An Escape here leaves the new database without all its reverse
    // references, so it is not taken.
    return dbfCreateShadowLines(count, lineMap, 1) == 1;
}

}  // namespace

double terrainRescaleShift(double value, double constant, bool add) {
    return add ? value + constant : value * constant;
}

bool terrainRescaleRestore(const RescaleRun& run, RescaleWorkFile& refs, RescaleWorkFile& lineMap,
                           const RescaleScan& scan) {
    // The new database is dropped on any failure, so its buckets need not
    // reach the file as each is left, as a bulk import writes them.
    const CBulkBucketWrites bulk;
    return restorePoints(run, refs.Handle(), lineMap, scan) &&
           (!scan.anyLines || restoreLines(run, lineMap.Handle(), scan.count));
}

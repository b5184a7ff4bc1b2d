// Every record of the damaged file's pages that converts to a position on a
// site, streamed to the work file.

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "cad/store/byte_io.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "rebuild_database.h"
#include "rescale_work_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kTitle = "Rebuilding terrain data (Esc to cancel)";

bool within(double value, double limit) {
    const double widened = limit * (1 + 1e-12) + 1e-12;
    return value >= -widened && value <= widened;
}

// A position the local system gives a site, not a record never written.
bool onSite(double y, double x) {
    return (std::fabs(y) > 1e-12 || std::fabs(x) > 1e-12) && within(y, 1000000) && within(x, 10000000);
}

bool escaped() {
    return dbfCheckEscape(terrainFamilies().rebuild.escape, 1) != 0;
}

// Positioned reads; false past the end of the file.
bool readAt(std::FILE* file, std::uint64_t offset, unsigned char* buffer, std::size_t size) {
    return coreFileSetPointer(0, static_cast<std::int64_t>(offset), file) == 1 &&
           std::fread(buffer, 1, size, file) == size;
}

void reportCut(const std::string& path, std::int64_t length, std::uint32_t page) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s ends at byte %" PRId64 ", before the end of page %" PRIu32
                  ": the points before it are salvaged",
                  path.c_str(), length, page);
    ErrorMessage(text, terrainMainWindow());
}

bool appendRecord(RescaleWorkFile& work, std::uint32_t oldNumber, const SURVCOORD& rec) {
    unsigned char image[kRebuildRecordSize];
    cadPut(image, 0, oldNumber);
    dbfEncodeCoord(rec, image + 4);
    return work.Write(image, sizeof image);
}

}  // namespace

SalvageEnd terrainSalvagePoints(std::FILE* damaged, const std::string& path, std::int64_t length,
                                const RebuildHeader& header, LOLATCONST& constants, RescaleWorkFile& work,
                                Salvage& salvage) {
    // The count of pages in use is as likely to be damaged as the rest: every
    // page the file holds is read too, a free one holding no records.
    const std::uint64_t held = length > 0 ? (static_cast<std::uint64_t>(length) - 1) / kRebuildPageSize : 0;
    const std::uint64_t last = std::max<std::uint64_t>(header.pages, held);
    const int total = static_cast<int>(std::min(last, held));
    dbfDispStatus(kTitle, 4);
    dbfDispGraph(0, total, kTitle);
    for (std::uint64_t n = 1; n <= last; ++n) {
        dbfDispGraph(static_cast<int>(std::min<std::uint64_t>(n, static_cast<std::uint64_t>(total))), total,
                     nullptr);
        const std::uint64_t page = n * kRebuildPageSize;
        unsigned char pageHeader[kRebuildPageHeaderSize];
        if (!readAt(damaged, page, pageHeader, sizeof pageHeader)) {
            // Past the pages in use a cut takes only free pages.
            if (n <= header.pages)
                reportCut(path, length, static_cast<std::uint32_t>(n));
            return SalvageEnd::kComplete;
        }
        const std::uint32_t bucket = cadGet<std::uint32_t>(pageHeader, 0);
        if (bucket > header.buckets)
            continue;
        salvage.table[bucket] = static_cast<std::uint32_t>(salvage.count);
        const int records = std::min<int>(cadGet<std::uint16_t>(pageHeader, 12), kRebuildBucketPoints);
        for (int s = 1; s <= records; ++s) {
            unsigned char image[kSurvCoordSize];
            if (!readAt(damaged, page + kRebuildPageHeaderSize + (s - 1) * kSurvCoordSize, image,
                        sizeof image)) {
                reportCut(path, length, static_cast<std::uint32_t>(n));
                return SalvageEnd::kComplete;
            }
            SURVCOORD rec;
            dbfDecodeCoord(image, rec);
            double y = 0, x = 0;
            // Stored records hold latitude and longitude.
            projLatLongToLO(rec.x, rec.y, constants.centralMeridian, y, x, &constants);
            if (onSite(y, x)) {
                rec.y = y;
                rec.x = x;
                ++salvage.count;
                if (!appendRecord(work, bucket * kRebuildBucketPoints + static_cast<std::uint32_t>(s), rec))
                    return SalvageEnd::kFailed;
            }
            if (escaped())
                return SalvageEnd::kEscaped;
        }
        if (escaped())
            return SalvageEnd::kEscaped;
    }
    return SalvageEnd::kComplete;
}

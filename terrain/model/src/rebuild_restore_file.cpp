// The ASCII restore file: one line per salvaged point, its lines given as
// line numbers of the same file, so that an import joins them again.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cad/store/byte_io.h"
#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "rebuild_database.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kTitle = "Rebuilding lines (Escape to cancel)";

struct Salvaged {
    std::uint32_t oldNumber = 0;
    SURVCOORD rec{};
};

bool readSalvaged(std::FILE* work, long position, Salvaged& point) {
    unsigned char image[kRebuildRecordSize];
    if (coreFileSetPointer(0, static_cast<std::int64_t>(position) * kRebuildRecordSize, work) != 1 ||
        std::fread(image, 1, sizeof image, work) != sizeof image)
        return false;
    point.oldNumber = cadGet<std::uint32_t>(image, 0);
    dbfDecodeCoord(image + 4, point.rec);
    return true;
}

// Point number p x 500 + s (s from 1 to 500) is in bucket p.
std::uint32_t bucketOf(std::uint32_t number) {
    return number / kRebuildBucketPoints - (number % kRebuildBucketPoints == 0 ? 1 : 0);
}

// The restore file's line of the salvaged point numbered ref on the same
// surface; 0 when it was not salvaged.
std::uint32_t lineNumberOf(std::FILE* work, const Salvage& salvage, std::uint32_t ref,
                           std::uint16_t surface) {
    const std::uint32_t bucket = bucketOf(ref);
    if (bucket >= salvage.table.size())
        return 0;
    const long start = salvage.table[bucket];
    const long end = std::min(salvage.count, start + kRebuildBucketPoints);
    for (long position = start; position < end; ++position) {
        Salvaged candidate;
        if (!readSalvaged(work, position, candidate))
            return 0;
        if (candidate.oldNumber == ref && (candidate.rec.surface & 0xFF) == (surface & 0xFF))
            return static_cast<std::uint32_t>(position + 1);
        if (bucketOf(candidate.oldNumber) != bucket)
            return 0;
    }
    return 0;
}

// A comma or line break in a damaged name would split its line.
void makeNameWritable(char* name) {
    for (char* c = name; *c != '\0'; ++c)
        if (*c == ',' || static_cast<unsigned char>(*c) < ' ')
            *c = '_';
}

bool writeLine(std::FILE* out, std::FILE* work, const Salvage& salvage, long i) {
    Salvaged point;
    if (!readSalvaged(work, i, point)) {
        ErrorMessage("Error reading file", terrainMainWindow());
        return false;
    }
    std::uint32_t lines[kOwnLines];
    for (int k = 0; k < kOwnLines; ++k)
        lines[k] =
            point.rec.lines[k] == 0 ? 0 : lineNumberOf(work, salvage, point.rec.lines[k], point.rec.surface);
    SURVCOORD& rec = point.rec;
    makeNameWritable(rec.name);
    const bool written =
        std::fprintf(out, "%s,%.3lf,%.3lf,%.3lf,%d,%u,%u,%u,%u,%u,%u,%u,%u,%u\n", rec.name, rec.y, rec.x,
                     rec.z, rec.surface, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], lines[6],
                     lines[7], static_cast<unsigned>(i + 1)) > 0;
    if (!written)
        ErrorMessage("Error writing to file", terrainMainWindow());
    return written;
}

void endProgress() {
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
}

}  // namespace

bool terrainWriteRestoreFile(std::FILE* work, const Salvage& salvage, const std::string& path) {
    AtomicFile restore(path);
    std::FILE* out = restore.Open();
    if (out == nullptr) {
        ErrorMessage(("Error opening :- " + path).c_str(), terrainMainWindow());
        return false;
    }
    const long step = std::max(1L, static_cast<long>(std::floor(salvage.count * 0.01)));
    dbfDispStatus(kTitle, 4);
    dbfDispGraph(0, static_cast<int>(salvage.count), kTitle);
    int& escape = terrainFamilies().rebuild.escape;
    for (long i = 0; i < salvage.count; ++i) {
        if (!writeLine(out, work, salvage, i) || dbfCheckEscape(escape, 1) != 0) {
            endProgress();
            return false;  // the file of that name, if any, is left as it was
        }
        if ((i + 1) % step == 0)
            dbfDispGraph(static_cast<int>(i + 1), static_cast<int>(salvage.count), nullptr);
    }
    endProgress();
    if (!restore.Commit()) {
        ErrorMessage("Error writing to file", terrainMainWindow());
        return false;
    }
    return true;
}

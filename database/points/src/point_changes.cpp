#include "point_changes.h"

#include <vector>

#include "database/points/point_blocks.h"
#include "point_buckets.h"
#include "point_file_format.h"

namespace {

struct Logged {
    std::uint64_t count;  // the count this change moved it to
    std::uint32_t bucket;
    std::uint16_t block;
};

// Past this a bulk change is logged as one that says nothing of where: a
// pass would cut as much again.
constexpr std::size_t kMostLogged = 4096;

struct Log {
    // Across openings, so that a count taken of one database never matches another.
    std::uint64_t count = 1;
    // What came after this count is logged; a count before it asks too far back.
    std::uint64_t loggedFrom = 1;
    std::vector<Logged> changes;
};

Log& log() {
    static Log l;
    return l;
}

}  // namespace

void dbfNotePointsChanged() {
    Log& l = log();
    l.loggedFrom = ++l.count;
    l.changes.clear();
}

void dbfNoteBucketChanged(std::uint32_t bucket, std::uint16_t block) {
    Log& l = log();
    if (block == 0 || l.changes.size() >= kMostLogged) {
        dbfNotePointsChanged();
        return;
    }
    ++l.count;
    // An edit stores the same bucket again and again.
    if (!l.changes.empty() && l.changes.back().bucket == bucket && l.changes.back().block == block)
        l.changes.back().count = l.count;
    else
        l.changes.push_back({l.count, bucket, block});
}

std::uint64_t dbfPointChanges() {
    return log().count;
}

bool dbfPointChangesSince(std::uint64_t count, const tPointChangeVisit& visit) {
    const Log& l = log();
    if (count > l.count || count < l.loggedFrom)
        return false;
    for (const Logged& c : l.changes)
        if (c.count > count)
            visit(c.bucket, (c.block - 1) / kBlocksPerSide, (c.block - 1) % kBlocksPerSide);
    return true;
}

std::uint32_t dbfBucketOfPoint(unsigned ref) {
    return dbfSplitRef(ref).bucket;
}

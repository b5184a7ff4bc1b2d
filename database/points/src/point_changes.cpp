#include "point_changes.h"

#include <algorithm>
#include <vector>

#include "database/points/point_blocks.h"
#include "point_file_format.h"

namespace {

struct Logged {
    std::uint64_t count;  // the count this change moved it to
    std::uint32_t bucket;
    std::uint16_t block;
    // The place of the bucket's change logged before this one under another
    // block (a bucket given back and taken for another block), 0 when none.
    std::uint32_t otherBlock;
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
    // Each bucket and block is logged once, with the count of its last
    // change: a pass of many edits over a few buckets stays within the log.
    // By bucket, the place of its latest change plus one (0: none); edits
    // go back and forth between a few buckets, as a line's two ends do, and
    // each is found by its number alone.
    std::vector<std::uint32_t> placeOf;
};

// Made before any code of the library runs and reached without a guard,
// as every record's change notes itself here.
constinit Log theLog;

Log& log() {
    return theLog;
}

}  // namespace

void dbfNotePointsChanged() {
    Log& l = log();
    l.loggedFrom = ++l.count;
    for (const Logged& c : l.changes)
        l.placeOf[c.bucket] = 0;
    l.changes.clear();
}

namespace {

// A change of a bucket logged before under the same block, as nearly every
// change is, counted on in its place; false when it is not logged so.
bool countLoggedChange(std::uint32_t bucket, std::uint16_t block) {
    Log& l = log();
    if (block == 0 || bucket >= l.placeOf.size())
        return false;
    for (std::uint32_t place = l.placeOf[bucket]; place != 0; place = l.changes[place - 1].otherBlock) {
        if (Logged& logged = l.changes[place - 1]; logged.block == block) {
            logged.count = ++l.count;
            return true;
        }
    }
    return false;
}

// Any other change: kept apart, so that the counting on above needs no
// frame of its own.
[[gnu::noinline]] void logChange(std::uint32_t bucket, std::uint16_t block) {
    Log& l = log();
    if (block == 0) {
        dbfNotePointsChanged();
        return;
    }
    if (bucket >= l.placeOf.size())
        l.placeOf.resize(std::max<std::size_t>(bucket + 1, 2 * l.placeOf.size()), 0);
    std::uint32_t& latest = l.placeOf[bucket];
    if (l.changes.size() >= kMostLogged) {
        dbfNotePointsChanged();
        return;
    }
    l.changes.push_back({++l.count, bucket, block, latest});
    latest = static_cast<std::uint32_t>(l.changes.size());
}

}  // namespace

void dbfNoteBucketChanged(std::uint32_t bucket, std::uint16_t block) {
    if (!countLoggedChange(bucket, block))
        logChange(bucket, block);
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

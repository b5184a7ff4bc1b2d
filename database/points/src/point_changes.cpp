#include "point_changes.h"

#include <array>
#include <unordered_map>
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
    // Each bucket is logged once, with the count of its last change: a pass
    // of many edits over a few buckets stays within the log.
    std::unordered_map<std::uint64_t, std::size_t> placeOf;
    // Where the changes of a few buckets lately changed are, by bucket:
    // edits go back and forth between a few buckets, as a line's two ends
    // do. An entry is taken only when the change there is that bucket's.
    std::array<std::size_t, 16> recent{};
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
    l.placeOf.clear();
}

void dbfNoteBucketChanged(std::uint32_t bucket, std::uint16_t block) {
    Log& l = log();
    if (block == 0) {
        dbfNotePointsChanged();
        return;
    }
    std::size_t& recent = l.recent[bucket % l.recent.size()];
    if (recent < l.changes.size() && l.changes[recent].bucket == bucket && l.changes[recent].block == block) {
        l.changes[recent].count = ++l.count;
        return;
    }
    const std::uint64_t key = std::uint64_t{bucket} << 16 | block;
    const auto [place, added] = l.placeOf.try_emplace(key, l.changes.size());
    if (added && l.changes.size() >= kMostLogged) {
        dbfNotePointsChanged();
        return;
    }
    ++l.count;
    if (added)
        l.changes.push_back({l.count, bucket, block});
    else
        l.changes[place->second].count = l.count;
    recent = place->second;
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

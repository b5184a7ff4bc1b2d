#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/points/point_blocks.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_changes.h"
#include "point_coords.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_records_internal.h"
#include "point_window.h"

namespace {

// The scan rectangle widened by its tolerance on each side.
struct ScanBounds {
    double minY;
    double maxY;
    double minX;
    double maxX;

    explicit ScanBounds(const RRect& r)
        : minY(r.minY - coreTolerance(r.minY)),
          maxY(r.maxY + coreTolerance(r.maxY)),
          minX(r.minX - coreTolerance(r.minX)),
          maxX(r.maxX + coreTolerance(r.maxX)) {}
    bool Contain(double y, double x) const { return y <= maxY && y >= minY && x <= maxX && x >= minX; }
};

bool blockInWindow(int block, const DbaseIteration& it) {
    const int column = (block - 1) % kBlocksPerSide;
    const int row = (block - 1) / kBlocksPerSide;
    return column >= it.minColumn && column <= it.maxColumn && row >= it.minRow && row <= it.maxRow;
}

// The block after a finished one: the next column of the window in its row,
// or the first column of the next row; 0 past the window's last row.
int blockAfter(int block, const DbaseIteration& it) {
    int column = (block - 1) % kBlocksPerSide + 1;
    int row = (block - 1) / kBlocksPerSide;
    if (column > it.maxColumn) {
        column = it.minColumn;
        ++row;
    }
    return row > it.maxRow ? 0 : 1 + column + kBlocksPerSide * row;
}

// A window under a quarter of a block reads its buckets' sorted positions
// instead of every record, so that its cost follows the points near it, not
// the database's size.
bool smallWindow(const ScanBounds& bounds) {
    const double block = dbfDbaseState().header.blockSize;
    return (bounds.maxY - bounds.minY) * (bounds.maxX - bounds.minX) < block * block / 4;
}

// A window over less than half of a block reads the block's buckets'
// sorted positions too: a large window's edge blocks then cost the points
// in it, not every record of the block. Asked at every record taken, so
// the answer for the bucket is kept.
bool fewOfBlockInWindow(std::uint32_t bucket, const ScanBounds& bounds) {
    static struct {
        std::uint32_t bucket = 0;
        double minY = 0, maxY = 0, minX = 0, maxX = 0;
        bool few = false;
    } known;
    if (known.bucket == bucket && known.minY == bounds.minY && known.maxY == bounds.maxY &&
        known.minX == bounds.minX && known.maxX == bounds.maxX)
        return known.few;
    const DbfHeader& h = dbfDbaseState().header;
    const int block = dbfBucketEntry(bucket, "dbfNextCoord", 2).block;
    const double side = h.blockSize;
    // A block's column runs along y and its row along x.
    const double minY = h.minY + ((block - 1) % kBlocksPerSide) * side;
    const double minX = h.minX + ((block - 1) / kBlocksPerSide) * side;
    const double y = std::min(bounds.maxY, minY + side) - std::max(bounds.minY, minY);
    const double x = std::min(bounds.maxX, minX + side) - std::max(bounds.minX, minX);
    const bool halfOrMore = y > 0 && x > 0 && 2 * y * x >= side * side;
    known = {bucket, bounds.minY, bounds.maxY, bounds.minX, bounds.maxX, !halfOrMore};
    return known.few;
}

// A small window's records of the bucket walked, in slot order: found once
// for the bucket, not again for every record the walk takes from it, until
// the bucket's positions are built anew.
struct WindowRecords {
    int cacheSlot = 0;
    std::uint64_t stamp = 0;
    double minY = 0, maxY = 0, minX = 0, maxX = 0;
    std::vector<SlotPosition> inside;

    bool Hold(int slot, std::uint64_t positions, const ScanBounds& b) const {
        return cacheSlot == slot && stamp == positions && minY == b.minY && maxY == b.maxY && minX == b.minX &&
               maxX == b.maxX;
    }
};

// Whether the record at slot of the bucket's images passes the walk's own
// test, when it has one.
bool Accepted(const tPointImageTest* accept, const unsigned char* images, int slot) {
    return accept == nullptr || (*accept)(tPointImage(images + static_cast<std::size_t>(slot - 1) * kSurvCoordSize));
}

// The first slot from `from` on of a small window's records in the cached
// bucket, on a surface in use and accepted; 0 when none.
int firstInside(int cacheSlot, int from, const ScanBounds& bounds, const unsigned char* images,
                const tPointImageTest* accept) {
    static WindowRecords records;
    const std::uint64_t stamp = dbfSlotPositionsStamp(cacheSlot);
    if (!records.Hold(cacheSlot, stamp, bounds)) {
        records.inside.clear();
        dbfPositionsInside(cacheSlot, bounds.minY, bounds.maxY, bounds.minX, bounds.maxX, records.inside);
        std::sort(records.inside.begin(), records.inside.end(),
                  [](const SlotPosition& a, const SlotPosition& b) { return a.slot < b.slot; });
        records.cacheSlot = cacheSlot;
        records.stamp = stamp;
        records.minY = bounds.minY, records.maxY = bounds.maxY;
        records.minX = bounds.minX, records.maxX = bounds.maxX;
    }
    auto at = std::lower_bound(records.inside.begin(), records.inside.end(), from,
                               [](const SlotPosition& p, int slot) { return p.slot < slot; });
    for (; at != records.inside.end(); ++at)
        if (dbfSurfaceStatusByte(at->surface) != 0 && Accepted(accept, images, at->slot))
            return at->slot;
    return 0;
}

// From candidate on through its bucket: the first record of the iteration,
// or 0 with ref at the last record looked at. A record is judged by its
// coordinates and surface word alone, so that rejected records are never
// decoded; this loop is what window scans spend their time in.
std::uint32_t firstAccepted(std::uint32_t candidate, SURVCOORD& rec, unsigned& ref, const tPointImageTest* accept) {
    DbaseState& s = dbfDbaseState();
    const PointPlace place = dbfSplitRef(candidate);
    const int cacheSlot = grab_bucket(place.bucket, s.protectedBucket);
    const int count = static_cast<int>(dbfCacheSlot(cacheSlot).count);
    const unsigned char* records = dbfSlotRecord(cacheSlot, 1);
    const ScanBounds bounds(s.iteration.scan);
    if (!s.rawIteration && (smallWindow(bounds) || fewOfBlockInWindow(place.bucket, bounds))) {
        if (const int slot = firstInside(cacheSlot, place.slot, bounds, records, accept); slot != 0) {
            dbfReadImage(records + static_cast<std::size_t>(slot - 1) * kSurvCoordSize, rec);
            ref = dbfMakeRef(place.bucket, slot);
            return ref;
        }
        ref = dbfMakeRef(place.bucket, std::max(place.slot, count));
        return 0;
    }
    for (int slot = place.slot; slot <= count; ++slot) {
        const unsigned char* image = records + static_cast<std::size_t>(slot - 1) * kSurvCoordSize;
        if (!s.rawIteration) {
            double y = 0;
            double x = 0;
            dbfImagePosition(image, y, x);
            if (!bounds.Contain(y, x) || dbfSurfaceStatusByte(dbfImageSurface(image)) == 0)
                continue;
        }
        if (!Accepted(accept, records, slot))
            continue;
        dbfReadImage(image, rec);
        ref = dbfMakeRef(place.bucket, slot);
        return ref;
    }
    ref = dbfMakeRef(place.bucket, std::max(place.slot, count));
    return 0;
}

unsigned nextCoord(SURVCOORD& rec, unsigned& ref, const tPointImageTest* accept) {
    DbaseState& s = dbfDbaseState();
    const DbaseIteration& it = s.iteration;
    // Blocks before the window's first one lie outside it.
    int block = std::max(1, it.firstBlock);
    for (;;) {
        if (block > it.lastBlock) {
            ref = 0;
            return 0;
        }
        std::uint32_t candidate = 0;
        if (ref != 0) {
            const PointPlace place = dbfSplitRef(ref);
            const CacheSlot& held = dbfCacheSlot(grab_bucket(place.bucket, s.protectedBucket));
            if (place.slot < static_cast<int>(held.count) && place.slot < kBucketPoints) {
                candidate = ref + 1;
            } else if (held.next != 0) {
                candidate = dbfMakeRef(held.next, 1);
            } else {
                ref = 0;
                block = blockAfter(dbfBucketEntry(place.bucket, "dbfNextCoord", 1).block, it);
                if (block == 0)
                    return 0;
            }
        }
        if (candidate == 0) {
            if (s.blocks[block] == 0 || !blockInWindow(block, it)) {
                ++block;
                continue;
            }
            candidate = dbfMakeRef(s.blocks[block], 1);
        }
        if (firstAccepted(candidate, rec, ref, accept) != 0)
            return ref;
    }
}

}  // namespace

void dbfScanLimits(RRect* window) {
    DbaseIteration& it = dbfDbaseState().iteration;
    if (window != nullptr) {
        it.scan = *window;
    } else {
        RRect limits;
        dbfBuckLimit(&limits, 0);
        it.scan = limits;
    }
    it.firstBlock = dbfRoundedBlock(it.scan.minY, it.scan.minX);
    it.lastBlock = dbfRoundedBlock(it.scan.maxY, it.scan.maxX);
    it.minColumn = (it.firstBlock - 1) % kBlocksPerSide;
    it.minRow = (it.firstBlock - 1) / kBlocksPerSide;
    it.maxColumn = (it.lastBlock - 1) % kBlocksPerSide;
    it.maxRow = (it.lastBlock - 1) / kBlocksPerSide;
}

unsigned dbfStartCoord(SURVCOORD& rec, RRect* window) {
    dbfScanLimits(window);
    unsigned ref = 0;
    return dbfNextCoord(rec, ref);
}

void dbfSetRawWalk(bool on) {
    DbaseState& s = dbfDbaseState();
    if (s.rawIteration == on)
        return;
    s.rawIteration = on;
    dbfNotePointsChanged();
}

unsigned dbfNextCoord(SURVCOORD& rec, unsigned& ref) {
    return dbfCommand(0u, [&] { return nextCoord(rec, ref, nullptr); });
}

unsigned dbfNextCoordWhere(SURVCOORD& rec, unsigned& ref, const tPointImageTest& accept) {
    return dbfCommand(0u, [&] { return nextCoord(rec, ref, &accept); });
}

void dbfVisitWindow(RRect window, const WindowVisitor& visit) {
    DbaseState& s = dbfDbaseState();
    dbfScanLimits(&window);
    const DbaseIteration& it = s.iteration;
    const ScanBounds bounds(it.scan);
    std::vector<SlotPosition> inside;
    for (int row = it.minRow; row <= it.maxRow; ++row) {
        for (int column = it.minColumn; column <= it.maxColumn; ++column) {
            std::uint32_t bucket = s.blocks[static_cast<std::size_t>(1 + column + kBlocksPerSide * row)];
            while (bucket != 0) {
                const int cacheSlot = grab_bucket(bucket, s.protectedBucket);
                inside.clear();
                dbfPositionsInside(cacheSlot, bounds.minY, bounds.maxY, bounds.minX, bounds.maxX, inside);
                std::erase_if(inside,
                              [](const SlotPosition& p) { return dbfSurfaceStatusByte(p.surface) == 0; });
                std::sort(inside.begin(), inside.end(),
                          [](const SlotPosition& a, const SlotPosition& b) { return a.slot < b.slot; });
                const std::uint32_t next = dbfCacheSlot(cacheSlot).next;
                if (!inside.empty())
                    visit(bucket, cacheSlot, inside);
                bucket = next;
            }
        }
    }
}

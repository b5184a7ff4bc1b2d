#include "database/points/point_blocks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/geometry_numeric.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_coords.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "point_records_internal.h"

namespace {

}  // namespace

tPointBlocks dbfBlocksOf(const RRect& window) {
    const int first = dbfRoundedBlock(window.minY, window.minX);
    const int last = dbfRoundedBlock(window.maxY, window.maxX);
    return {(first - 1) / kBlocksPerSide, (last - 1) / kBlocksPerSide, (first - 1) % kBlocksPerSide,
            (last - 1) % kBlocksPerSide};
}

void tPointImage::Position(double& y, double& x) const {
    dbfImagePosition(m_image, y, x);
}

void tPointImage::Read(SURVCOORD& rec) const {
    dbfDecodeCoord(m_image, rec);
    // The stored latitude and longitude projected once, as Position does.
    dbfImagePosition(m_image, rec.y, rec.x);
}

void dbfVisitBlock(int row, int column, const tPointImageVisit& visit) {
    dbfVisitBlockBuckets(
        row, column, [](std::uint32_t) { return true; }, visit);
}

void dbfVisitBlockBuckets(int row, int column, const tPointBucketChoice& read,
                          const tPointImageVisit& visit) {
    DbaseState& s = dbfDbaseState();
    dbfCommand(0, [&] {
        std::uint32_t bucket = s.blocks[static_cast<std::size_t>(1 + column + kBlocksPerSide * row)];
        while (bucket != 0) {
            const int cacheSlot = grab_bucket(bucket, s.protectedBucket);
            const CacheSlot& held = dbfCacheSlot(cacheSlot);
            const int count = read(bucket) ? std::min(static_cast<int>(held.count), kBucketPoints) : 0;
            for (int slot = 1; slot <= count; ++slot) {
                const unsigned char* image = dbfSlotRecord(cacheSlot, slot);
                if (s.rawIteration || dbfSurfaceStatusByte(dbfImageSurface(image)) != 0)
                    visit(dbfMakeRef(bucket, slot), tPointImage(image));
            }
            bucket = held.next;
        }
        return 0;
    });
}

void dbfVisitChangedBlockBuckets(int row, int column, std::span<const std::uint32_t> kept,
                                 std::span<const std::uint32_t> changed, const tKeptBucketPlace& place,
                                 const tPointImageVisit& visit) {
    std::size_t next = 0;
    // Made only once the chain leaves the kept order.
    std::unordered_map<std::uint32_t, std::uint32_t> placeOf;
    const auto placeOfBucket = [&](std::uint32_t bucket) -> std::uint32_t {
        if (next < kept.size() && kept[next] == bucket)
            return static_cast<std::uint32_t>(next++);
        if (placeOf.empty())
            for (std::size_t i = 0; i < kept.size(); ++i)
                placeOf.emplace(kept[i], static_cast<std::uint32_t>(i));
        const auto found = placeOf.find(bucket);
        if (found == placeOf.end())
            return kBucketNotKept;
        next = found->second + std::size_t{1};
        return found->second;
    };
    dbfVisitBlockBuckets(
        row, column,
        [&](std::uint32_t bucket) {
            const std::uint32_t at = placeOfBucket(bucket);
            const bool read = at == kBucketNotKept || std::binary_search(changed.begin(), changed.end(), bucket);
            place(bucket, at, read);
            return read;
        },
        visit);
}

tPointWalkBounds::tPointWalkBounds(const RRect& r)
    : m_minY(r.minY - coreTolerance(r.minY)),
      m_maxY(r.maxY + coreTolerance(r.maxY)),
      m_minX(r.minX - coreTolerance(r.minX)),
      m_maxX(r.maxX + coreTolerance(r.maxX)),
      m_raw(dbfDbaseState().rawIteration) {}

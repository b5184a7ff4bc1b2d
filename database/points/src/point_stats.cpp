/*
 * Gathers the point statistics by following each block's chain of buckets and reading only the
 * page headers from the file. Changed buckets and the database header are written and committed
 * first, because the counts are taken from the file and not from the cache. The total found also
 * becomes the database's point count.
 */
#include <algorithm>

#include "database/points/point_database.h"
#include "point_buckets.h"
#include "point_cache.h"
#include "point_database_errors.h"
#include "point_database_state.h"
#include "wait_cursor.h"

namespace {

PageHeader pageHeaderOf(std::uint32_t bucket, int place) {
    DbaseState& s = dbfDbaseState();
    unsigned char image[kPageHeaderSize];
    if (!s.file.Read(dbfPageOffset(dbfBucketEntry(bucket, "dbfDbaseStats", place).page), image, sizeof image))
        dbfFileError();
    PageHeader page;
    dbfDecodePageHeader(image, page);
    return page;
}

int dbaseStats(DBASESTATS& stats) {
    DbaseState& s = dbfDbaseState();
    const tDbfWaitCursor wait;
    dbfStoreChangedBuckets(true);
    dbfWriteHeader();
    if (!s.file.Commit())
        dbfFileError();
    const DbfHeader& h = s.header;
    stats.blockSize = h.blockSize;
    stats.minX = h.minX;
    stats.minY = h.minY;
    stats.maxX = h.maxX;
    stats.maxY = h.maxY;
    stats.bucketsInUse = h.pagesInUse;
    stats.blocksPerSide = h.blocksPerSide;
    stats.blocksWithPoints = 0;
    stats.longestChain = 0;
    stats.mostPoints = 0;
    // Starts high so that the first block with a chain lowers it.
    stats.fewestPoints = 1000000;
    stats.totalPoints = 0;
    for (int block = 1; block <= kBlocks; ++block) {
        std::uint32_t chain = 0;
        std::uint32_t points = 0;
        for (std::uint32_t bucket = s.blocks[block]; bucket != 0; ++chain) {
            // A chain's first bucket is looked up with place 2, later ones with 3; a next of 0
            // ends the chain.
            const PageHeader page = pageHeaderOf(bucket, chain == 0 ? 2 : 3);
            points += page.count;
            bucket = page.next;
        }
        // Blocks without a chain are left out, or they would pull fewestPoints down to 0.
        if (chain == 0)
            continue;
        ++stats.blocksWithPoints;
        stats.longestChain = std::max(stats.longestChain, chain);
        stats.mostPoints = std::max(stats.mostPoints, points);
        stats.fewestPoints = std::min(stats.fewestPoints, points);
        stats.totalPoints += static_cast<std::int32_t>(points);
    }
    // True only when no block had a chain, as 0 is then compared with 1000000; pointCount is left
    // as it was.
    if (stats.mostPoints < stats.fewestPoints)
        return 0;
    s.pointCount = stats.totalPoints;
    return 1;
}

}  // namespace

int dbfDbaseStats(DBASESTATS& stats) {
    return dbfCommand(0, [&] { return dbaseStats(stats); });
}

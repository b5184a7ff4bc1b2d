#pragma once
// The kept cells of one block of the point database: its points and their
// lines bucketed in cells, read whole once and then, as buckets of its chain
// change, those buckets' records read again and held apart, the points they
// held before left out.

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/points/survey_coord.h"

constexpr int kSlots = kOwnLines + kShadowLines;
// A line's far end held among the block's points, or with this bit among
// the ends elsewhere.
constexpr std::uint32_t kElsewhere = 0x80000000u;

struct GroundSpot {
    double y = 0;
    double x = 0;
    double z = 0;
    unsigned ref = 0;
    std::uint16_t surface = 0;
};

struct GroundIndexPoint {
    GroundSpot at;
    std::uint8_t own = 0;      // its own lines to points of the file, in slot order
    std::uint8_t shadows = 0;  // then the lines of others to it
    std::uint32_t firstLine = 0;
    std::uint32_t walk = 0;     // its place among the records read with it, in the walk's order
    std::uint32_t ordinal = 0;  // its bucket's place in the block's chain
    bool stale = false;         // its bucket changed: its record is held among the loose points
    double reach = 0;           // its longest line
};

struct GroundCell {
    std::uint32_t first = 0;  // its points
    std::uint32_t end = 0;
    double minY = 0, maxY = 0, minX = 0, maxX = 0;
    double reach = 0;  // the longest line of its points
};

struct GroundIndexBlock {
    std::vector<GroundIndexPoint> points;  // cell by cell
    std::vector<std::uint32_t> lines;
    std::vector<GroundSpot> elsewhere;
    std::vector<GroundCell> cells;
    double minY = 0, minX = 0, sideY = 1, sideX = 1;
    int rows = 0, columns = 0;
    std::size_t grid = 0;  // cells of the grid; then those of a point each
    double reach = 0;      // the longest line of the grid cells' points
    // The buckets of the far ends read from elsewhere, sorted: a change
    // there makes their copies stale.
    std::vector<std::uint32_t> elsewhereBuckets;
    std::vector<std::uint32_t> readElsewhereBuckets;  // those of the first read's copies
    // The chain's buckets by ordinal (as first read, then those met since)
    // and each one's place in the chain now.
    std::vector<std::uint32_t> chain;
    std::vector<std::uint32_t> placeOf;
    std::size_t firstChain = 0;  // the buckets of the first read
    // What the first read made; the loose points of the changed buckets,
    // read again, follow them in one cell of their own.
    std::size_t readPoints = 0, readLines = 0, readCells = 0, readElsewhere = 0;
    // Once a read of changed buckets needs them: the read points' places by
    // reference, and how many each bucket of the first read gave.
    std::vector<std::uint64_t> readByRef;
    std::vector<std::uint32_t> readOfOrdinal;
    std::vector<std::uint32_t> changed;  // buckets read again, sorted
    std::vector<std::uint32_t> pending;  // buckets changed since, sorted
    // Of the loose points, as the last read of changed buckets left them:
    // their records' line slots, and the longest line (squared) of each to
    // the read points, so that a record found unchanged at the next read
    // keeps its lines without looking up its far ends again.
    std::vector<std::uint32_t> looseSlots;
    std::vector<double> looseToRead;

    const GroundSpot& End(std::uint32_t line) const {
        return (line & kElsewhere) != 0 ? elsewhere[line & ~kElsewhere] : points[line].at;
    }
    // The place of the point in the walk of the block as it is now.
    std::uint64_t Rank(const GroundIndexPoint& point) const {
        return std::uint64_t{placeOf[point.ordinal]} << 32 | point.walk;
    }
    int RowOf(double y) const { return Place((y - minY) / sideY, rows); }
    int ColumnOf(double x) const { return Place((x - minX) / sideX, columns); }

private:
    // Clamped before it is made a whole number, a far or undefined value too.
    static int Place(double at, int count) {
        const double place = std::floor(at);
        if (!(place >= 0))
            return 0;
        return place >= count - 1 ? count - 1 : static_cast<int>(place);
    }
};

// The block at (row, column) read whole.
std::unique_ptr<GroundIndexBlock> groundReadBlock(int row, int column);
// The block's pending buckets read again; false when the block must be
// read whole instead (too many changed, its chain reordered, a line of a
// kept point naming a point that is gone).
bool groundReadChangedBuckets(GroundIndexBlock& block, int row, int column);
// The block's copies of far ends in the changed buckets read again, and the
// reaches they bound with them; false when a far end is no longer a point.
bool groundReadFarEndsAgain(GroundIndexBlock& block, const std::vector<std::uint32_t>& buckets);

#include "ground_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "ground_limits.h"
#include "ground_tolerance.h"

namespace {

constexpr int kSlots = kOwnLines + kShadowLines;
constexpr double kPointsPerCell = 16;
constexpr int kMostCellsPerSide = 1024;
// A line's far end held among the block's points, or with this bit among
// the ends elsewhere.
constexpr std::uint32_t kElsewhere = 0x80000000u;

struct Spot {
    double y = 0;
    double x = 0;
    double z = 0;
    unsigned ref = 0;
    std::uint16_t surface = 0;
};

struct IndexPoint {
    Spot at;
    std::uint8_t own = 0;      // its own lines to points of the file, in slot order
    std::uint8_t shadows = 0;  // then the lines of others to it
    std::uint32_t firstLine = 0;
};

struct Cell {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    double minY = 0, maxY = 0, minX = 0, maxX = 0;
    double reach = 0;  // the longest line of its points
};

struct IndexBlock {
    std::vector<IndexPoint> points;  // in the walk's order
    std::vector<std::uint32_t> lines;
    std::vector<Spot> elsewhere;
    std::vector<std::uint32_t> members;  // point indexes cell by cell, rising in each
    std::vector<Cell> cells;
    double minY = 0, minX = 0, sideY = 1, sideX = 1;
    int rows = 0, columns = 0;

    const Spot& End(std::uint32_t line) const {
        return (line & kElsewhere) != 0 ? elsewhere[line & ~kElsewhere] : points[line].at;
    }
    int RowOf(double y) const { return std::clamp(static_cast<int>(std::floor((y - minY) / sideY)), 0, rows - 1); }
    int ColumnOf(double x) const {
        return std::clamp(static_cast<int>(std::floor((x - minX) / sideX)), 0, columns - 1);
    }
};

struct GroundIndex {
    bool held = false;
    std::uint64_t changes = 0;
    std::unordered_map<long long, std::unique_ptr<IndexBlock>> blocks;
};

GroundIndex& keptIndex() {
    static GroundIndex index;
    return index;
}

// Every record of the block as the walk takes it, with its lines' far ends
// read once: those in the block from its own points, others from the file.
std::unique_ptr<IndexBlock> buildBlock(int row, int column) {
    auto block = std::make_unique<IndexBlock>();
    std::vector<std::uint32_t> slots;
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
        IndexPoint point;
        image.Position(point.at.y, point.at.x);
        point.at.z = image.Height();
        point.at.ref = ref;
        point.at.surface = image.Surface();
        block->points.push_back(point);
        for (int k = 0; k < kSlots; ++k)
            slots.push_back(image.Line(k));
    });
    std::vector<IndexPoint>& points = block->points;
    std::vector<std::pair<unsigned, std::uint32_t>> byRef(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        byRef[i] = {points[i].at.ref, static_cast<std::uint32_t>(i)};
    std::sort(byRef.begin(), byRef.end());
    std::unordered_map<unsigned, std::uint32_t> elsewhereOf;
    std::vector<double> reach(points.size(), 0);
    SURVCOORD record{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        IndexPoint& point = points[i];
        point.firstLine = static_cast<std::uint32_t>(block->lines.size());
        for (int k = 0; k < kSlots; ++k) {
            const unsigned ref = slots[i * kSlots + k];
            if (ref == 0)
                continue;
            std::uint32_t line = 0;
            const auto local = std::lower_bound(byRef.begin(), byRef.end(), std::make_pair(ref, 0u));
            if (local != byRef.end() && local->first == ref) {
                line = local->second;
            } else if (const auto known = elsewhereOf.find(ref); known != elsewhereOf.end()) {
                line = known->second;
            } else {
                // A reference naming no point of the file is no line, as the walk takes it.
                if (!dbfGrabCoord(record, ref))
                    continue;
                line = kElsewhere | static_cast<std::uint32_t>(block->elsewhere.size());
                block->elsewhere.push_back({record.y, record.x, record.z, ref, record.surface});
                elsewhereOf.emplace(ref, line);
            }
            block->lines.push_back(line);
            ++(k < kOwnLines ? point.own : point.shadows);
            const Spot& end = block->End(line);
            reach[i] = std::max(reach[i], std::hypot(end.y - point.at.y, end.x - point.at.x));
        }
    }
    if (points.empty())
        return block;
    double maxY = points[0].at.y, maxX = points[0].at.x;
    block->minY = maxY, block->minX = maxX;
    for (const IndexPoint& point : points) {
        block->minY = std::min(block->minY, point.at.y), maxY = std::max(maxY, point.at.y);
        block->minX = std::min(block->minX, point.at.x), maxX = std::max(maxX, point.at.x);
    }
    // Cells of about kPointsPerCell points on average over the points' extent.
    const double height = maxY - block->minY, width = maxX - block->minX;
    const double extent = std::max({height, width, 1e-6});
    const double side =
        std::max(std::sqrt(std::max(height, extent * 1e-3) * std::max(width, extent * 1e-3) * kPointsPerCell /
                           static_cast<double>(points.size())),
                 extent / kMostCellsPerSide);
    block->rows = std::clamp(static_cast<int>(height / side) + 1, 1, kMostCellsPerSide);
    block->columns = std::clamp(static_cast<int>(width / side) + 1, 1, kMostCellsPerSide);
    block->sideY = height > 0 ? height / block->rows : 1;
    block->sideX = width > 0 ? width / block->columns : 1;
    std::vector<std::uint32_t> cellOf(points.size());
    block->cells.assign(static_cast<std::size_t>(block->rows) * block->columns, Cell{});
    std::vector<std::uint32_t> counts(block->cells.size() + 1, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        cellOf[i] = static_cast<std::uint32_t>(block->RowOf(points[i].at.y) * block->columns +
                                               block->ColumnOf(points[i].at.x));
        ++counts[cellOf[i] + 1];
    }
    for (std::size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    block->members.resize(points.size());
    for (std::size_t c = 0; c < block->cells.size(); ++c)
        block->cells[c].first = block->cells[c].end = counts[c];
    for (std::size_t i = 0; i < points.size(); ++i) {
        Cell& cell = block->cells[cellOf[i]];
        const Spot& at = points[i].at;
        if (cell.end == cell.first) {
            cell.minY = cell.maxY = at.y;
            cell.minX = cell.maxX = at.x;
        }
        cell.minY = std::min(cell.minY, at.y), cell.maxY = std::max(cell.maxY, at.y);
        cell.minX = std::min(cell.minX, at.x), cell.maxX = std::max(cell.maxX, at.x);
        cell.reach = std::max(cell.reach, reach[i]);
        block->members[cell.end++] = static_cast<std::uint32_t>(i);
    }
    return block;
}

// Any change of a record, of a surface's status or of the open database
// may move a line's end in another block: all is read again. Called once
// at the start of a section, so that the blocks it holds stay.
void refreshIndex() {
    GroundIndex& index = keptIndex();
    if (const std::uint64_t changes = dbfPointChanges(); !index.held || index.changes != changes) {
        index.blocks.clear();
        index.changes = changes;
        index.held = true;
    }
}

const IndexBlock& blockAt(int row, int column) {
    GroundIndex& index = keptIndex();
    auto& kept = index.blocks[static_cast<long long>(row) * 1000000 + column];
    if (!kept) {
        kept = buildBlock(row, column);
        // A read that ended in an error moves the count; what was read stands.
        index.changes = dbfPointChanges();
    }
    return *kept;
}

// A walk of the whole file (the site's limits being found) takes every
// record wherever it lies; the kept cells know only positions.
bool rawWalk() {
    RRect none;
    none.minY = none.maxY = none.minX = none.maxX = 0;
    return tPointWalkBounds(none).Contain(1e300, 1e300);
}

bool inside(const RRect& r, const Spot& point) {
    return point.y >= r.minY - groundTol(r.minY) && point.y <= r.maxY + groundTol(r.maxY) &&
           point.x >= r.minX - groundTol(r.minX) && point.x <= r.maxX + groundTol(r.maxX);
}

// The frame's turn, its scale and the rounding its products may carry.
struct FrameBounds {
    double scale;
    double slack;

    FrameBounds(const tSectionFrame frame, const RRect& rectangle) {
        scale = std::hypot(frame[2][0], frame[2][1]);
        const double size = std::fabs(frame[0][2]) + std::fabs(frame[0][3]) + std::fabs(rectangle.maxY) +
                            std::fabs(rectangle.minY) + std::fabs(rectangle.maxX) + std::fabs(rectangle.minX);
        slack = 1e-8 * (1 + scale * size + std::fabs(frame[0][0]) + std::fabs(frame[0][1]));
    }
};

// The section's u and w over a cell's points.
struct CellSpan {
    double lowU, highU, lowW, highW;
};

CellSpan spanOf(const Cell& cell, const tSectionFrame frame) {
    CellSpan span{1e300, -1e300, 1e300, -1e300};
    for (const double y : {cell.minY, cell.maxY})
        for (const double x : {cell.minX, cell.maxX}) {
            const SectionPoint at = dbfRotatePoint(y, x, frame);
            span.lowU = std::min(span.lowU, at.u), span.highU = std::max(span.highU, at.u);
            span.lowW = std::min(span.lowW, at.w), span.highW = std::max(span.highW, at.w);
        }
    return span;
}

// The blocks the window walk of rectangle goes through, in its order, each
// with the range of its cells the rectangle reaches.
template <class Visit>
void forEachBlock(const RRect& rectangle, Visit&& visit) {
    const tPointBlocks blocks = dbfBlocksOf(rectangle);
    int rank = 0;
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            const IndexBlock& block = blockAt(row, column);
            if (block.points.empty()) {
                ++rank;
                continue;
            }
            const int firstRow = block.RowOf(rectangle.minY - groundTol(rectangle.minY));
            const int lastRow = block.RowOf(rectangle.maxY + groundTol(rectangle.maxY));
            const int firstColumn = block.ColumnOf(rectangle.minX - groundTol(rectangle.minX));
            const int lastColumn = block.ColumnOf(rectangle.maxX + groundTol(rectangle.maxX));
            for (int r = firstRow; r <= lastRow; ++r)
                for (int c = firstColumn; c <= lastColumn; ++c) {
                    const Cell& cell = block.cells[static_cast<std::size_t>(r) * block.columns + c];
                    if (cell.end != cell.first)
                        visit(rank, block, cell);
                }
            ++rank;
        }
}

// A crossing found from the kept cells, with where the walk would meet it.
struct Found {
    int rank;           // of the block in the walk
    std::uint32_t point;  // in the block
    int slot;           // the line's place among the point's, then which end of a line along the section
    double offset;
    double elevation;
    const IndexBlock* block;
    std::uint32_t line;
    bool shadow;

    bool operator<(const Found& other) const {
        if (rank != other.rank)
            return rank < other.rank;
        if (point != other.point)
            return point < other.point;
        return slot < other.slot;
    }
};

// The crossings the walk would find at the cell's points, as
// dbfScanSurfaceLines and dbfScanLineCrossings take them.
void cellCrossings(int rank, const IndexBlock& block, const Cell& cell, const RRect& rectangle,
                   const tPointWalkBounds& bounds, unsigned short surface, const tSectionFrame frame, double band,
                   std::vector<Found>& found) {
    for (std::uint32_t m = cell.first; m < cell.end; ++m) {
        const std::uint32_t index = block.members[m];
        const IndexPoint& point = block.points[index];
        if (!bounds.Contain(point.at.y, point.at.x) || !dbfCheckSurface(point.at.surface, surface))
            continue;
        const SectionPoint a = dbfRotatePoint(point.at.y, point.at.x, frame);
        if (std::fabs(a.w) > band)
            continue;
        double offsets[2];
        double elevations[2];
        const auto add = [&](const Spot& p, const SectionPoint& pa, const Spot& q, const SectionPoint& qa, int k,
                             std::uint32_t line, bool shadow) {
            const int count = dbfLineMeetsSection(pa, p.z, qa, q.z, offsets, elevations);
            for (int i = 0; i < count; ++i)
                found.push_back({rank, index, 2 * k + i, offsets[i], elevations[i], &block, line, shadow});
        };
        for (int k = 0; k < point.own + point.shadows; ++k) {
            const std::uint32_t line = block.lines[point.firstLine + k];
            const Spot& other = block.End(line);
            const bool shadow = k >= point.own;
            // A line whose owner lies in the rectangle is the owner's.
            if ((shadow && inside(rectangle, other)) || !dbfCheckSurface(other.surface, surface))
                continue;
            const SectionPoint b = dbfRotatePoint(other.y, other.x, frame);
            if (shadow)
                add(other, b, point.at, a, k, line, true);
            else
                add(point.at, a, other, b, k, line, false);
        }
    }
}

bool escaped(int& cancelled) {
    return dbfCheckEscape(cancelled, 0) != 0;
}

}  // namespace

void dbfForgetGroundIndex() {
    keptIndex().blocks.clear();
    keptIndex().held = false;
}

GroundScanEnd dbfScanSectionCrossings(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                      double low, double high, const GroundCrossingVisitor& visit) {
    if (rawWalk())
        return dbfScanLineCrossings(rectangle, surface, frame, visit);
    refreshIndex();
    const tPointWalkBounds bounds(rectangle);
    const FrameBounds turn(frame, rectangle);
    struct Candidate {
        int rank;
        const IndexBlock* block;
        const Cell* cell;
        double lowU, highU, band;
        bool done;
    };
    std::vector<Candidate> candidates;
    forEachBlock(rectangle, [&](int rank, const IndexBlock& block, const Cell& cell) {
        const CellSpan span = spanOf(cell, frame);
        // No line of a point farther from the section line than its cell's
        // longest line reaches across it.
        const double reach = cell.reach * turn.scale * (1 + 1e-9) + turn.slack;
        if (span.lowW > reach + 1e-12 || span.highW < -reach - 1e-12)
            return;
        candidates.push_back(
            {rank, &block, &cell, span.lowU - reach, span.highU + reach, reach + 1e-12 + turn.slack, false});
    });
    const GroundLimits limits(low, high);
    std::vector<Found> found;
    const auto take = [&](Candidate& c) {
        c.done = true;
        cellCrossings(c.rank, *c.block, *c.cell, rectangle, bounds, surface, frame, c.band, found);
    };
    const double lowest = low - groundTol(low), highest = high + groundTol(high);
    for (Candidate& c : candidates)
        if (c.highU >= lowest && c.lowU <= highest)
            take(c);
    // The nearest crossing beyond each end: cells taken nearest first until
    // none left could hold one as near.
    bool belowFound = false, aboveFound = false;
    double below = 0, above = 0;
    std::size_t seen = 0;
    const auto note = [&] {
        for (; seen < found.size(); ++seen) {
            const double offset = found[seen].offset;
            if (limits.Within(offset))
                continue;
            if (offset < low) {
                if (!belowFound || offset > below)
                    below = offset, belowFound = true;
            } else if (!aboveFound || offset < above) {
                above = offset, aboveFound = true;
            }
        }
    };
    note();
    std::vector<Candidate*> order;
    for (Candidate& c : candidates)
        if (!c.done)
            order.push_back(&c);
    std::sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) { return a->highU > b->highU; });
    for (Candidate* c : order) {
        if (belowFound && c->highU < below)
            break;
        if (!c->done && c->lowU < low) {
            take(*c);
            note();
        }
    }
    std::sort(order.begin(), order.end(), [](const Candidate* a, const Candidate* b) { return a->lowU < b->lowU; });
    for (Candidate* c : order) {
        if (aboveFound && c->lowU > above)
            break;
        if (!c->done && c->highU >= low) {
            take(*c);
            note();
        }
    }
    // Farther crossings would change nothing; they are left out.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const Found& f) {
                                   return !limits.Within(f.offset) &&
                                          (f.offset < low ? f.offset < below : f.offset > above);
                               }),
                found.end());
    std::sort(found.begin(), found.end());
    int cancelled = 0;
    SURVCOORD point{};
    SURVCOORD other{};
    for (std::size_t i = 0; i < found.size();) {
        const Found& first = found[i];
        const IndexBlock& block = *first.block;
        const bool read = dbfGrabCoord(point, block.points[first.point].at.ref);
        for (; i < found.size() && found[i].rank == first.rank && found[i].point == first.point; ++i) {
            const Found& f = found[i];
            if (!read || !dbfGrabCoord(other, block.End(f.line).ref))
                continue;
            const GroundCrossing crossing =
                f.shadow ? GroundCrossing{f.offset, f.elevation, &other, &point}
                         : GroundCrossing{f.offset, f.elevation, &point, &other};
            if (!visit(crossing))
                return GroundScanEnd::kStopped;
        }
        if (escaped(cancelled))
            return GroundScanEnd::kEscaped;
    }
    if (found.empty() && escaped(cancelled))
        return GroundScanEnd::kEscaped;
    return GroundScanEnd::kFinished;
}

GroundScanEnd dbfScanSectionBand(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                 double band, const GroundCrossingVisitor& visit) {
    if (rawWalk())
        return dbfScanBandPoints(rectangle, surface, frame, band, visit);
    refreshIndex();
    const tPointWalkBounds bounds(rectangle);
    const FrameBounds turn(frame, rectangle);
    const double reach = std::fabs(band) + turn.slack;
    std::vector<Found> found;
    forEachBlock(rectangle, [&](int rank, const IndexBlock& block, const Cell& cell) {
        const CellSpan span = spanOf(cell, frame);
        if (span.lowW > reach || span.highW < -reach)
            return;
        for (std::uint32_t m = cell.first; m < cell.end; ++m) {
            const std::uint32_t index = block.members[m];
            const Spot& at = block.points[index].at;
            if (!bounds.Contain(at.y, at.x) || !dbfCheckSurface(at.surface, surface))
                continue;
            const SectionPoint point = dbfRotatePoint(at.y, at.x, frame);
            if (std::fabs(point.w) >= band - groundTol(band))
                continue;
            found.push_back({rank, index, 0, point.u, at.z, &block, 0, false});
        }
    });
    std::sort(found.begin(), found.end());
    int cancelled = 0;
    SURVCOORD point{};
    for (const Found& f : found) {
        if (!dbfGrabCoord(point, f.block->points[f.point].at.ref))
            continue;
        if (!visit({f.offset, f.elevation, &point, nullptr}))
            return GroundScanEnd::kStopped;
        if (escaped(cancelled))
            return GroundScanEnd::kEscaped;
    }
    if (found.empty() && escaped(cancelled))
        return GroundScanEnd::kEscaped;
    return GroundScanEnd::kFinished;
}

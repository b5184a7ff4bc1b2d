#include "ground_index.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "ground_index_block.h"
#include "ground_limits.h"

namespace {

struct GroundIndex {
    bool held = false;
    std::uint64_t changes = 0;
    std::unordered_map<long long, std::unique_ptr<GroundIndexBlock>> blocks;
};

GroundIndex& keptIndex() {
    static GroundIndex index;
    return index;
}

long long blockKey(int row, int column) {
    return static_cast<long long>(row) * 1000000 + column;
}

// The buckets changed since the index was read noted in the blocks whose
// chain holds them, to be read again when a section next needs the block;
// the copies of far ends in those buckets read again. False when a change
// cannot say where.
bool noteChangedBuckets(GroundIndex& index) {
    std::vector<std::uint32_t> buckets;
    if (!dbfPointChangesSince(index.changes, [&](std::uint32_t bucket, int row, int column) {
            if (const auto kept = index.blocks.find(blockKey(row, column)); kept != index.blocks.end())
                kept->second->pending.push_back(bucket);
            buckets.push_back(bucket);
        }))
        return false;
    std::sort(buckets.begin(), buckets.end());
    for (auto kept = index.blocks.begin(); kept != index.blocks.end();) {
        std::vector<std::uint32_t>& pending = kept->second->pending;
        std::sort(pending.begin(), pending.end());
        pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        kept = groundReadFarEndsAgain(*kept->second, buckets) ? std::next(kept) : index.blocks.erase(kept);
    }
    return true;
}

// A change of a record reads again the blocks it touches; one that cannot
// say where (a surface's status, the open database) reads all again. Called
// once at the start of a section, so that the blocks it holds stay.
void refreshIndex() {
    GroundIndex& index = keptIndex();
    if (const std::uint64_t changes = dbfPointChanges(); !index.held || index.changes != changes) {
        if (!index.held || !noteChangedBuckets(index))
            index.blocks.clear();
        index.changes = changes;
        index.held = true;
    }
}

const GroundIndexBlock& blockAt(int row, int column) {
    GroundIndex& index = keptIndex();
    auto& kept = index.blocks[blockKey(row, column)];
    if (kept && !kept->pending.empty() && !groundReadChangedBuckets(*kept, row, column))
        kept.reset();
    if (!kept) {
        kept = groundReadBlock(row, column);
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

// A frame whose turn is undefined (a section line of no length) meets
// every line at an undefined offset; the walk itself gives those.
bool undefinedTurn(const tSectionFrame frame) {
    for (const double v : {frame[2][0], frame[2][1], frame[0][0], frame[0][1], frame[0][2], frame[0][3]})
        if (!std::isfinite(v))
            return true;
    return false;
}

// The rectangle widened by the tolerance, once for a section.
struct Widened {
    double minY, maxY, minX, maxX;

    explicit Widened(const RRect& r)
        : minY(r.minY - coreTolerance(r.minY)),
          maxY(r.maxY + coreTolerance(r.maxY)),
          minX(r.minX - coreTolerance(r.minX)),
          maxX(r.maxX + coreTolerance(r.maxX)) {}
    bool Inside(const GroundSpot& point) const {
        return point.y >= minY && point.y <= maxY && point.x >= minX && point.x <= maxX;
    }
};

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

CellSpan spanOf(const GroundCell& cell, const tSectionFrame frame) {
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
// with those of its cells in the rectangle that may hold a point less than
// reach(block) from the section line (in the frame's w): in each row of
// cells only the columns the band about the line crosses.
template <class Reach, class Visit>
void forEachBlock(const RRect& rectangle, const tSectionFrame frame, Reach&& reach, Visit&& visit) {
    const tPointBlocks blocks = dbfBlocksOf(rectangle);
    const double c = frame[2][0], s = frame[2][1];
    const double y0 = frame[0][2], x0 = frame[0][3], w0 = frame[0][1];
    int rank = 0;
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            const GroundIndexBlock& block = blockAt(row, column);
            if (block.points.empty()) {
                ++rank;
                continue;
            }
            const double band = reach(block);
            const int firstRow = block.RowOf(rectangle.minY - coreTolerance(rectangle.minY));
            const int lastRow = block.RowOf(rectangle.maxY + coreTolerance(rectangle.maxY));
            const int firstColumn = block.ColumnOf(rectangle.minX - coreTolerance(rectangle.minX));
            const int lastColumn = block.ColumnOf(rectangle.maxX + coreTolerance(rectangle.maxX));
            const auto at = [&](int r, int k) {
                const GroundCell& cell = block.cells[static_cast<std::size_t>(r) * block.columns + k];
                if (cell.end != cell.first)
                    visit(rank, block, cell);
            };
            // w = (y - y0) s + (x - x0) c + w0 is within band only between
            // two x over a row of cells (two y over a column when the line
            // runs nearer x); a cell spare each way covers the rounding of
            // a point's cell.
            for (std::size_t k = block.grid; k < block.cells.size(); ++k)
                visit(rank, block, block.cells[k]);
            // A block first read empty has loose points only.
            if (block.grid == 0) {
                ++rank;
                continue;
            }
            if (std::fabs(c) >= std::fabs(s)) {
                for (int r = firstRow; r <= lastRow; ++r) {
                    const double lowY = block.minY + (r - 1) * block.sideY, highY = lowY + 3 * block.sideY;
                    double lowX = 1e300, highX = -1e300;
                    for (const double y : {lowY, highY})
                        for (const double w : {-band, band}) {
                            const double x = x0 + (w - w0 - (y - y0) * s) / c;
                            lowX = std::min(lowX, x), highX = std::max(highX, x);
                        }
                    // A frame without a turn (no section line) bounds nothing.
                    const bool bounded = std::isfinite(lowX) && std::isfinite(highX);
                    const int from =
                        bounded ? std::max(firstColumn, block.ColumnOf(lowX - block.sideX)) : firstColumn;
                    const int to =
                        bounded ? std::min(lastColumn, block.ColumnOf(highX + block.sideX)) : lastColumn;
                    for (int k = from; k <= to; ++k)
                        at(r, k);
                }
            } else {
                for (int k = firstColumn; k <= lastColumn; ++k) {
                    const double lowX = block.minX + (k - 1) * block.sideX, highX = lowX + 3 * block.sideX;
                    double lowY = 1e300, highY = -1e300;
                    for (const double x : {lowX, highX})
                        for (const double w : {-band, band}) {
                            const double y = y0 + (w - w0 - (x - x0) * c) / s;
                            lowY = std::min(lowY, y), highY = std::max(highY, y);
                        }
                    const bool bounded = std::isfinite(lowY) && std::isfinite(highY);
                    const int from = bounded ? std::max(firstRow, block.RowOf(lowY - block.sideY)) : firstRow;
                    const int to = bounded ? std::min(lastRow, block.RowOf(highY + block.sideY)) : lastRow;
                    for (int r = from; r <= to; ++r)
                        at(r, k);
                }
            }
            ++rank;
        }
}

// dbfCheckSurface for one selection, remembered for the words met: points
// mostly share a few.
class SurfaceCheck {
public:
    explicit SurfaceCheck(unsigned short selection) : m_selection(selection) {}
    bool operator()(std::uint16_t word) {
        // Neighbouring points mostly share the word last asked.
        if (m_held && word == m_lastWord)
            return m_lastPasses;
        m_held = true;
        m_lastWord = word;
        m_lastPasses = Look(word);
        return m_lastPasses;
    }

private:
    bool Look(std::uint16_t word) {
        for (const auto& [known, passes] : m_known)
            if (known == word)
                return passes;
        const bool passes = dbfCheckSurface(word, m_selection) != 0;
        if (m_known.size() < 8)
            m_known.emplace_back(word, passes);
        return passes;
    }

    unsigned short m_selection;
    std::vector<std::pair<std::uint16_t, bool>> m_known;
    bool m_held = false;
    std::uint16_t m_lastWord = 0;
    bool m_lastPasses = false;
};

// A crossing found from the kept cells, with where the walk would meet it.
struct Found {
    int rank;            // of the block in the walk
    std::uint64_t walk;  // of the point in its block's walk
    int slot;            // the line's place among the point's, then which end of a line along the section
    double offset;
    double elevation;
    const GroundIndexBlock* block;
    std::uint32_t point;  // in the block
    std::uint32_t line;
    bool shadow;

    bool operator<(const Found& other) const {
        if (rank != other.rank)
            return rank < other.rank;
        if (walk != other.walk)
            return walk < other.walk;
        return slot < other.slot;
    }
};

// The crossings the walk would find at the cell's points, as
// dbfScanSurfaceLines and dbfScanLineCrossings take them.
void cellCrossings(int rank, const GroundIndexBlock& block, const GroundCell& cell, const Widened& rectangle,
                   const tPointWalkBounds& bounds, SurfaceCheck& onSurface, const tSectionFrame frame,
                   double scale, double slack, std::vector<Found>& found) {
    for (std::uint32_t m = cell.first; m < cell.end; ++m) {
        const std::uint32_t index = m;
        const GroundIndexPoint& point = block.points[index];
        // A point of a changed bucket is met among the loose points.
        if (point.stale)
            continue;
        const SectionPoint a = dbfRotatePoint(point.at.y, point.at.x, frame);
        // None of its lines reaches across the section line (the cheapest
        // test first; each only leaves a point out).
        if (std::fabs(a.w) > point.reach * scale * (1 + 1e-9) + slack)
            continue;
        if (!bounds.Contain(point.at.y, point.at.x) || !onSurface(point.at.surface))
            continue;
        double offsets[2];
        double elevations[2];
        const auto add = [&](const GroundSpot& p, const SectionPoint& pa, const GroundSpot& q,
                             const SectionPoint& qa, int k, std::uint32_t line, bool shadow) {
            const int count = dbfLineMeetsSection(pa, p.z, qa, q.z, offsets, elevations);
            for (int i = 0; i < count; ++i)
                found.push_back({rank, block.Rank(point), 2 * k + i, offsets[i], elevations[i], &block, index,
                                 line, shadow});
        };
        for (int k = 0; k < point.own + point.shadows; ++k) {
            const std::uint32_t line = block.lines[point.firstLine + k];
            const GroundSpot& other = block.End(line);
            const bool shadow = k >= point.own;
            // A line whose owner lies in the rectangle is the owner's.
            if ((shadow && rectangle.Inside(other)) || !onSurface(other.surface))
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

GroundScanEnd dbfScanSectionCrossings(const RRect& rectangle, unsigned short surface,
                                      const tSectionFrame frame, double low, double high, bool withEnds,
                                      const GroundCrossingVisitor& visit) {
    if (rawWalk() || undefinedTurn(frame))
        return dbfScanLineCrossings(rectangle, surface, frame, visit);
    refreshIndex();
    const tPointWalkBounds bounds(rectangle);
    const FrameBounds turn(frame, rectangle);
    struct Candidate {
        int rank;
        const GroundIndexBlock* block;
        const GroundCell* cell;
        double lowU, highU;
        bool done;
    };
    // Room for as many cells as the last section met, as the next is mostly alike.
    static std::size_t lastCandidates = 0;
    std::vector<Candidate> candidates;
    candidates.reserve(lastCandidates + lastCandidates / 4);
    const auto blockReach = [&](const GroundIndexBlock& block) {
        return block.reach * turn.scale * (1 + 1e-9) + turn.slack + 1e-12;
    };
    forEachBlock(
        rectangle, frame, blockReach, [&](int rank, const GroundIndexBlock& block, const GroundCell& cell) {
            const CellSpan span = spanOf(cell, frame);
            // No line of a point farther from the section line than its cell's
            // longest line reaches across it.
            const double reach = cell.reach * turn.scale * (1 + 1e-9) + turn.slack;
            if (span.lowW > reach + 1e-12 || span.highW < -reach - 1e-12)
                return;
            candidates.push_back({rank, &block, &cell, span.lowU - reach, span.highU + reach, false});
        });
    lastCandidates = std::min<std::size_t>(candidates.size(), 1 << 16);
    const GroundLimits limits(low, high);
    // Room for as many as the last section found, as the next is mostly alike.
    static std::size_t lastFound = 0;
    std::vector<Found> found;
    found.reserve(lastFound + lastFound / 4);
    SurfaceCheck onSurface(surface);
    const Widened widened(rectangle);
    const auto take = [&](Candidate& c) {
        c.done = true;
        cellCrossings(c.rank, *c.block, *c.cell, widened, bounds, onSurface, frame, turn.scale,
                      turn.slack + 1e-12, found);
    };
    const double lowest = low - coreTolerance(low), highest = high + coreTolerance(high);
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
    order.reserve(candidates.size());
    for (Candidate& c : candidates)
        if (!c.done)
            order.push_back(&c);
    std::sort(order.begin(), order.end(),
              [](const Candidate* a, const Candidate* b) { return a->highU > b->highU; });
    for (Candidate* c : order) {
        if (belowFound && c->highU < below)
            break;
        if (!c->done && c->lowU < low) {
            take(*c);
            note();
        }
    }
    std::sort(order.begin(), order.end(),
              [](const Candidate* a, const Candidate* b) { return a->lowU < b->lowU; });
    for (Candidate* c : order) {
        if (aboveFound && c->lowU > above)
            break;
        if (!c->done && c->highU >= low) {
            take(*c);
            note();
        }
    }
    lastFound = std::min<std::size_t>(found.size(), 1 << 16);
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
        const GroundIndexBlock& block = *first.block;
        const bool read = !withEnds || dbfGrabCoord(point, block.points[first.point].at.ref);
        for (; i < found.size() && found[i].rank == first.rank && found[i].walk == first.walk; ++i) {
            const Found& f = found[i];
            if (!withEnds) {
                if (!visit({f.offset, f.elevation, nullptr, nullptr}))
                    return GroundScanEnd::kStopped;
                continue;
            }
            if (!read || !dbfGrabCoord(other, block.End(f.line).ref))
                continue;
            const GroundCrossing crossing = f.shadow ? GroundCrossing{f.offset, f.elevation, &other, &point}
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
                                 double band, bool withEnds, const GroundCrossingVisitor& visit) {
    if (rawWalk() || undefinedTurn(frame))
        return dbfScanBandPoints(rectangle, surface, frame, band, visit);
    refreshIndex();
    const tPointWalkBounds bounds(rectangle);
    const FrameBounds turn(frame, rectangle);
    const double reach = std::fabs(band) + turn.slack;
    std::vector<Found> found;
    SurfaceCheck onSurface(surface);
    forEachBlock(
        rectangle, frame, [&](const GroundIndexBlock&) { return reach; },
        [&](int rank, const GroundIndexBlock& block, const GroundCell& cell) {
            const CellSpan span = spanOf(cell, frame);
            if (span.lowW > reach || span.highW < -reach)
                return;
            for (std::uint32_t m = cell.first; m < cell.end; ++m) {
                const std::uint32_t index = m;
                if (block.points[index].stale)
                    continue;
                const GroundSpot& at = block.points[index].at;
                if (!bounds.Contain(at.y, at.x) || !onSurface(at.surface))
                    continue;
                const SectionPoint point = dbfRotatePoint(at.y, at.x, frame);
                if (std::fabs(point.w) >= band - coreTolerance(band))
                    continue;
                found.push_back(
                    {rank, block.Rank(block.points[index]), 0, point.u, at.z, &block, index, 0, false});
            }
        });
    std::sort(found.begin(), found.end());
    int cancelled = 0;
    SURVCOORD point{};
    for (const Found& f : found) {
        if (withEnds && !dbfGrabCoord(point, f.block->points[f.point].at.ref))
            continue;
        if (!visit({f.offset, f.elevation, withEnds ? &point : nullptr, nullptr}))
            return GroundScanEnd::kStopped;
        if (escaped(cancelled))
            return GroundScanEnd::kEscaped;
    }
    if (found.empty() && escaped(cancelled))
        return GroundScanEnd::kEscaped;
    return GroundScanEnd::kFinished;
}

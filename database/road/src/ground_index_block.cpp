#include "ground_index_block.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "database/points/point_blocks.h"
#include "database/points/point_records.h"

namespace {

constexpr double kPointsPerCell = 16;
constexpr int kMostCellsPerSide = 1024;

// The places of points by reference, by open addressing, each slot the
// reference beside its place so that a probe reads no point; its slots may
// be the caller's, kept for the same points.
class RefTable {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    explicit RefTable(const std::vector<GroundIndexPoint>& points) : m_slots(m_own) { Build(points); }
    // Over points with slots made for them before, or made now when empty.
    RefTable(const std::vector<GroundIndexPoint>& points, std::vector<std::uint64_t>& slots) : m_slots(slots) {
        if (m_slots.empty())
            Build(points);
        m_mask = m_slots.size() - 1;
    }
    RefTable(const RefTable&) = delete;
    RefTable& operator=(const RefTable&) = delete;
    std::uint32_t Find(unsigned ref) const {
        for (std::size_t at = Hash(ref);; at = (at + 1) & m_mask) {
            const std::uint64_t slot = m_slots[at];
            const auto index = static_cast<std::uint32_t>(slot);
            if (index == kNone || slot >> 32 == ref)
                return index;
        }
    }

private:
    void Build(const std::vector<GroundIndexPoint>& points) {
        std::size_t size = 16;
        while (size < 2 * points.size())
            size *= 2;
        m_mask = size - 1;
        m_slots.assign(size, kEmpty);
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::size_t at = Hash(points[i].at.ref);
            while (m_slots[at] != kEmpty)
                at = (at + 1) & m_mask;
            m_slots[at] = std::uint64_t{points[i].at.ref} << 32 | i;
        }
    }
    std::size_t Hash(unsigned ref) const {
        return (static_cast<std::size_t>(ref) * 0x9E3779B97F4A7C15ull >> 17) & m_mask;
    }

    static constexpr std::uint64_t kEmpty = kNone;
    std::vector<std::uint64_t> m_own;
    std::vector<std::uint64_t>& m_slots;
    std::size_t m_mask = 0;
};

double squaredLength(const GroundSpot& a, const GroundSpot& b) {
    const double dy = b.y - a.y, dx = b.x - a.x;
    return dy * dy + dx * dx;
}
// Rounded up, as the bound it is.
double reachOf(double squared) {
    return std::sqrt(squared) * (1 + 1e-12);
}

// A record the walk hands out taken among points (its line slots after the
// others'), walk its place; false for a damaged record's undefined
// position, which no rectangle holds: as a line's far end it is read from
// the file.
bool Taken(unsigned ref, const tPointImage& image, std::uint32_t walk, std::vector<GroundIndexPoint>& points,
           std::vector<std::uint32_t>& slots) {
    GroundIndexPoint point;
    image.Position(point.at.y, point.at.x);
    if (!std::isfinite(point.at.y) || !std::isfinite(point.at.x))
        return false;
    point.at.z = image.Height();
    point.at.ref = ref;
    point.at.surface = image.Surface();
    point.walk = walk;
    points.push_back(point);
    for (int k = 0; k < kSlots; ++k)
        slots.push_back(image.Line(k));
    return true;
}

constexpr std::uint32_t kNoLine = 0xffffffffu;

// The far ends of points' lines: in the block where local names them, else
// copies read from the file once each.
class FarEnds {
public:
    explicit FarEnds(GroundIndexBlock& block) : m_block(block) {}

    // The point's lines from its slots into lines, its counts and reach set.
    template <class Local, class At>
    void Resolve(GroundIndexPoint& point, const std::uint32_t* slots, std::vector<std::uint32_t>& lines,
                 Local&& local, At&& at) {
        point.firstLine = static_cast<std::uint32_t>(lines.size());
        for (int k = 0; k < kSlots; ++k) {
            const unsigned ref = slots[k];
            if (ref == 0)
                continue;
            std::uint32_t line = local(ref);
            if (line == kNoLine) {
                if (const auto known = m_copied.find(ref); known != m_copied.end()) {
                    line = known->second;
                } else {
                    // A reference naming no point of the file is no line, as the walk takes it.
                    if (!dbfGrabCoord(m_record, ref))
                        continue;
                    line = kElsewhere | static_cast<std::uint32_t>(m_block.elsewhere.size());
                    m_block.elsewhere.push_back({m_record.y, m_record.x, m_record.z, ref, m_record.surface});
                    m_copied.emplace(ref, line);
                }
            }
            lines.push_back(line);
            ++(k < kOwnLines ? point.own : point.shadows);
            const GroundSpot& end =
                (line & kElsewhere) != 0 ? m_block.elsewhere[line & ~kElsewhere] : at(line);
            point.reach = std::max(point.reach, squaredLength(point.at, end));
        }
        point.reach = reachOf(point.reach);
    }

private:
    GroundIndexBlock& m_block;
    std::unordered_map<unsigned, std::uint32_t> m_copied;
    SURVCOORD m_record{};
};

// The buckets of the copies of far ends from first on, sorted.
std::vector<std::uint32_t> bucketsOfCopies(const std::vector<GroundSpot>& copies, std::size_t first) {
    std::vector<std::uint32_t> buckets;
    for (std::size_t i = first; i < copies.size(); ++i)
        buckets.push_back(dbfBucketOfPoint(copies[i].ref));
    std::sort(buckets.begin(), buckets.end());
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());
    return buckets;
}

// Those of a whole read's copies, kept for the block's life: a reference's
// bucket stays, and a read of changed buckets adds only its loose points'.
void noteElsewhereBuckets(GroundIndexBlock& block) {
    block.readElsewhereBuckets = bucketsOfCopies(block.elsewhere, 0);
    block.elsewhereBuckets = block.readElsewhereBuckets;
}

void noteLooseElsewhereBuckets(GroundIndexBlock& block) {
    const std::vector<std::uint32_t> loose = bucketsOfCopies(block.elsewhere, block.readElsewhere);
    const std::vector<std::uint32_t>& read = block.readElsewhereBuckets;
    block.elsewhereBuckets.clear();
    std::set_union(read.begin(), read.end(), loose.begin(), loose.end(), std::back_inserter(block.elsewhereBuckets));
}

// Every point's and cell's reach from where its lines' far ends stand now.
void boundReaches(GroundIndexBlock& block) {
    block.reach = 0;
    for (std::size_t c = 0; c < block.cells.size(); ++c) {
        GroundCell& cell = block.cells[c];
        cell.reach = 0;
        for (std::uint32_t i = cell.first; i < cell.end; ++i) {
            GroundIndexPoint& point = block.points[i];
            double longest = 0;
            for (std::uint32_t k = 0; k < std::uint32_t{point.own} + point.shadows; ++k)
                longest =
                    std::max(longest, squaredLength(point.at, block.End(block.lines[point.firstLine + k])));
            point.reach = reachOf(longest);
            cell.reach = std::max(cell.reach, point.reach);
        }
        if (c < block.grid)
            block.reach = std::max(block.reach, cell.reach);
    }
}

// The cell's extent and reach over its points, of which it holds one or more.
void boundCell(GroundCell& cell, const std::vector<GroundIndexPoint>& points) {
    cell.minY = cell.maxY = points[cell.first].at.y;
    cell.minX = cell.maxX = points[cell.first].at.x;
    for (std::uint32_t i = cell.first; i < cell.end; ++i) {
        const GroundIndexPoint& point = points[i];
        cell.minY = std::min(cell.minY, point.at.y), cell.maxY = std::max(cell.maxY, point.at.y);
        cell.minX = std::min(cell.minX, point.at.x), cell.maxX = std::max(cell.maxX, point.at.x);
        cell.reach = std::max(cell.reach, point.reach);
    }
}

}  // namespace

// Every record of the block as the walk takes it, with its lines' far ends
// read once: those in the block from its own points, others from the file.
std::unique_ptr<GroundIndexBlock> groundReadBlock(int row, int column) {
    auto block = std::make_unique<GroundIndexBlock>();
    std::vector<GroundIndexPoint> walked;
    std::vector<std::uint32_t> slots;
    dbfVisitBlockBuckets(
        row, column,
        [&](std::uint32_t bucket) {
            block->chain.push_back(bucket);
            return true;
        },
        [&](unsigned ref, const tPointImage& image) {
            // Each bucket is named before its records.
            if (Taken(ref, image, static_cast<std::uint32_t>(walked.size()), walked, slots))
                walked.back().ordinal = static_cast<std::uint32_t>(block->chain.size() - 1);
        });
    block->firstChain = block->chain.size();
    block->placeOf.resize(block->chain.size());
    std::iota(block->placeOf.begin(), block->placeOf.end(), 0u);
    if (walked.empty())
        return block;
    // The lines, their far ends in the block named by place in the walk.
    std::vector<std::uint32_t> lines;
    {
        const RefTable byRef(walked);
        FarEnds ends(*block);
        for (GroundIndexPoint& point : walked)
            ends.Resolve(
                point, &slots[std::size_t{point.walk} * kSlots], lines,
                [&](unsigned ref) {
                    const std::uint32_t local = byRef.Find(ref);
                    return local == RefTable::kNone ? kNoLine : local;
                },
                [&](std::uint32_t local) -> const GroundSpot& { return walked[local].at; });
    }
    noteElsewhereBuckets(*block);
    double maxY = walked[0].at.y, maxX = walked[0].at.x;
    block->minY = maxY, block->minX = maxX;
    for (const GroundIndexPoint& point : walked) {
        block->minY = std::min(block->minY, point.at.y), maxY = std::max(maxY, point.at.y);
        block->minX = std::min(block->minX, point.at.x), maxX = std::max(maxX, point.at.x);
    }
    // Cells of about kPointsPerCell points on average over the points' extent.
    const double height = maxY - block->minY, width = maxX - block->minX;
    const double extent = std::max({height, width, 1e-6});
    const double side = std::max(std::sqrt(std::max(height, extent * 1e-3) * std::max(width, extent * 1e-3) *
                                           kPointsPerCell / static_cast<double>(walked.size())),
                                 extent / kMostCellsPerSide);
    block->rows = std::clamp(static_cast<int>(height / side) + 1, 1, kMostCellsPerSide);
    block->columns = std::clamp(static_cast<int>(width / side) + 1, 1, kMostCellsPerSide);
    block->sideY = height > 0 ? height / block->rows : 1;
    block->sideX = width > 0 ? width / block->columns : 1;
    // A point with a line much longer than most (the model's outer lines)
    // is a cell of its own, so that it does not widen its cell's reach.
    std::vector<double> reaches(walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i)
        reaches[i] = walked[i].reach;
    const std::size_t most = reaches.size() - 1 - reaches.size() / 100;
    std::nth_element(reaches.begin(), reaches.begin() + static_cast<std::ptrdiff_t>(most), reaches.end());
    const double longLine = std::max(reaches[most], 2 * std::max(block->sideY, block->sideX));
    // The points held cell by cell, in the walk's order within each, so that
    // a point's neighbours lie near it.
    const std::size_t grid = static_cast<std::size_t>(block->rows) * block->columns;
    std::vector<std::uint32_t> cellOf(walked.size());
    std::size_t cells = grid;
    for (std::size_t i = 0; i < walked.size(); ++i)
        cellOf[i] = walked[i].reach > longLine
                        ? static_cast<std::uint32_t>(cells++)
                        : static_cast<std::uint32_t>(block->RowOf(walked[i].at.y) * block->columns +
                                                     block->ColumnOf(walked[i].at.x));
    block->grid = grid;
    block->cells.assign(cells, GroundCell{});
    std::vector<std::uint32_t> starts(cells + 1, 0);
    for (std::size_t i = 0; i < walked.size(); ++i)
        ++starts[cellOf[i] + 1];
    for (std::size_t c = 1; c < starts.size(); ++c)
        starts[c] += starts[c - 1];
    for (std::size_t c = 0; c < cells; ++c)
        block->cells[c].first = block->cells[c].end = starts[c];
    std::vector<std::uint32_t> placeOf(walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i)
        placeOf[i] = block->cells[cellOf[i]].end++;
    std::vector<GroundIndexPoint>& points = block->points;
    points.resize(walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i)
        points[placeOf[i]] = walked[i];
    block->lines.reserve(lines.size());
    for (GroundIndexPoint& point : points) {
        const std::uint32_t first = point.firstLine;
        point.firstLine = static_cast<std::uint32_t>(block->lines.size());
        for (std::uint32_t k = 0; k < std::uint32_t{point.own} + point.shadows; ++k) {
            const std::uint32_t line = lines[first + k];
            block->lines.push_back((line & kElsewhere) != 0 ? line : placeOf[line]);
        }
    }
    for (std::size_t c = 0; c < cells; ++c) {
        GroundCell& cell = block->cells[c];
        if (cell.end == cell.first)
            continue;
        boundCell(cell, points);
        if (c < grid)
            block->reach = std::max(block->reach, cell.reach);
    }
    block->readPoints = block->points.size();
    block->readLines = block->lines.size();
    block->readCells = block->cells.size();
    block->readElsewhere = block->elsewhere.size();
    return block;
}

bool groundReadFarEndsAgain(GroundIndexBlock& block, const std::vector<std::uint32_t>& buckets) {
    const std::vector<std::uint32_t>& copied = block.elsewhereBuckets;
    if (std::none_of(copied.begin(), copied.end(), [&](std::uint32_t bucket) {
            return std::binary_search(buckets.begin(), buckets.end(), bucket);
        }))
        return true;
    SURVCOORD record{};
    bool moved = false;
    for (GroundSpot& end : block.elsewhere) {
        if (!std::binary_search(buckets.begin(), buckets.end(), dbfBucketOfPoint(end.ref)))
            continue;
        if (!dbfGrabCoord(record, end.ref))
            return false;
        moved = moved || record.y != end.y || record.x != end.x;
        end = {record.y, record.x, record.z, end.ref, record.surface};
    }
    // A change beside the far ends (a point added to their bucket) leaves
    // the reaches as they were.
    if (!moved)
        return true;
    boundReaches(block);
    return true;
}

namespace {

// The places of the chain's buckets now (kept, each one's ordinal or
// kBucketNotKept), new buckets given ordinals; false when a bucket of the
// first read left the chain or the first read's buckets no longer come in
// its order, or a bucket the log did not name joined it. ordinalAt: each
// place's ordinal.
bool placeChain(GroundIndexBlock& block, const std::vector<std::uint32_t>& now,
                const std::vector<std::uint32_t>& kept, const std::vector<std::uint32_t>& changed,
                std::vector<std::uint32_t>& ordinalAt) {
    std::vector<std::uint32_t> placeOf(block.chain.size(), 0xffffffffu);
    ordinalAt.resize(now.size());
    std::size_t firstSeen = 0;
    for (std::size_t place = 0; place < now.size(); ++place) {
        std::uint32_t ordinal = kept[place];
        if (ordinal == kBucketNotKept) {
            if (!std::binary_search(changed.begin(), changed.end(), now[place]))
                return false;
            ordinal = static_cast<std::uint32_t>(block.chain.size());
            block.chain.push_back(now[place]);
            placeOf.push_back(0);
        } else if (ordinal < block.firstChain) {
            if (ordinal != firstSeen)
                return false;
            ++firstSeen;
        }
        placeOf[ordinal] = static_cast<std::uint32_t>(place);
        ordinalAt[place] = ordinal;
    }
    if (firstSeen != block.firstChain)
        return false;
    block.placeOf = std::move(placeOf);
    return true;
}

// The read points of the changed buckets marked stale, each where its
// record now puts it (moved set when one moved); false when one of them is
// gone from the loose points. The changed buckets only grow between whole
// reads, so the points met again among the loose ones are all there is to
// mark, unless some are gone.
bool markStale(GroundIndexBlock& block, const std::vector<std::uint32_t>& changed,
               const std::vector<GroundIndexPoint>& loose, const RefTable& readByRef, bool& moved) {
    if (block.readOfOrdinal.size() != block.firstChain) {
        block.readOfOrdinal.assign(block.firstChain, 0);
        for (std::size_t i = 0; i < block.readPoints; ++i)
            ++block.readOfOrdinal[block.points[i].ordinal];
    }
    std::vector<unsigned char> changedOrdinal(block.firstChain, 0);
    std::size_t inChanged = 0;
    for (std::size_t ordinal = 0; ordinal < block.firstChain; ++ordinal)
        if (std::binary_search(changed.begin(), changed.end(), block.chain[ordinal])) {
            changedOrdinal[ordinal] = 1;
            inChanged += block.readOfOrdinal[ordinal];
        }
    std::size_t met = 0;
    for (const GroundIndexPoint& now : loose) {
        const std::uint32_t at = readByRef.Find(now.at.ref);
        if (at == RefTable::kNone || changedOrdinal[block.points[at].ordinal] == 0)
            continue;
        GroundIndexPoint& point = block.points[at];
        moved = moved || now.at.y != point.at.y || now.at.x != point.at.x;
        point.at = now.at;
        point.stale = true;
        ++met;
    }
    if (met == inChanged)
        return true;
    for (std::size_t i = 0; i < block.readPoints; ++i)
        block.points[i].stale = changedOrdinal[block.points[i].ordinal] != 0;
    return false;
}

// The loose points of the last read of the same changed buckets, to be
// matched record by record against those read now.
struct LooseBefore {
    std::vector<GroundIndexPoint> points;
    std::vector<std::uint32_t> lines;  // from the block's read lines on
    std::vector<std::uint32_t> slots;
    std::vector<double> toRead;
};

// The block's loose points taken out of it into before, the block left as
// the first read made it.
void takeLoose(GroundIndexBlock& block, LooseBefore& before) {
    const auto firstLoose = block.points.begin() + static_cast<std::ptrdiff_t>(block.readPoints);
    before.points.assign(firstLoose, block.points.end());
    const auto firstLine = block.lines.begin() + static_cast<std::ptrdiff_t>(block.readLines);
    before.lines.assign(firstLine, block.lines.end());
    before.slots.swap(block.looseSlots);
    before.toRead.swap(block.looseToRead);
    block.points.resize(block.readPoints);
    block.lines.resize(block.readLines);
    block.cells.resize(block.readCells);
    block.elsewhere.resize(block.readElsewhere);
    block.looseSlots.clear();
    block.looseToRead.clear();
}

// The lines of the loose point now as the same record's were at the last
// read, appended to the block's: false (nothing appended) unless its
// position, height, surface and slots are unchanged and every line then
// went to a read point or to a loose point still loose, so that resolving
// them again would give the same. The stale read points are those of the
// same changed buckets, so a read point's line stands.
bool keepLines(GroundIndexBlock& block, GroundIndexPoint& point, const std::uint32_t* slots,
               const LooseBefore& before, std::uint32_t then, const RefTable& looseByRef,
               const std::vector<GroundIndexPoint>& loose) {
    const GroundIndexPoint& old = before.points[then];
    const GroundSpot& a = old.at;
    const GroundSpot& b = point.at;
    if (!(a.y == b.y && a.x == b.x && a.z == b.z && a.surface == b.surface) ||
        !std::equal(slots, slots + kSlots, &before.slots[std::size_t{then} * kSlots]))
        return false;
    // A slot that named no point then may name one now.
    const std::uint32_t count = std::uint32_t{old.own} + old.shadows;
    if (static_cast<std::ptrdiff_t>(count) != kSlots - std::count(slots, slots + kSlots, 0u))
        return false;
    const std::uint32_t base = static_cast<std::uint32_t>(block.readPoints);
    const std::size_t firstLine = block.lines.size();
    double longest = before.toRead[then];
    for (std::uint32_t k = 0; k < count; ++k) {
        std::uint32_t line = before.lines[old.firstLine - block.readLines + k];
        if ((line & kElsewhere) != 0) {
            block.lines.resize(firstLine);
            return false;
        }
        if (line >= base) {
            const std::uint32_t at = looseByRef.Find(before.points[line - base].at.ref);
            if (at == RefTable::kNone) {
                block.lines.resize(firstLine);
                return false;
            }
            line = base + at;
            longest = std::max(longest, squaredLength(point.at, loose[at].at));
        }
        block.lines.push_back(line);
    }
    point.firstLine = static_cast<std::uint32_t>(firstLine);
    point.own = old.own;
    point.shadows = old.shadows;
    point.reach = reachOf(longest);
    return true;
}

// The longest line (squared) of the point to the read points.
double longestToRead(const GroundIndexBlock& block, const GroundIndexPoint& point) {
    double longest = 0;
    for (std::uint32_t k = 0; k < std::uint32_t{point.own} + point.shadows; ++k) {
        const std::uint32_t line = block.lines[point.firstLine + k];
        if ((line & kElsewhere) == 0 && line < block.readPoints)
            longest = std::max(longest, squaredLength(point.at, block.points[line].at));
    }
    return longest;
}

// The loose points' cell, after the read ones.
void addLooseCell(GroundIndexBlock& block) {
    if (block.points.size() == block.readPoints)
        return;
    GroundCell cell;
    cell.first = static_cast<std::uint32_t>(block.readPoints);
    cell.end = static_cast<std::uint32_t>(block.points.size());
    boundCell(cell, block.points);
    block.cells.push_back(cell);
}

}  // namespace

bool groundReadChangedBuckets(GroundIndexBlock& block, int row, int column) {
    std::vector<std::uint32_t> changed;
    std::set_union(block.changed.begin(), block.changed.end(), block.pending.begin(), block.pending.end(),
                   std::back_inserter(changed));
    block.pending.clear();
    // Past a quarter of the chain a whole read costs little more.
    if (4 * changed.size() > block.firstChain)
        return false;
    // The loose points of an earlier read let go, the copies their lines
    // read with them; those of the same buckets are kept aside to match.
    LooseBefore before;
    takeLoose(block, before);
    // Room for as many as the last read, as the same buckets mostly change again.
    std::vector<GroundIndexPoint> loose;
    std::vector<std::uint32_t> slots;
    loose.reserve(before.points.size());
    slots.reserve(before.slots.size());
    if (changed != block.changed)
        before = {};
    std::vector<std::uint32_t> now, kept;  // the chain as it is, and each bucket's ordinal
    dbfVisitChangedBlockBuckets(
        row, column, block.chain, changed,
        [&](std::uint32_t bucket, std::uint32_t ordinal, bool) {
            now.push_back(bucket);
            kept.push_back(ordinal);
        },
        [&](unsigned ref, const tPointImage& image) {
            // Each bucket is named before its records: its place, until the ordinals are known.
            if (Taken(ref, image, static_cast<std::uint32_t>(loose.size()), loose, slots))
                loose.back().ordinal = static_cast<std::uint32_t>(now.size() - 1);
        });
    std::vector<std::uint32_t> ordinalAt;
    if (!placeChain(block, now, kept, changed, ordinalAt))
        return false;
    for (GroundIndexPoint& point : loose)
        point.ordinal = ordinalAt[point.ordinal];
    // The read points of the changed buckets are left out of the walk; as
    // far ends of the others' lines they stand where their records now put
    // them.
    const RefTable looseByRef(loose);
    // The read points keep their references for the block's life: their
    // table is made at the first read of changed buckets.
    const RefTable readByRef(block.points, block.readByRef);
    bool moved = false;
    const bool gone = !markStale(block, changed, loose, readByRef, moved);
    // A kept point's line to a point that is gone: the walk would read it
    // from the file, or leave it out.
    if (gone)
        for (std::size_t i = 0; i < block.readPoints; ++i) {
            const GroundIndexPoint& point = block.points[i];
            for (std::uint32_t k = 0; !point.stale && k < std::uint32_t{point.own} + point.shadows; ++k) {
                const std::uint32_t line = block.lines[point.firstLine + k];
                if ((line & kElsewhere) == 0 && block.points[line].stale &&
                    looseByRef.Find(block.points[line].at.ref) == RefTable::kNone)
                    return false;
            }
        }
    {
        FarEnds ends(block);
        const std::uint32_t base = static_cast<std::uint32_t>(block.readPoints);
        const RefTable beforeByRef(before.points);
        for (GroundIndexPoint& point : loose) {
            const std::uint32_t* own = &slots[std::size_t{point.walk} * kSlots];
            if (const std::uint32_t then = beforeByRef.Find(point.at.ref);
                then != RefTable::kNone && keepLines(block, point, own, before, then, looseByRef, loose)) {
                block.looseToRead.push_back(before.toRead[then]);
                continue;
            }
            ends.Resolve(
                point, own, block.lines,
                [&](unsigned ref) {
                    if (const std::uint32_t at = looseByRef.Find(ref); at != RefTable::kNone)
                        return base + at;
                    const std::uint32_t at = readByRef.Find(ref);
                    return at == RefTable::kNone || block.points[at].stale ? kNoLine : at;
                },
                [&](std::uint32_t local) -> const GroundSpot& {
                    return local >= base ? loose[local - base].at : block.points[local].at;
                });
            block.looseToRead.push_back(longestToRead(block, point));
        }
    }
    block.points.insert(block.points.end(), loose.begin(), loose.end());
    block.looseSlots = std::move(slots);
    addLooseCell(block);
    noteLooseElsewhereBuckets(block);
    if (moved)
        boundReaches(block);
    block.changed = std::move(changed);
    return true;
}

#include "site_quick_contours_kept.h"

#include <algorithm>

#include "core/numeric_functions.h"
#include "database/points/point_blocks.h"

namespace {

// About a million points of a TIN with their sides and pieces: a view of
// more is cut anew at each repaint rather than held in memory.
constexpr std::size_t kMostKeptBytes = std::size_t{64} << 20;
// Buckets past this (two thousand million points) are looked up point by
// point: only a damaged chain names them, and the marks would fill memory.
constexpr std::uint32_t kMostMarkedBuckets = std::uint32_t{1} << 22;

bool SameRect(const RRect& a, const RRect& b) {
    return a.maxY == b.maxY && a.minY == b.minY && a.minX == b.minX && a.maxX == b.maxX;
}

int BlockKey(int row, int column) {
    return row * 1024 + column;
}

void SortOnce(std::vector<std::uint32_t>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

void tSiteKeptQuickContours::Start(const SiteQuickContourSettings& s) {
    const SiteContourSettings& c = s.contour;
    const Levels levels{s.base, c.interval, c.lowLimit, c.highLimit, c.emphasisInterval};
    const std::uint64_t changes = dbfPointChanges();
    if (m_levelsCut != levels) {
        Clear();
        m_levelsCut = levels;
        m_levels.emplace(s.base, c);
        m_emphasisInterval = c.emphasisInterval;
    } else if (changes != m_changes) {
        std::vector<std::uint32_t> buckets;
        std::vector<int> blocks;
        if (dbfPointChangesSince(m_changes, [&](std::uint32_t bucket, int row, int column) {
                buckets.push_back(bucket);
                blocks.push_back(BlockKey(row, column));
            }))
            Drop(buckets, blocks);
        else
            Clear();
    }
    m_changes = changes;
}

void tSiteKeptQuickContours::Finish() {
    m_tracer.reset();
    if (KeptBytes() > kMostKeptBytes)
        Clear();
    else if (m_droppedPoints > m_points.size() / 2 || m_droppedPieces > m_pieces.size() / 2)
        Compact();
}

void tSiteKeptQuickContours::Compact() {
    std::vector<Point> points;
    std::vector<Side> sides;
    std::vector<Piece> pieces;
    std::vector<bool> emphasised;
    points.reserve(m_points.size() - std::min(m_droppedPoints, m_points.size()));
    for (auto& [key, block] : m_blocks)
        for (Run& run : block.runs) {
            const Run was = run;
            run.first = static_cast<std::uint32_t>(points.size());
            for (std::uint32_t i = was.first; i < was.end; ++i) {
                Point point = m_points[i];
                if (point.firstSide != kUncut) {
                    const auto first = static_cast<std::uint32_t>(sides.size());
                    for (const Side& side : std::span(m_sides).subspan(point.firstSide, point.sides)) {
                        sides.push_back({static_cast<std::uint32_t>(pieces.size()), side.pieces});
                        const auto from = m_pieces.begin() + side.firstPiece;
                        pieces.insert(pieces.end(), from, from + side.pieces);
                        const auto emphasisFrom = m_emphasised.begin() + side.firstPiece;
                        emphasised.insert(emphasised.end(), emphasisFrom, emphasisFrom + side.pieces);
                    }
                    point.firstSide = first;
                }
                points.push_back(point);
            }
            run.end = static_cast<std::uint32_t>(points.size());
        }
    m_points = std::move(points);
    m_sides = std::move(sides);
    m_pieces = std::move(pieces);
    m_emphasised = std::move(emphasised);
    m_droppedPoints = m_droppedPieces = 0;
}

void tSiteKeptQuickContours::Clear() {
    m_tracer.reset();
    m_reachFor.reset();
    m_blocks = {};
    m_walked = nullptr;
    m_points = {};
    m_sides = {};
    m_pieces = {};
    m_emphasised = {};
    m_droppedPoints = m_droppedPieces = 0;
}

void tSiteKeptQuickContours::Drop(const std::vector<std::uint32_t>& changed, const std::vector<int>& blocks) {
    std::vector<std::uint32_t> buckets = changed;
    SortOnce(buckets);
    if (buckets.empty())
        return;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (const auto at = m_blocks.find(blocks[i]); at != m_blocks.end())
            at->second.changed.push_back(changed[i]);
    for (auto& [key, block] : m_blocks) {
        if (!block.read.HoldsOneOf(buckets))
            continue;
        for (Run& run : block.runs)
            for (std::uint32_t i = run.first; i < run.end; ++i) {
                Point& point = m_points[i];
                const bool cut = point.firstSide != kUncut;
                if (!(cut || point.reachKnown) || !point.read.HoldsOneOf(buckets))
                    continue;
                if (cut)
                    Uncut(point);
                point.read = {};
                if (!point.reachKnown)
                    continue;
                point.reachKnown = run.reachKnown = false;
                // The run's share may have been this point's alone.
                if (i - run.first == run.reachFrom)
                    ForgetReach(run);
            }
    }
}

void tSiteKeptQuickContours::Retire(const Run& run) {
    for (std::uint32_t i = run.first; i < run.end; ++i)
        if (m_points[i].firstSide != kUncut)
            Uncut(m_points[i]);
}

void tSiteKeptQuickContours::Uncut(Point& point) {
    for (const Side& side : std::span(m_sides).subspan(point.firstSide, point.sides))
        m_droppedPieces += side.pieces;
    point.firstSide = kUncut;
}

std::size_t tSiteKeptQuickContours::KeptBytes() const {
    return m_points.size() * sizeof(Point) + m_sides.size() * sizeof(Side) + m_pieces.size() * sizeof(Piece) +
           m_emphasised.size() / 8;
}

tSiteQuickPolygons& tSiteKeptQuickContours::Tracer() {
    if (!m_tracer)
        m_tracer = std::make_unique<tSiteQuickPolygons>();
    return *m_tracer;
}

double tSiteKeptQuickContours::Reach(const RRect& window, unsigned short surface, const RRect& view) {
    if (!m_reachFor || !SameRect(m_reachFor->window, window) || !SameRect(m_reachFor->view, view) ||
        m_reachFor->surface != surface) {
        for (auto& [key, block] : m_blocks)
            for (Run& run : block.runs)
                ForgetReach(run);
        m_reachFor = ReachFor{window, view, surface};
    }
    double reach = 0;
    const tSiteSurelyInView inside(view);
    m_inView.clear();
    SiteWalkRuns(
        window,
        [&](int row, int column) {
            // What changed is read again first, so the runs' bounds hold.
            const std::span<Run> runs = BlockAt(row, column);
            for (const Run& run : runs)
                if (const std::uint16_t places = run.bounds.PlacesWithin(inside);
                    places != 0 && run.bucket < kMostMarkedBuckets) {
                    if (run.bucket >= m_inView.size())
                        m_inView.resize(run.bucket + 1);
                    m_inView[run.bucket] = places;
                }
            return runs;
        },
        [&](Run& run, const tPointWalkBounds& bounds) {
            // A run none of whose points changed keeps its largest share.
            if (!run.reachKnown) {
                RunReach(run, bounds, surface, view);
                run.reachKnown = true;
            }
            reach = std::max(reach, run.reach);
            return true;
        });
    return reach;
}

void tSiteKeptQuickContours::ForgetReach(Run& run) {
    run.reach = 0;
    run.reachFrom = kNoReachFrom;
    run.reachKnown = false;
    for (std::uint32_t i = run.first; i < run.end; ++i)
        m_points[i].reachKnown = false;
}

void tSiteKeptQuickContours::RunReach(Run& run, const tPointWalkBounds& bounds, unsigned short surface,
                                      const RRect& view) {
    for (std::uint32_t i = run.first; i < run.end; ++i) {
        Point& point = m_points[i];
        if (!point.reachKnown) {
            tSiteQuickPolygons& tracer = Tracer();
            tracer.StartReads();
            // Off the window it has no share until its record moves it on.
            tracer.NoteRead(point.ref);
            const double share =
                bounds.Contain(point.y, point.x) ? tracer.PointReach(point.ref, surface, view, m_inView) : 0;
            point.read.Add(tracer.Reads());
            m_walked->read.Add(tracer.Reads());
            point.reachKnown = true;
            if (share > run.reach) {
                run.reach = share;
                run.reachFrom = i - run.first;
            }
        }
    }
}

// Read from the database's pages, not through the tracer: after an edit
// only a few of a block's points are cut again, and only the buckets of its
// chain that changed are read again.
std::span<tSiteKeptQuickContours::Run> tSiteKeptQuickContours::BlockAt(int row, int column) {
    const auto [at, added] = m_blocks.try_emplace(BlockKey(row, column));
    KeptBlock& block = at->second;
    m_walked = &block;
    if (!added && block.changed.empty())
        return block.runs;
    SortOnce(block.changed);
    const std::vector<Run> before = std::move(block.runs);
    std::vector<std::uint32_t> keptChain(before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        keptChain[i] = before[i].bucket;
    std::vector<bool> taken(before.size());
    block.runs.clear();
    tEarlierPoints earlier(m_points);
    bool reading = false;
    auto finishRun = [&] {
        if (reading)
            block.runs.back() = PlaceRun(block.runs.back().bucket, earlier.Was());
        reading = false;
    };
    dbfVisitChangedBlockBuckets(
        row, column, keptChain, block.changed,
        [&](std::uint32_t bucket, std::uint32_t kept, bool read) {
            finishRun();
            const Run* was = kept == kBucketNotKept ? nullptr : &before[kept];
            if (was)
                taken[kept] = true;
            block.runs.push_back(was ? *was : Run{bucket, 0, 0, 0, kNoReachFrom, false, {}});
            if (!read)
                return;
            reading = true;
            earlier.Start(was);
            m_freshRun.clear();
        },
        [&](unsigned ref, const tPointImage& image) {
            Point point{0, 0, ref, kUncut, {}, 0, 0, false, false};
            // What was kept of it stays while no record it read changed.
            if (Point* was = earlier.Of(ref)) {
                point = *was;
                was->firstSide = kUncut;  // its pieces are the new point's
            }
            image.Position(point.y, point.x);
            point.surface = image.Surface();
            m_freshRun.push_back(point);
            // The cuts of a read bucket's points are made again, from the same records.
            Tracer().Keep(ref, image, point.y, point.x);
        });
    finishRun();
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!taken[i]) {
            Retire(before[i]);
            m_droppedPoints += before[i].end - before[i].first;
        }
    block.changed.clear();
    return block.runs;
}

// A bucket that an edit added or removed none of stays where it was.
tSiteKeptQuickContours::Run tSiteKeptQuickContours::PlaceRun(std::uint32_t bucket, const Run* was) {
    const auto count = static_cast<std::uint32_t>(m_freshRun.size());
    // What it held of points not read again (removed, or moved on in it) goes.
    if (was)
        Retire(*was);
    Run run{bucket, 0, count, 0, kNoReachFrom, false, {}};
    for (const Point& point : m_freshRun)
        run.bounds.Add(point.ref, point.x, point.y);
    if (was && count == was->end - was->first) {
        run.first = was->first;
        std::copy(m_freshRun.begin(), m_freshRun.end(), m_points.begin() + was->first);
    } else {
        if (was)
            m_droppedPoints += was->end - was->first;
        run.first = static_cast<std::uint32_t>(m_points.size());
        m_points.insert(m_points.end(), m_freshRun.begin(), m_freshRun.end());
    }
    run.end = run.first + count;
    // Its share is worked out again whole, its points in a new order.
    ForgetReach(run);
    return run;
}

tSiteKeptQuickContours::Point* tSiteKeptQuickContours::tEarlierPoints::Of(unsigned ref) {
    if (!m_run)
        return nullptr;
    // They come again in their order, but for what the edit added, removed
    // or moved up in the bucket.
    if (m_next < m_run->end && m_points[m_next].ref == ref)
        return &m_points[m_next++];
    if (m_byRef.empty())
        for (std::uint32_t i = m_run->first; i < m_run->end; ++i)
            m_byRef.emplace(m_points[i].ref, i);
    const auto found = m_byRef.find(ref);
    if (found == m_byRef.end())
        return nullptr;
    m_next = found->second + 1;
    return &m_points[found->second];
}

void tSiteKeptQuickContours::Cut(Point& point) {
    tSiteQuickPolygons& tracer = Tracer();
    const auto first = static_cast<std::uint32_t>(m_sides.size());
    tracer.StartReads();
    tracer.NoteRead(point.ref);
    bool anySide = false;
    // Read from the database itself when its block was kept by an earlier repaint.
    if (const tSiteKeptPoint* here = tracer.Point(point.ref))
        for (std::uint32_t farRef : here->lines) {
            if (farRef != 0)
                tracer.NoteRead(farRef);
            const tSiteKeptPoint* far = farRef != 0 ? tracer.Point(farRef) : nullptr;
            if (!far)
                continue;
            const bool kept = CutSide(point.ref, farRef, here->z, far->z);
            CutSide(farRef, point.ref, far->z, here->z);
            if (!anySide)
                point.bareFirst = !kept;
            anySide = true;
        }
    if (!anySide)
        point.bareFirst = false;
    point.read.Add(tracer.Reads());
    m_walked->read.Add(tracer.Reads());
    // Marked cut last: a cut a file error broke off is made again.
    point.sides = static_cast<std::uint8_t>(m_sides.size() - first);
    point.firstSide = first;
}

bool tSiteKeptQuickContours::CutSide(unsigned a, unsigned b, double za, double zb) {
    const std::vector<double>& levels = m_levels->Of(za, zb);
    // Most sides have no level: no polygon looked for, nor a side kept.
    if (levels.empty())
        return false;
    const auto first = static_cast<std::uint32_t>(m_pieces.size());
    SiteCutSidePolygon(
        Tracer(), a, b, 0, levels, [&](double level, const PNT_3D_record& from, const PNT_3D_record& to) {
            m_pieces.push_back({from.y, from.x, to.y, to.x});
            m_emphasised.push_back(coreFmod(level, m_emphasisInterval) == 0.0);
        });
    m_sides.push_back({first, static_cast<std::uint32_t>(m_pieces.size()) - first});
    return true;
}

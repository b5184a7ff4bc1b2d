#pragma once
// The screen's quick contours kept between repaints. The pieces cut from
// the polygons on both sides of a point's own lines depend on the points,
// their lines and the levels alone, not on the view, the pens or the
// layers: they are cut the first time a repaint visits the point and kept,
// with the points of every block a repaint walked, so that a repaint of an
// unchanged model, or of another view of it, walks its own copy and draws
// what it kept. After an edit only what read a changed bucket goes: the
// points of that bucket are read again, and the cut and the share of the
// view's widening of each point whose cut or share read a record of it are
// made again. A change the points' log cannot place, a change of the
// levels or a model too large to keep drops everything.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/geometry_records.h"
#include "site_block_walk.h"
#include "site_buckets_read.h"
#include "site_quick_contours.h"
#include "site_quick_contours_settings.h"
#include "site_quick_polygons.h"

class tSiteKeptQuickContours {
public:
    // One piece, survey y and x of its ends.
    struct Piece {
        double fromY, fromX, toY, toX;
    };
    // The pieces of the polygon of a side that had levels, whose polygon was
    // looked for (which drops the marker of a failed trace). A side without
    // levels is not kept: it draws nothing.
    struct Side {
        std::uint32_t firstPiece, pieces;
    };
    // Kept lean, as a large view keeps a million of them.
    struct Point {
        double y, x;
        unsigned ref;
        std::uint32_t firstSide;  // kUncut until the point is first cut
        // The buckets of the records its cut and its share of the view's
        // widening read: a change to one of them drops both.
        tSiteBucketsRead read;
        std::uint16_t surface;
        std::uint8_t sides;  // kept, of the two a line with a far end has
        // Its share is known, and no larger than its run's.
        bool reachKnown : 1;
        // Its first side had no levels: a repaint polls Escape for it.
        bool bareFirst : 1;
    };
    // What a repaint draws of a point.
    struct Sides {
        std::span<const Side> kept;
        bool bareFirst;
    };

    // A repaint starts: what was kept for other levels, or read from what
    // changed since the last one started, goes.
    void Start(const SiteQuickContourSettings& s);
    // It ends: the points the tracer read go, and all when too much is kept;
    // what edits left behind goes once it outweighs what is held.
    void Finish();
    // Everything goes: a pass an exception ended may have kept a block or a
    // point in part.
    void Clear();
    // The widening of tSiteQuickPolygons::KeepWindow for the window,
    // surface and view, kept by point.
    double Reach(const RRect& window, unsigned short surface, const RRect& view);
    // visit(point) for each point a walk of window takes, in its order, until
    // visit gives false.
    template <class Visit>
    void Walk(const RRect& window, Visit visit) {
        SiteWalkBlockRuns(
            window, [&](int row, int column) { return BlockAt(row, column); },
            [&](std::uint32_t i, const tPointWalkBounds& bounds) {
                Point& point = m_points[i];
                return !bounds.Contain(point.y, point.x) || visit(point);
            });
    }
    // The kept sides of the point's own lines in their order, each line's
    // two (point to far end, then back) one after the other.
    Sides SidesOf(Point& point) {
        if (point.firstSide == kUncut)
            Cut(point);
        return {{m_sides.data() + point.firstSide, point.sides}, point.bareFirst};
    }
    // Whether the point was cut and kept no side.
    static bool DrawsNothing(const Point& point) { return point.firstSide != kUncut && point.sides == 0; }
    std::span<const Piece> PiecesOf(const Side& side) const {
        return {m_pieces.data() + side.firstPiece, side.pieces};
    }
    // Whether piece i of the side lies on a multiple of the emphasised
    // interval.
    bool Emphasised(const Side& side, std::uint32_t i) const { return m_emphasised[side.firstPiece + i]; }

private:
    static constexpr std::uint32_t kUncut = UINT32_MAX;
    static constexpr std::uint32_t kNoReachFrom = UINT32_MAX;
    // The points of one bucket of a block's chain, and the largest share of
    // the view's widening of those whose share is known: a point keeps no
    // share of its own, so that after an edit only the changed ones are
    // worked out again, unless it is the one that gave the run's.
    struct Run {
        std::uint32_t bucket, first, end;
        double reach;
        std::uint32_t reachFrom;  // the place in the run of the point that gave it
        bool reachKnown;          // every point's share is known
        tSiteBucketBounds bounds;  // of its points as read
    };
    // A block's points, a run a bucket in the chain's order. Once buckets of
    // its chain changed, the next walk reads those again, taking over the
    // cuts still good, and keeps the runs of the others as they are.
    struct KeptBlock {
        std::vector<Run> runs;
        std::vector<std::uint32_t> changed;  // buckets
        // The buckets every cut and share of its points read, so that an
        // edit elsewhere passes its points by.
        tSiteBucketsRead read;
    };
    // The levels the kept pieces were cut for.
    struct Levels {
        double base, interval, lowLimit, highLimit, emphasisInterval;
        bool operator==(const Levels&) const = default;
    };
    struct ReachFor {
        RRect window, view;
        unsigned short surface;
    };

    // What the blocks hold, moved together; the rest let go.
    void Compact();
    // What read the buckets (sorted) goes, and the blocks' points are read again.
    void Drop(const std::vector<std::uint32_t>& buckets, const std::vector<int>& blocks);
    void Uncut(Point& point);
    // No share of the run's points is known.
    void ForgetReach(Run& run);
    std::span<Run> BlockAt(int row, int column);
    // The largest share of the run's points in bounds into the run, each
    // worked out when not known.
    void RunReach(Run& run, const tPointWalkBounds& bounds, unsigned short surface, const RRect& view);
    // The run's points are no block's any more: their pieces go.
    void Retire(const Run& run);
    // The run of the bucket's points as read again (m_freshRun), in place of
    // was (null for a bucket not kept).
    Run PlaceRun(std::uint32_t bucket, const Run* was);
    // The points a changed bucket held before it was read again, by reference.
    class tEarlierPoints {
    public:
        explicit tEarlierPoints(std::vector<Point>& points) : m_points(points) {}
        void Start(const Run* run) {
            m_run = run;
            m_next = run ? run->first : 0;
            m_byRef.clear();
        }
        const Run* Was() const { return m_run; }
        // The point of ref as it was, null when the bucket held none.
        Point* Of(unsigned ref);

    private:
        std::vector<Point>& m_points;
        const Run* m_run = nullptr;
        std::uint32_t m_next = 0;
        std::unordered_map<unsigned, std::uint32_t> m_byRef;
    };
    void Cut(Point& point);
    // Whether the side had levels, and so was kept.
    bool CutSide(unsigned a, unsigned b, double za, double zb);
    // The pass's reading of the points, made when a point is first cut.
    tSiteQuickPolygons& Tracer();
    std::size_t KeptBytes() const;

    std::optional<Levels> m_levelsCut;
    std::uint64_t m_changes = 0;  // the points' count when the last repaint started
    std::optional<tSiteScreenLevels> m_levels;
    double m_emphasisInterval = 0;
    std::unordered_map<int, KeptBlock> m_blocks;  // by row and column
    KeptBlock* m_walked = nullptr;                // the block whose points a walk is at
    std::vector<Point> m_points;
    std::vector<Point> m_freshRun;  // a changed bucket's points as read again
    std::vector<Side> m_sides;
    std::vector<Piece> m_pieces;
    std::vector<bool> m_emphasised;  // beside m_pieces
    // Points and pieces no block holds any more, since edits dropped them.
    std::size_t m_droppedPoints = 0, m_droppedPieces = 0;
    std::optional<ReachFor> m_reachFor;
    // By bucket, while the widening is worked out: how many of its first
    // places, as this repaint holds them, lie within the view's own bounds.
    std::vector<std::uint16_t> m_inView;
    std::unique_ptr<tSiteQuickPolygons> m_tracer;
};
static_assert(sizeof(tSiteKeptQuickContours::Point) == 40);

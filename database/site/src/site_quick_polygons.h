#pragma once
// The points and polygons of one quick-contour pass. A pass reads each point
// many times and traces each polygon once from every one of its sides; here a
// point is decoded once, and a closed polygon, once traced, answers for all
// its sides: the tracer's step depends only on the side it stands on, so from
// any side of a closed polygon it walks the same polygon from that side on,
// provided its step at the start, come back to it, goes on along it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/block_sequence.h"
#include "core/geometry_records.h"
#include "database/points/point_blocks.h"
#include "database/points/point_bulk.h"
#include "database/points/point_source.h"
#include "database/points/tracer_turns.h"
#include "platform/win/array.h"
#include "site_buckets_read.h"
#include "site_reference_index.h"

// A point as a pass keeps it (not its name), in two cache lines: a pass
// reads many points once or twice and jumps between rows of the TIN. What a
// look-up of a line's far end reads, and its own lines, share the first.
struct alignas(64) tSiteKeptPoint {
    double x, y, z;
    std::uint16_t surface;

private:
    friend class tSiteQuickPolygons;
    enum class Read : std::uint8_t { kNot, kFound, kMissing };
    Read m_read;
    std::uint32_t m_sides;  // its Sides once a trace stands on it

public:
    std::uint32_t lines[kOwnLines];
    std::uint32_t shadows[kShadowLines];
};
static_assert(sizeof(tSiteKeptPoint) == 128);

// The view's own bounds, within which a point lies in it whatever its
// tolerance; none when a bound is no finite number.
struct tSiteSurelyInView {
    explicit tSiteSurelyInView(const RRect& view);
    bool Holds(double x, double y) const { return y >= lowY && y <= highY && x >= lowX && x <= highX; }
    double lowY = 1, highY = 0, lowX = 1, highX = 0;
};

// Where the points of a bucket lie, as a walk read them in the order of
// their places, and how many of its first places it read: a walk passes by
// the records of hidden surfaces, which the bounds do not hold.
struct tSiteBucketBounds {
    double lowX = HUGE_VAL, highX = -HUGE_VAL, lowY = HUGE_VAL, highY = -HUGE_VAL;
    bool finite = true;  // a point at no number leaves no bounds that hold it
    std::uint16_t places = 0;  // places 1 to this were all read
    void Add(unsigned ref, double x, double y) {
        finite = finite && std::isfinite(x) && std::isfinite(y);
        lowX = std::min(lowX, x), highX = std::max(highX, x);
        lowY = std::min(lowY, y), highY = std::max(highY, y);
        if (ref - dbfBucketOfPoint(ref) * kPointsPerBucket == places + 1u)
            ++places;
    }
    // The places, from the first, whose points all lie within the view's own
    // bounds: 0 when not all the bucket's points read do.
    std::uint16_t PlacesWithin(const tSiteSurelyInView& view) const {
        return finite && view.Holds(lowX, lowY) && view.Holds(highX, highY) ? places : 0;
    }
};

class tSiteQuickPolygons final : public tPointSource {
public:
    // visit(ref, point) for each point a walk of window takes, in its order,
    // until visit gives false. Each block of points is read from the
    // database once a pass, whatever windows walk it.
    using tVisit = std::function<bool(unsigned ref, const tSiteKeptPoint& point)>;
    void WalkWindow(const RRect& window, const tVisit& visit);
    // visit(ref, point) for each point of the block at (row, column) a walk
    // takes, in its order, its position not tested.
    void VisitBlock(int row, int column,
                    const std::function<void(unsigned ref, const tSiteKeptPoint& point)>& visit);
    // The point of ref as its record image holds it, at the image's position
    // (y, x), which a pass that reads the database's blocks itself hands on
    // with its own reading of it; the number of its entry.
    std::uint32_t Keep(unsigned ref, const tPointImage& image, double y, double x);
    // The point of ref, null when there is none; it stays put for the pass.
    const tSiteKeptPoint* Point(unsigned ref) {
        const Entry& entry = EntryOf(ref);
        return entry.m_read == Read::kFound ? &entry : nullptr;
    }
    // The point's position, height, surface and lines (not its name).
    const SURVCOORD* Find(unsigned ref) override;
    bool Position(unsigned ref, double& x, double& y, double& z) override;
    // The longest line of a point of surface in window whose far end lies
    // outside view (0 when none): how far the view is widened so that a walk
    // of it meets both ends of every line seen.
    double KeepWindow(RRect window, unsigned short surface, const RRect& view);
    // The same of the lines of the point of ref alone, its position not
    // tested; its record and its partners' are noted as read. A partner at
    // one of the first places of its bucket that inView gives (by bucket
    // number) lies within the view: it is not looked up.
    double PointReach(unsigned ref, unsigned short surface, const RRect& view,
                      std::span<const std::uint16_t> inView = {});
    // The buckets of the records read from StartReads on: what a traced
    // polygon depends on (its points and their lines' partners, or those of
    // the trace that did not close) and what NoteRead is told; a kept cut is
    // stale once one of them changes.
    void StartReads() { m_reads = {}; }
    void NoteRead(unsigned ref) { m_reads.AddPoint(ref); }
    const tSiteBucketsRead& Reads() const { return m_reads; }
    // The closed polygon on the side a -> b as the first tracer gives it
    // (from a, ending with a again), good until the next call; null when it
    // does not close.
    const CArray<unsigned>* Closed(unsigned a, unsigned b);
    // Point i of the polygon Closed gave last.
    const tSiteKeptPoint& PolygonPoint(INT_PTR i) { return m_entries[m_polygonEntries[static_cast<std::size_t>(i)]]; }
    // Its corners, each found, as Position gives them: read once for all the
    // levels a cut takes; good until the next call.
    std::span<const tContourCorner> PolygonCorners();

private:
    static constexpr std::uint32_t kUntraced = UINT32_MAX;
    static constexpr std::uint32_t kNoSides = UINT32_MAX;
    static constexpr int kSlots = tLineAngles::kSlots;
    using Entry = tSiteKeptPoint;
    using Read = Entry::Read;
    // Where a block's points lie in m_blockPoints.
    struct KeptBlock {
        std::uint32_t first, end;
    };
    struct BlockPoint {
        unsigned ref;
        std::uint32_t entry;
    };
    // What the tracer keeps of a point it stands on, per line slot (own,
    // then shadow).
    struct Sides {
        // Where in m_corners the closed polygon on the side to that partner
        // starts from this point.
        std::uint32_t corner[kSlots];
        // Its partners that name a point, together in m_partners from the first.
        std::uint32_t firstPartner;
        std::uint8_t partners;
        bool partnersKnown;  // firstPartner and partners worked out
        // The partner a step from each partner back to this point turns to,
        // by place among them, when their directions tell it for every step
        // (dbfTracerNextLines).
        bool stepsKnown;
        std::uint8_t nextPartner[kSlots];
        // The buckets of the point's partners.
        tSiteBucketsRead partnerBuckets;
    };
    // A partner a trace may step to, and the direction of the line to it
    // from the point it is a partner of, which the tracer compares.
    struct Partner {
        unsigned ref;
        std::uint32_t entry;
        tTracerDirection direction;
    };
    struct Polygon {
        std::uint32_t first;  // its first point in m_corners
        std::uint32_t count;  // its points, the closing one left out
    };
    // Items in blocks, so that they stay put as they grow and a pass does
    // not allocate one at a time.
    template <class T>
    using Blocks = tBlockSequence<T, 512>;

    // The number of the entry of ref, new ones unread.
    // Defined here, as the look-ups of a pass are what it spends its time in.
    std::uint32_t SlotNumber(unsigned ref) {
        const auto [number, added] = m_index.Find(ref);
        // Numbers are given in order: a new one is the next entry.
        if (added) {
            Entry& entry = m_entries.Add();
            entry.m_read = Read::kNot;
            entry.m_sides = kNoSides;
        }
        return number;
    }
    // The same, read from the database when new.
    Entry& EntryOf(unsigned ref) { return m_entries[EntryNumber(ref)]; }
    std::uint32_t EntryNumber(unsigned ref) {
        const std::uint32_t number = SlotNumber(ref);
        Entry& entry = m_entries[number];
        if (entry.m_read == Read::kNot)
            ReadEntry(ref, entry);
        return number;
    }
    void ReadEntry(unsigned ref, Entry& entry);
    // The block's points, read from the database when new.
    KeptBlock BlockAt(int row, int column);
    // Inline up to the first time, as every step and note of a trace asks.
    Sides& SidesOf(Entry& entry) {
        if (entry.m_sides == kNoSides)
            AddSides(entry);
        return m_sides[entry.m_sides];
    }
    void AddSides(Entry& entry);
    // The slot of partner among the entry's lines, -1 when none.
    static int SlotOf(const Entry& entry, unsigned partner) {
        for (int k = 0; k < kOwnLines; ++k)
            if (entry.lines[k] == partner)
                return k;
        for (int k = 0; k < kShadowLines; ++k)
            if (entry.shadows[k] == partner)
                return kOwnLines + k;
        return -1;
    }
    static unsigned PartnerOf(const Entry& entry, int slot) {
        return slot < kOwnLines ? entry.lines[slot] : entry.shadows[slot - kOwnLines];
    }
    // The memo of the side ref -> partner; null when partner is no line of ref.
    std::uint32_t* SideOf(unsigned ref, unsigned partner) { return SideOf(EntryOf(ref), partner); }
    std::uint32_t* SideOf(Entry& entry, unsigned partner);
    // The entry's partners that name a point, in the order of its slots.
    std::span<const Partner> PartnersOf(Entry& entry);
    // The first tracer's walk from the side a -> b over these points, into
    // m_polygon; false when it does not close.
    bool Trace(unsigned a, unsigned b);
    // The point the walk of m_path takes next, 0 at a dead end.
    unsigned NextCorner();
    // The same from the candidates' turns, which the tracer compares.
    unsigned NextCornerByTurns(const Entry& current, const Entry* previous, int count);
    // Right after a trace that closed, from its path.
    void Remember();
    // The points of a trace or polygon and their partners.
    void NoteCorners(std::span<const unsigned> refs);
    // The same of the first count points of the polygon at hand.
    void NotePolygon(std::size_t count);

    tSiteReferenceIndex m_index;  // reference -> entry number
    Blocks<Entry> m_entries;
    std::unordered_map<int, KeptBlock> m_keptBlocks;  // by row and column
    std::vector<BlockPoint> m_blockPoints;
    Blocks<Sides> m_sides;
    // In blocks as the tracer's other items, as most of a pass's points
    // are stood on: a vector of them grew by copying all it held.
    Blocks<Partner> m_partners;
    SURVCOORD m_found{};  // the last point Find gave
    struct Corner {
        unsigned ref;
        std::uint32_t entry;
    };
    std::vector<Corner> m_corners;
    std::vector<Polygon> m_polygonOf;  // beside m_corners
    CArray<unsigned> m_polygon;        // the last answer
    // The entries of its points, where a cut of it finds their positions.
    std::vector<std::uint32_t> m_polygonEntries;
    std::vector<tContourCorner> m_polygonCorners;
    std::vector<unsigned> m_path;  // of the trace at hand
    // A step's candidates: their references, entries and directions.
    unsigned m_candidateRef[kSlots];
    std::uint32_t m_candidateEntry[kSlots];
    tTracerDirection m_candidateDirection[kSlots];
    tSiteBucketsRead m_reads;
};

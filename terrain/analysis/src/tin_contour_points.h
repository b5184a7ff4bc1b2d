#pragma once
// The points a contour run reads, each decoded once a run: every level walks
// the points in view again, and a walk reads every corner of every triangle
// it crosses several times. The points a walk of the view takes are read
// block by block straight from their cache pages; any other point is read
// from the database when first asked for. The database does not change
// while a run traces, so what is kept stays true from level to level (and
// from run to run while the database's change count stays). The surface
// polygon pass reads its points the same way, for one pass.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"
#include "database/points/point_bulk.h"
#include "database/points/point_source.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "platform/win/array.h"

// Whether two windows are the same to the bit: a view read is kept for its
// own window alone.
inline bool SameContourRect(const RRect& a, const RRect& b) {
    return a.maxY == b.maxY && a.minY == b.minY && a.minX == b.minX && a.maxX == b.maxX;
}

class ContourPoints final : public tPointSource {
public:
    // What the tracker reads of a point. Its shadow lines, mostly a few of
    // the sixteen slots, are kept in order without the empty ones.
    struct Point {
        double x, y, z;
        std::uint32_t work;  // its work reference
        std::uint16_t surface;
        std::uint32_t lines[kOwnLines];
        std::uint32_t shadowsAt;    // its first in the shadow store
        std::uint16_t shadowSlots;  // bit j: shadow slot j holds one of them
        std::uint8_t shadowCount;   // the slots set in shadowSlots, not counted at every read
        int ShadowCount() const { return shadowCount; }
    };

    // The work reference a record of a walk of the whole database has once
    // it is numbered, told for each record that walk takes, in its order,
    // and whether the point is kept here (in view).
    using tNumbering = std::function<std::uint32_t(unsigned ref, const tPointImage& image, bool kept)>;
    // Reads the points a walk of view takes, in its order; with whole, the
    // same pass over the blocks gives numbering each record a walk of whole
    // takes.
    explicit ContourPoints(const RRect& view, const RRect* whole = nullptr,
                           const tNumbering* numbering = nullptr);
    ContourPoints(const ContourPoints&) = delete;
    ContourPoints& operator=(const ContourPoints&) = delete;

    const RRect& View() const { return m_view; }
    // The point of ref, null when ref names no point; it stays put for the run.
    const Point* At(unsigned ref) {
        const std::uint32_t n = NumberOf(ref);
        return n == kMissing ? nullptr : &Entry(n);
    }
    // The points kept so far are numbered from 0 in the order they were
    // read, those of the walk of the view first, 0 to ViewCount() - 1 in
    // its order: the number of ref's point (read now if need be), kMissing
    // when ref names no point.
    static constexpr std::uint32_t kMissing = UINT32_MAX;
    std::uint32_t NumberOf(unsigned ref) {
        std::uint32_t n = kMissing;
        return Known(ref, n) ? n : Read(ref);
    }
    std::uint32_t ViewCount() const { return m_viewCount; }
    const Point& Numbered(std::uint32_t n) const { return Entry(n); }
    unsigned RefOf(std::uint32_t n) const { return m_refs[n]; }
    // visit(slot, partner) for each line slot of point that holds a line, in
    // slot order (own lines 0..7, then shadows 8..23); false from visit stops.
    template <class Visit>
    void ForEachLine(const Point& point, Visit&& visit) const {
        for (int k = 0; k < kOwnLines; ++k)
            if (point.lines[k] != 0 && !visit(k, point.lines[k]))
                return;
        const std::uint32_t* shadows = ShadowsOf(point);
        int i = 0;
        for (int j = 0; j < kShadowLines; ++j)
            if ((point.shadowSlots >> j & 1) != 0 && !visit(kOwnLines + j, shadows[i++]))
                return;
    }

    // The work reference of ref's point set anew, where the point is kept;
    // SetWork the same for the point numbered n.
    void Renumber(unsigned ref, std::uint32_t work);
    void SetWork(std::uint32_t n, std::uint32_t work) { Entry(n).work = work; }

    const SURVCOORD* Find(unsigned ref) override;
    bool Position(unsigned ref, double& x, double& y, double& z) override;
    bool Positions(std::span<const unsigned> refs, PNT_3D_record* out) override;
    int LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) override;
    // A walk of the view itself comes from memory.
    void Walk(const RRect& window, const tVisit& visit) override;

private:
    // The slot of ref in the index: its own or the empty one it would take.
    std::size_t SlotOf(unsigned ref) const;
    // False when ref has not been asked for yet; else n is its point's
    // number, or kMissing. Inline, as every read of a point asks it first.
    bool Known(unsigned ref, std::uint32_t& n) const {
        if (ref == 0) {
            n = kMissing;
            return true;
        }
        if (ref < m_direct.size()) {
            const std::uint32_t known = m_direct[ref];
            n = known == kMissing ? kMissing : known - 1;
            return known != 0;
        }
        const std::size_t slot = SlotOf(ref);
        n = m_values[slot];
        return m_keys[slot] == ref;
    }
    // The number of ref's point read from the database, asked for the first
    // time (kMissing when ref names no point).
    std::uint32_t Read(unsigned ref);
    std::uint32_t Insert(unsigned ref, std::uint32_t entry);
    void Grow();
    void Fill(const Point& point, SURVCOORD& rec) const;

    // Points in chunks, so that they stay put as the store grows.
    static constexpr std::size_t kChunkShift = 12;
    static constexpr std::size_t kChunk = std::size_t{1} << kChunkShift;
    Point& Entry(std::uint32_t n) { return m_chunks[n >> kChunkShift][n & (kChunk - 1)]; }
    const Point& Entry(std::uint32_t n) const { return m_chunks[n >> kChunkShift][n & (kChunk - 1)]; }
    std::uint32_t Add(unsigned ref, const Point& point);
    const std::uint32_t* ShadowsOf(const Point& point) const { return m_shadows.data() + point.shadowsAt; }
    void AddShadows(Point& point, const std::uint32_t* shadows);

    RRect m_view;
    std::vector<std::unique_ptr<Point[]>> m_chunks;
    std::uint32_t m_count = 0;
    std::vector<unsigned> m_refs;  // by number
    std::uint32_t m_viewCount = 0;
    std::vector<std::uint32_t> m_shadows;
    // References below its size straight to their entries (0 unknown, else
    // the entry + 1 or kMissing): references are numbered from their
    // bucket, so the view's run dense.
    std::vector<std::uint32_t> m_direct;
    // Any other reference by open addressing, 0 marking an empty slot (no
    // point has it).
    std::vector<unsigned> m_keys;
    std::vector<std::uint32_t> m_values;  // the entry, or kMissing
    std::size_t m_used = 0;
    SURVCOORD m_found{};
};

// A point of the contoured surface in view with the height range of it and
// its own lines' far ends, widened to the next float either way, and which
// of its own line slots lead to a point (bit k for slot k).
struct ContourViewPoint {
    unsigned ref = 0;
    float low = 0;
    float high = 0;
    std::uint8_t ends = 0;
    const ContourPoints::Point* point = nullptr;
};

// The points one work file's levels are traced through, and which of them a
// level can cross: the range of heights is cut into bins, each listing, in
// the walk's order, the points whose range reaches into it, so that a level
// tests the points of its own bin alone.
class ContourView {
public:
    ContourView(const RRect& view, std::uint16_t surface, const RRect* whole = nullptr,
                const ContourPoints::tNumbering* numbering = nullptr);

    ContourPoints& Points() { return m_points; }
    // The surface's perimeter as dbfFindPoly traces it from where
    // dbfPolyStart starts it among the points read, drawn and any failure
    // marked as that trace does, into ring: the trace's status. A closed
    // perimeter is traced once however many runs share the read, and drawn
    // again for each.
    unsigned Perimeter(CArray<unsigned>& ring);
    // The own line slots in which the ends of a polygon's side from corner
    // k - 1 to corner k hold it, as the side's entry k: kNoSlot where that
    // end has no point or does not hold the side among its own lines.
    static constexpr std::uint8_t kNoSlot = kOwnLines;
    struct SideSlots {
        std::uint8_t atEnd = kNoSlot;    // in corner k's own lines
        std::uint8_t atStart = kNoSlot;  // in corner k - 1's
    };
    // A polygon's references, its points as kept (null where a reference
    // names no point) and its sides' slots, count of each, in its order.
    struct Far {
        const unsigned* refs = nullptr;
        const ContourPoints::Point* const* points = nullptr;
        const SideSlots* slots = nullptr;
        std::uint32_t count = 0;
    };
    // The polygon on the far side of the directed line from-to, as
    // dbfFindPoly traces it through the points read, good until the next
    // call; none (count 0) when the trace does not close. A closed trace is
    // kept, as the same lines are crossed again at the same levels run after
    // run; the one after the trace asked for last, which walks mostly ask
    // for next, is tried first.
    Far FarPolygon(unsigned from, unsigned to) {
        const std::uint64_t line = std::uint64_t{from} << 32 | to;
        if (m_nextTrace < m_traces.size() && m_traces[m_nextTrace].line == line)
            return Replay(m_nextTrace);
        return FarPolygonElsewhere(line);
    }
    // The heights of the far ends of p's own lines, slot by slot (0 where
    // its ends have no bit), each to the nearest float: a level's start
    // edges are mostly told by them without the ends' points.
    const float* EndHeights(const ContourViewPoint& p) const {
        return m_endHeights.data() + kOwnLines * static_cast<std::size_t>(&p - m_ranges.data());
    }
    // visit(point) for each point in the walk's order whose range the value
    // below does not lie wholly above or below; false from visit stops.
    template <class Visit>
    bool ForEachReaching(float below, Visit&& visit) const {
        std::size_t first = 0, end = m_ranges.size();
        const std::uint32_t* items = nullptr;
        if (!std::isnan(below) && !m_binStart.empty()) {
            const std::size_t bin = BinOf(below);
            first = m_binStart[bin];
            end = m_binStart[bin + 1];
            items = m_binItems.data();
        }
        for (std::size_t k = first; k < end; ++k) {
            const ContourViewPoint& p = m_ranges[items != nullptr ? items[k] : k];
            if ((p.low > below || p.high < below))
                continue;
            if (!visit(p))
                return false;
        }
        return true;
    }

private:
    std::size_t BinOf(double value) const;
    void Bin();

    ContourPoints m_points;
    std::uint16_t m_surface;
    std::vector<unsigned> m_perimeter;  // once traced closed
    bool m_perimeterClosed = false;
    struct Trace {
        std::uint64_t line;       // its directed line
        std::uint32_t at, count;  // in m_tracedRefs, m_tracedPoints and m_tracedSlots
    };
    Far FarOf(const Trace& trace) const {
        return {m_tracedRefs.data() + trace.at, m_tracedPoints.data() + trace.at,
                m_tracedSlots.data() + trace.at, trace.count};
    }
    // The kept trace at place given again, the one after it tried first next.
    Far Replay(std::uint32_t place) {
        // What the trace itself does before it walks.
        dbfSetErrorRedrawHook(nullptr);
        m_nextTrace = place + 1;
        return FarOf(m_traces[place]);
    }
    // FarPolygon of a line whose trace is not the next kept.
    Far FarPolygonElsewhere(std::uint64_t line);
    // The slot of a directed line in the trace index: its own or the empty
    // one it would take.
    std::size_t TraceSlot(std::uint64_t line) const;
    // The place in m_traces of the kept trace of a directed line;
    // m_traces.size() when none is kept.
    std::uint32_t KeptPlace(std::uint64_t line) const;
    // Puts path's references, points and sides' slots after the kept traces'
    // (in place of any trace put there before and not kept); where they
    // start.
    std::uint32_t Append(const std::vector<unsigned>& path);
    // Room for the traces of this many corners, reserved, not touched.
    void ReserveTraces(std::size_t corners);
    // Keeps the trace put last; its place in m_traces.
    std::uint32_t Keep(const Trace& trace);
    // The closed traces in the order the walks first met them, which the
    // walks of a later run meet them in again: the one after the last
    // asked for is tried before the index. The index by directed line is
    // open addressed (0 marks an empty slot), each a place in m_traces.
    std::vector<Trace> m_traces;
    std::uint32_t m_nextTrace = 0;
    std::vector<std::uint64_t> m_traceLines;
    std::vector<std::uint32_t> m_tracePlaces;
    std::vector<unsigned> m_tracedRefs;
    std::vector<const ContourPoints::Point*> m_tracedPoints;
    std::vector<SideSlots> m_tracedSlots;
    std::size_t m_keptCorners = 0;  // of the kept traces
    std::vector<unsigned> m_path;
    std::vector<ContourViewPoint> m_ranges;  // in the walk's order
    std::vector<float> m_endHeights;         // kOwnLines for each of m_ranges
    double m_low = 0, m_scale = 0;
    std::size_t m_bins = 0;
    std::vector<std::uint32_t> m_binStart;  // m_bins + 1 positions in m_binItems
    std::vector<std::uint32_t> m_binItems;  // indices into m_ranges
};

#pragma once
// The points of one shading run and the run's used marks. The tracer reads
// each point many times, so a point is decoded once a run, and kept small
// (position, height and the partners of its line slots): a run over a
// million points walks its points again and again, and whole records would
// not stay in the processor's cache. The marks (one per line slot: a set
// mark on P for the slot leading to Q says the polygon traced from P along
// P -> Q was shaded) live here, not in the records' status bytes: those hold
// the sequence numbers other commands give the points, which a repaint at
// one of their Escape polls would overwrite.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_source.h"
#include "site_reference_index.h"

class tSiteShadePoints final : public tPointSource {
public:
    // Room for about expected points.
    explicit tSiteShadePoints(std::size_t expected);
    // The point as the run keeps it: position, height, surface word and line
    // slots; its name and status are not kept.
    const SURVCOORD* Find(unsigned ref) override;
    // The kept points, as WalkWindow walks them.
    void Walk(const RRect& window, const tPointSource::tVisit& visit) override;
    bool Position(unsigned ref, double& x, double& y, double& z) override;
    int LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) override;
    // From the kept points and their lines' far entries.
    double LongestLineOut(const RRect& window, const RRect& view, unsigned short surface) override;
    // visit(ref, surface word) for each point a walk of window takes, in
    // its order, until visit gives false. Each block of points is read from
    // the database once a run, whatever windows walk it.
    using tRunVisit = std::function<bool(unsigned ref, std::uint16_t surface)>;
    void WalkWindow(const RRect& window, const tRunVisit& visit);
    // The far ends of the point's slots (own, then shadow, in slot order)
    // whose mark is clear, into far; their count.
    int UnmarkedLines(unsigned ref, std::vector<unsigned>& far);
    // Marks the slot of from that leads to to (own slots first).
    void MarkEdgeUsed(unsigned from, unsigned to);

private:
    static constexpr int kSlots = kOwnLines + kShadowLines;
    static constexpr std::uint32_t kNoPoint = UINT32_MAX;

    struct Entry {
        double x, y, z;
        // The lines of the slots that name a partner, in slot order, from
        // here in m_lines.
        std::uint32_t firstLine;
        std::uint32_t slots : kSlots;  // bit k: slot k (own 0..7, shadow 8..23) names a partner
        std::uint32_t found : 1;       // 0 when the reference names no point
        std::uint32_t linesKnown : 1;  // each line's far entry looked up
        std::uint32_t lineCount : 5;   // of slots
        std::uint32_t marks;           // bit k: slot k's mark
        std::uint16_t surface;
    };
    struct Line {
        std::uint32_t partner;
        std::uint32_t far;  // the partner's entry, kNoPoint when none
    };

    // Where a block's points lie in m_blockPoints.
    struct KeptBlock {
        std::uint32_t first, end;
    };
    struct BlockPoint {
        unsigned ref;
        std::uint32_t entry;
    };

    // The entry of ref, read from the database when new.
    std::uint32_t IndexOf(unsigned ref);
    // The same with each line's far entry looked up.
    std::uint32_t WithLines(unsigned ref);
    // Looks up each line's far entry of the entry at, when not yet done.
    void LookUpLines(std::uint32_t at);
    // A new entry; partner(k) gives line slot k's partner.
    template <class Partner>
    void Added(double x, double y, double z, std::uint16_t surface, Partner partner);
    void Added(const SURVCOORD& point, bool found);
    KeptBlock BlockAt(int row, int column);
    // visit(ref, entry) for each point of window.
    template <class Visit>
    void WalkEntries(const RRect& window, Visit visit);
    // visit(ref, entry index) for each point of window.
    template <class Visit>
    void WalkIndexes(const RRect& window, Visit visit);
    void Fill(const Entry& entry, SURVCOORD& out) const;

    tSiteReferenceIndex m_index;  // reference -> m_entries
    std::vector<Entry> m_entries;
    std::vector<Line> m_lines;
    std::unordered_map<std::uint64_t, KeptBlock> m_blocks;  // by row and column
    std::vector<BlockPoint> m_blockPoints;
    SURVCOORD m_found{};   // what Find hands out
    SURVCOORD m_walked{};  // and Walk
    // The tracer asks after the few points around it again and again.
    struct Recent {
        unsigned ref = 0;
        std::uint32_t entry = kNoPoint;
    };
    Recent m_recent[256];
};

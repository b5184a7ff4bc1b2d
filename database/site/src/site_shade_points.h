#pragma once
// The points of one shading run and the run's used marks. The tracer reads
// each point many times, so a point is decoded once a run. The marks (one per
// line slot: a set mark on P for the slot leading to Q says the polygon
// traced from P along P -> Q was shaded) live here, not in the records'
// status bytes: those hold the sequence numbers other commands give the
// points, which a repaint at one of their Escape polls would overwrite.

#include <cstdint>
#include <deque>
#include <vector>

#include "database/points/point_source.h"
#include "site_reference_index.h"

class tSiteShadePoints final : public tPointSource {
public:
    const SURVCOORD* Find(unsigned ref) override;
    // Worked out once a run for each line of a point.
    int LineDirections(unsigned atRef, const SURVCOORD& at, unsigned* partners,
                       tTracerDirection* directions) override;
    // A point the run's walk has read, so that it is not read again.
    void Add(unsigned ref, const SURVCOORD& point);
    // The far ends of the point's slots (own, then shadow, in slot order)
    // whose mark is clear, into far; their count.
    int UnmarkedLines(unsigned ref, std::vector<unsigned>& far);
    // Marks the slot of from that leads to to (own slots first).
    void MarkEdgeUsed(unsigned from, unsigned to);

private:
    struct Entry {
        SURVCOORD point;
        bool found;           // false when the reference names no point
        std::uint32_t marks;  // bit k: slot k (own 0..7, shadow 8..23)
        bool linesKnown;           // the two below worked out
        std::uint32_t foundLines;  // bit k: slot k's partner found
        // Where m_directions holds the directions of the point's slots that
        // name a partner, in slot order.
        std::size_t firstDirection;
    };
    // The entry of ref with its lines worked out.
    Entry& LinesOf(unsigned ref);
    Entry& EntryOf(unsigned ref);
    Entry& Added(const SURVCOORD& point, bool found);

    tSiteReferenceIndex m_index;  // reference -> m_entries
    std::deque<Entry> m_entries;  // stays put as it grows
    std::vector<tTracerDirection> m_directions;
    // The tracer asks after the few points around it again and again.
    struct Recent {
        unsigned ref = 0;
        Entry* entry = nullptr;
    };
    Recent m_recent[256];
};

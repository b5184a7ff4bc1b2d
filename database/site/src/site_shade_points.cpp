/*
 * Keeps the points a shading run has touched in flat arrays, reading them from the database by
 * whole blocks when a window is walked or singly when a reference is asked for. Both ways go
 * through m_index, whose number for a reference is its place in m_entries, so a point met by
 * either way is decoded once. An entry's partners lie together in m_lines, and their own entries
 * are looked up later, when directions or lengths are needed. New points can move both arrays, so
 * indexes are held across lookups, not references.
 */
#include "site_shade_points.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

#include "core/plane_functions.h"
#include "database/points/point_blocks.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"

namespace {

unsigned PartnerOf(const SURVCOORD& point, int slot) {
    return slot < kOwnLines ? point.lines[slot] : point.shadows[slot - kOwnLines];
}

}  // namespace

// A TIN's point has about six lines, each kept at both its ends. The room is
// only asked for: a run in a small view of a large file touches little of
// it, and one that cannot have it grows as it goes.
tSiteShadePoints::tSiteShadePoints(std::size_t expected) {
    try {
        m_entries.reserve(expected);
        m_lines.reserve(6 * expected);
    } catch (const std::exception&) {
    }
}

template <class Partner>
void tSiteShadePoints::Added(double x, double y, double z, std::uint16_t surface, Partner partner) {
    // The reference stays good to the end because the loop below grows m_lines, not m_entries.
    Entry& entry = m_entries.emplace_back();
    entry.x = x;
    entry.y = y;
    entry.z = z;
    entry.surface = surface;
    entry.firstLine = static_cast<std::uint32_t>(m_lines.size());
    entry.found = 1;
    entry.linesKnown = 0;
    entry.marks = 0;
    std::uint32_t slots = 0;
    std::uint32_t count = 0;
    // Empty slots take no room in m_lines; the bits remember which slots were filled. Partners in
    // slots 0, 2 and 9 give slots = 1 + 4 + 512 = 517 and lineCount 3.
    for (int k = 0; k < kSlots; ++k)
        if (const unsigned far = partner(k); far != 0) {
            slots |= 1u << k;
            ++count;
            m_lines.push_back({far, kNoPoint});
        }
    entry.slots = slots;
    entry.lineCount = count;
}

void tSiteShadePoints::Added(const SURVCOORD& point, bool found) {
    if (found) {
        Added(point.x, point.y, point.z, point.surface, [&](int k) { return PartnerOf(point, k); });
        return;
    }
    // A reference without a point still gets an entry: m_index has already numbered it, and the
    // numbers must keep step with m_entries. With found and lineCount at 0, loops over its lines
    // do nothing, and asking again needs no second read.
    Entry& entry = m_entries.emplace_back();
    entry = Entry{};
    entry.firstLine = static_cast<std::uint32_t>(m_lines.size());
}

// A block is read whole, so that a later window that takes more of it needs
// no second read.
tSiteShadePoints::KeptBlock tSiteShadePoints::BlockAt(int row, int column) {
    // The casts to 32 bits come first so that a negative column cannot spread its sign into the
    // row's half. Row 1, column 2 gives 0x0000000100000002.
    const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 |
                     static_cast<std::uint32_t>(column);
    const auto [at, added] = m_blocks.try_emplace(key);
    if (!added)
        return at->second;
    KeptBlock& block = at->second;
    block.first = static_cast<std::uint32_t>(m_blockPoints.size());
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
        const auto [entry, fresh] = m_index.Find(ref);
        // A point already met through IndexOf keeps its entry and marks; it is just listed under
        // this block as well.
        if (fresh) {
            double x = 0, y = 0;
            image.Position(y, x);
            Added(x, y, image.Height(), image.Surface(), [&](int k) { return image.Line(k); });
        }
        m_blockPoints.push_back({ref, entry});
    });
    block.end = static_cast<std::uint32_t>(m_blockPoints.size());
    return block;
}

template <class Visit>
void tSiteShadePoints::WalkIndexes(const RRect& window, Visit visit) {
    // The blocks may reach beyond the window, hence the test of each point against bounds further
    // down.
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
        for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
            const KeptBlock block = BlockAt(row, column);
            for (std::uint32_t i = block.first; i < block.end; ++i) {
                const BlockPoint at = m_blockPoints[i];
                const Entry& point = m_entries[at.entry];
                // visit may add entries, which moves them.
                if (bounds.Contain(point.y, point.x) && !visit(at.ref, at.entry))
                    return;
            }
        }
}

template <class Visit>
void tSiteShadePoints::WalkEntries(const RRect& window, Visit visit) {
    // visit receives a reference into m_entries, so it must be done with it before it calls
    // anything that may add a point.
    WalkIndexes(window, [&](unsigned ref, std::uint32_t at) { return visit(ref, m_entries[at]); });
}

void tSiteShadePoints::WalkWindow(const RRect& window, const tRunVisit& visit) {
    WalkEntries(window, [&](unsigned ref, const Entry& point) { return visit(ref, point.surface); });
}

std::uint32_t tSiteShadePoints::IndexOf(unsigned ref) {
    // One place per low byte of the reference: 5 and 261 share place 5 and push each other out,
    // which costs a lookup in m_index but gives the same entry. kNoPoint marks a place not yet
    // used, since ref alone starts as a plain 0.
    Recent& recent = m_recent[ref & 255u];
    if (recent.entry != kNoPoint && recent.ref == ref)
        return recent.entry;
    const auto [slot, added] = m_index.Find(ref);
    if (added) {
        SURVCOORD point{};
        Added(point, dbfGrabCoord(point, ref));
    }
    recent = {ref, slot};
    return slot;
}

std::uint32_t tSiteShadePoints::WithLines(unsigned ref) {
    const std::uint32_t at = IndexOf(ref);
    LookUpLines(at);
    return at;
}

void tSiteShadePoints::LookUpLines(std::uint32_t at) {
    if (m_entries[at].linesKnown || !m_entries[at].found)
        return;
    // Looking a partner up may add entries (and move them), so by index.
    const std::uint32_t first = m_entries[at].firstLine;
    const int count = m_entries[at].lineCount;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t far = IndexOf(m_lines[first + i].partner);
        // A partner without a point is stored as kNoPoint, which the loops over far entries skip;
        // its reference stays in partner.
        m_lines[first + i].far = m_entries[far].found ? far : kNoPoint;
    }
    m_entries[at].linesKnown = 1;
}

// Takes the points of window on the wanted surface and measures, in plan, their lines to partners
// outside view. The longest is the result, or 0 when no line leaves the view.
double tSiteShadePoints::LongestLineOut(const RRect& window, const RRect& view, unsigned short surface) {
    double reach = 0;
    WalkIndexes(window, [&](unsigned, std::uint32_t at) {
        if (!dbfCheckSurface(m_entries[at].surface, surface))
            return true;
        LookUpLines(at);
        // Taken after LookUpLines, which may have moved the entries.
        const Entry& point = m_entries[at];
        const Line* line = m_lines.data() + point.firstLine;
        for (const Line* end = line + point.lineCount; line != end; ++line) {
            if (line->far == kNoPoint)
                continue;
            const Entry& far = m_entries[line->far];
            if (!coreCheckInRect(PNT_2D_record{far.x, far.y}, view))
                reach = std::max(reach, std::hypot(far.x - point.x, far.y - point.y));
        }
        return true;
    });
    return reach;
}

// Gives -1 when atRef names no point and 0 when it has no usable line, so the two can be told
// apart. Both arrays need room for all 24 slots.
int tSiteShadePoints::LineDirections(unsigned atRef, unsigned* partners, tTracerDirection* directions) {
    const Entry& at = m_entries[WithLines(atRef)];
    if (!at.found)
        return -1;
    const Line* line = m_lines.data() + at.firstLine;
    const Line* end = line + at.lineCount;
    int count = 0;
    for (; line != end; ++line) {
        if (line->far == kNoPoint)
            continue;
        const Entry& far = m_entries[line->far];
        partners[count] = line->partner;
        directions[count++] = dbfTracerDirection(at.x, at.y, far.x, far.y);
    }
    return count;
}

// out's name and status stay as made (empty): only what the run keeps is written.
void tSiteShadePoints::Fill(const Entry& entry, SURVCOORD& out) const {
    // out is reused from point to point, so partners of the previous one would otherwise linger in
    // slots this point leaves empty.
    std::fill(std::begin(out.lines), std::end(out.lines), 0u);
    std::fill(std::begin(out.shadows), std::end(out.shadows), 0u);
    out.x = entry.x;
    out.y = entry.y;
    out.z = entry.z;
    out.surface = entry.surface;
    const Line* line = m_lines.data() + entry.firstLine;
    // line moves on at filled slots alone. With slots = 517 the three partners go to lines[0],
    // lines[2] and shadows[1].
    for (int k = 0; k < kSlots; ++k) {
        if ((entry.slots >> k & 1u) == 0)
            continue;
        (k < kOwnLines ? out.lines[k] : out.shadows[k - kOwnLines]) = line++->partner;
    }
}

// The result points to m_found and holds until the next Find overwrites it.
const SURVCOORD* tSiteShadePoints::Find(unsigned ref) {
    const Entry& entry = m_entries[IndexOf(ref)];
    if (!entry.found)
        return nullptr;
    Fill(entry, m_found);
    return &m_found;
}

void tSiteShadePoints::Walk(const RRect& window, const tPointSource::tVisit& visit) {
    WalkEntries(window, [&](unsigned ref, const Entry& point) {
        // A buffer apart from m_found lets visit call Find without changing the point it was
        // handed.
        Fill(point, m_walked);
        return visit(ref, m_walked);
    });
}

// On false x, y and z are left untouched.
bool tSiteShadePoints::Position(unsigned ref, double& x, double& y, double& z) {
    const Entry& entry = m_entries[IndexOf(ref)];
    if (!entry.found)
        return false;
    x = entry.x;
    y = entry.y;
    z = entry.z;
    return true;
}

// far is a copy, so marks set while the caller goes through it do not change the list.
int tSiteShadePoints::UnmarkedLines(unsigned ref, std::vector<unsigned>& far) {
    far.clear();
    const Entry& entry = m_entries[IndexOf(ref)];
    const Line* line = m_lines.data() + entry.firstLine;
    for (int k = 0; k < kSlots; ++k) {
        if ((entry.slots >> k & 1u) == 0)
            continue;
        if ((entry.marks >> k & 1u) == 0)
            far.push_back(line->partner);
        // Marked slots have a line too and must be stepped over, or later slots would be paired
        // with the wrong partner.
        ++line;
    }
    return static_cast<int>(far.size());
}

// Marks one direction, in the entry of from; the slot leading back from to keeps its own mark.
// When no slot names to, nothing changes.
void tSiteShadePoints::MarkEdgeUsed(unsigned from, unsigned to) {
    Entry& entry = m_entries[IndexOf(from)];
    const Line* line = m_lines.data() + entry.firstLine;
    for (int k = 0; k < kSlots; ++k) {
        if ((entry.slots >> k & 1u) == 0)
            continue;
        if (line++->partner == to) {
            entry.marks |= 1u << k;
            return;
        }
    }
}

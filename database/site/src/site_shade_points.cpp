#include "site_shade_points.h"


#include "database/points/point_records.h"

tSiteShadePoints::Entry& tSiteShadePoints::Added(const SURVCOORD& point, bool found) {
    Entry& entry = m_entries.emplace_back();
    entry.point = point;
    entry.found = found;
    entry.marks = 0;
    entry.linesKnown = false;
    return entry;
}

tSiteShadePoints::Entry& tSiteShadePoints::EntryOf(unsigned ref) {
    Recent& recent = m_recent[ref & 255u];
    if (recent.entry != nullptr && recent.ref == ref)
        return *recent.entry;
    const auto [slot, added] = m_index.Find(ref);
    Entry* entry = nullptr;
    if (added) {
        SURVCOORD point{};
        const bool found = dbfGrabCoord(point, ref);
        entry = &Added(point, found);
    } else {
        entry = &m_entries[slot];
    }
    recent = {ref, entry};
    return *entry;
}

namespace {

constexpr int kSlots = kOwnLines + kShadowLines;

unsigned PartnerOf(const SURVCOORD& point, int slot) {
    return slot < kOwnLines ? point.lines[slot] : point.shadows[slot - kOwnLines];
}

}  // namespace

tSiteShadePoints::Entry& tSiteShadePoints::LinesOf(unsigned ref) {
    Entry& entry = EntryOf(ref);
    if (!entry.linesKnown && entry.found) {
        entry.foundLines = 0;
        entry.firstDirection = m_directions.size();
        // Entries stay put as others are added while the partners are found.
        for (int k = 0; k < kSlots; ++k) {
            const unsigned partner = PartnerOf(entry.point, k);
            if (partner == 0)
                continue;
            const Entry& far = EntryOf(partner);
            tTracerDirection direction{0, 0};
            if (far.found) {
                entry.foundLines |= 1u << k;
                direction = dbfTracerDirection(entry.point.x, entry.point.y, far.point.x, far.point.y);
            }
            m_directions.push_back(direction);
        }
        entry.linesKnown = true;
    }
    return entry;
}

int tSiteShadePoints::LineDirections(unsigned atRef, const SURVCOORD& at, unsigned* partners,
                                     tTracerDirection* directions) {
    const Entry& entry = LinesOf(atRef);
    if (!entry.linesKnown)
        return tPointSource::LineDirections(atRef, at, partners, directions);
    std::size_t next = entry.firstDirection;
    int count = 0;
    for (int k = 0; k < kSlots; ++k) {
        const unsigned partner = PartnerOf(entry.point, k);
        if (partner == 0)
            continue;
        if ((entry.foundLines >> k & 1u) != 0) {
            partners[count] = partner;
            directions[count++] = m_directions[next];
        }
        ++next;
    }
    return count;
}

const SURVCOORD* tSiteShadePoints::Find(unsigned ref) {
    const Entry& entry = EntryOf(ref);
    return entry.found ? &entry.point : nullptr;
}

void tSiteShadePoints::Add(unsigned ref, const SURVCOORD& point) {
    if (m_index.Find(ref).second)
        Added(point, true);
}

int tSiteShadePoints::UnmarkedLines(unsigned ref, std::vector<unsigned>& far) {
    far.clear();
    const Entry& entry = EntryOf(ref);
    if (!entry.found)
        return 0;
    for (int k = 0; k < kOwnLines; ++k)
        if (entry.point.lines[k] != 0 && !(entry.marks >> k & 1u))
            far.push_back(entry.point.lines[k]);
    for (int k = 0; k < kShadowLines; ++k)
        if (entry.point.shadows[k] != 0 && !(entry.marks >> (kOwnLines + k) & 1u))
            far.push_back(entry.point.shadows[k]);
    return static_cast<int>(far.size());
}

void tSiteShadePoints::MarkEdgeUsed(unsigned from, unsigned to) {
    Entry& entry = EntryOf(from);
    if (!entry.found)
        return;
    for (int k = 0; k < kOwnLines; ++k)
        if (entry.point.lines[k] == to) {
            entry.marks |= 1u << k;
            return;
        }
    for (int k = 0; k < kShadowLines; ++k)
        if (entry.point.shadows[k] == to) {
            entry.marks |= 1u << (kOwnLines + k);
            return;
        }
}

#include "site_shade_points.h"

#include "database/points/point_records.h"

tSiteShadePoints::Entry& tSiteShadePoints::EntryOf(unsigned ref) {
    const auto [slot, added] = m_index.Find(ref);
    if (!added)
        return m_entries[slot];
    Entry& entry = m_entries.emplace_back();
    entry.found = dbfGrabCoord(entry.point, ref);
    entry.marks = 0;
    return entry;
}

const SURVCOORD* tSiteShadePoints::Find(unsigned ref) {
    const Entry& entry = EntryOf(ref);
    return entry.found ? &entry.point : nullptr;
}

void tSiteShadePoints::Add(unsigned ref, const SURVCOORD& point) {
    const auto [slot, added] = m_index.Find(ref);
    if (added)
        m_entries.push_back({point, true, 0});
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

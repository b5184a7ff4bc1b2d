#include "site_shade_points.h"

#include <algorithm>
#include <cmath>

#include "core/survey_functions.h"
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

tSiteShadePoints::Entry& tSiteShadePoints::LinesOf(unsigned ref) {
    Entry& entry = EntryOf(ref);
    if (!entry.linesKnown && entry.found) {
        // Entries stay put as others are added while the partners are found.
        for (int k = 0; k < tLineAngles::kSlots; ++k) {
            const unsigned partner =
                k < kOwnLines ? entry.point.lines[k] : entry.point.shadows[k - kOwnLines];
            const Entry* far = partner != 0 ? &EntryOf(partner) : nullptr;
            entry.lines.found[k] = far != nullptr && far->found;
            if (entry.lines.found[k])
                entry.lines.angle[k] =
                    coreSurvDirection(entry.point.y, entry.point.x, far->point.y, far->point.x);
        }
        entry.linesKnown = true;
    }
    return entry;
}

void tSiteShadePoints::LineBearings(unsigned atRef, const SURVCOORD& at, tLineAngles& out) {
    const Entry& entry = LinesOf(atRef);
    if (entry.linesKnown)
        out = entry.lines;
    else
        tPointSource::LineBearings(atRef, at, out);
}

double tSiteShadePoints::Bearing(unsigned atRef, const SURVCOORD& at, unsigned partner) {
    const Entry& entry = LinesOf(atRef);
    for (int k = 0; entry.linesKnown && k < tLineAngles::kSlots; ++k) {
        const unsigned ref = k < kOwnLines ? entry.point.lines[k] : entry.point.shadows[k - kOwnLines];
        if (ref == partner && entry.lines.found[k])
            return entry.lines.angle[k];
    }
    return tPointSource::Bearing(atRef, at, partner);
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

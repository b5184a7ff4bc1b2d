/*
 * Collects the open road's chainages in ascending order once, then reads records and section
 * points only when first asked for and keeps them by index. Find turns a chainage into the index
 * the other calls take, and Section goes through Record for its data. Forget releases what lies
 * behind the current position.
 */
#include "vertical/sight_sections.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/road/section_file.h"

SightLine::SightLine(const double e[3], const double o[3])
    : eye{e[0], e[1], e[2]}, object{o[0], o[1], o[2]}, length(std::hypot(o[0] - e[0], o[1] - e[1])) {}

SightRoad::SightRoad(short layer, double left, double right, short base)
    : m_layer(layer), m_left(left), m_right(right), m_base(base) {
    double c = -2147483647.0;
    for (unsigned r = dbfFindChainage(c, 0); r != 0 && c != kNoChainage; r = dbfNextChainage(c, 0)) {
        // A damaged chain that turns back would walk for ever.
        if (!m_chainages.empty() && c <= m_chainages.back())
            break;
        m_chainages.push_back(c);
        m_numbers.push_back(r);
    }
    // Sized once and never grown, so pointers from Record and Section hold until Forget resets
    // their entry.
    m_entries.resize(m_chainages.size());
}

size_t SightRoad::Find(double chainage) const {
    if (m_chainages.empty())
        return kNone;
    const double wanted = dbfRoundChg(chainage);
    // The tolerance lets a chainage a hair below the wanted one still match. Beyond the end the
    // last index comes back, so callers needing an exact hit must compare.
    const auto at = std::lower_bound(m_chainages.begin(), m_chainages.end(), wanted,
                                     [](double c, double w) { return c < w - coreTolerance(w); });
    return at == m_chainages.end() ? m_chainages.size() - 1 : static_cast<size_t>(at - m_chainages.begin());
}

const CHGBASE* SightRoad::Record(size_t i) {
    if (i >= m_entries.size())
        return nullptr;
    Entry& e = m_entries[i];
    // A failed read is stored as -1 and not tried again.
    if (e.record == 0)
        e.record = dbfGrabChg(m_numbers[i], &e.chg) == 1 ? 1 : -1;
    return e.record == 1 ? &e.chg : nullptr;
}

const SightSection* SightRoad::Section(size_t i) {
    const CHGBASE* record = Record(i);
    if (record == nullptr)
        return nullptr;
    Entry& e = m_entries[i];
    if (e.section == 0) {
        e.points = std::make_unique<SightSection>();
        // The library reads the section under the file's cursor.
        double at = m_chainages[i];
        dbfFindChainage(at, 0);
        // The call takes a writable record, so it gets a copy and the kept one stays as read.
        CHGBASE copy = *record;
        if (dbfGetCoordList(&copy, &e.points->list, m_layer, m_left, m_right, 0, m_base) != 0)
            for (UI_ELEMENT* p = e.points->list.First(); p != nullptr; p = p->Next())
                e.points->points.push_back(static_cast<CTinPnt*>(p));
        // One point spans no surface, so fewer than two count as a failure.
        e.section = e.points->points.size() >= 2 ? 1 : -1;
        if (e.section < 0)
            e.points.reset();
    }
    return e.section == 1 ? e.points.get() : nullptr;
}

void SightRoad::Forget(size_t before) {
    for (size_t i = m_forgotten; i < std::min(before, m_entries.size()); ++i)
        m_entries[i] = Entry{};
    m_forgotten = std::max(m_forgotten, before);
}

bool SightRoad::Reads(short layer, double left, double right, short base) const {
    return layer == m_layer && left == m_left && right == m_right && base == m_base;
}

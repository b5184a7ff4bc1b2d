/*
 * Keeps one block's points in walk order, references and records sharing an index, plus a sorted
 * index of the references for look-ups. Read replaces everything, so a record returned by
 * reference holds only until the next Read. A look-up tries the records beside the one walked
 * last, then the sorted index, then the database.
 */
#include "site_block_records.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "database/points/point_database.h"
#include "database/points/point_records.h"

bool tSiteBlockRecords::Read(int row, int column, const tPointWalkBounds& bounds) {
    m_refs.clear();
    m_records.clear();
    m_sorted.clear();
    m_walked = 0;
    // The count of ended calls is compared before and after, so that an error during the visit
    // shows in the result.
    const std::uint64_t endedBefore = dbfEndedCalls();
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
        // Read first, so that the position is projected once.
        SURVCOORD& rec = m_records.emplace_back();
        image.Read(rec);
        if (!bounds.Contain(rec.y, rec.x)) {
            // Dropped before its reference is added, which keeps the two vectors in step.
            m_records.pop_back();
            return;
        }
        m_refs.push_back(ref);
    });
    for (std::size_t i = 0; i < m_refs.size(); ++i)
        m_sorted.emplace_back(m_refs[i], i);
    // Each bucket's run is in order already, and often the whole chain.
    const auto byRef = [](const std::pair<unsigned, std::size_t>& a,
                          const std::pair<unsigned, std::size_t>& b) { return a.first < b.first; };
    if (!std::is_sorted(m_sorted.begin(), m_sorted.end(), byRef))
        std::sort(m_sorted.begin(), m_sorted.end(), byRef);
    return dbfEndedCalls() == endedBefore;
}

const SURVCOORD& tSiteBlockRecords::Walked(std::size_t i, SURVCOORD& copy) const {
    m_walked = i;
    const SURVCOORD& rec = m_records[i];
    if (std::memchr(rec.name, ',', sizeof rec.name) == nullptr)
        return rec;
    // Only the copy is changed; the kept record still has its comma when GrabNamed gives it out.
    copy = rec;
    std::replace(std::begin(copy.name), std::end(copy.name), ',', '_');
    return copy;
}

bool tSiteBlockRecords::GrabNamed(SURVCOORD& rec, unsigned ref) const {
    // At record 0 the subtraction wraps to the largest size_t, which the size test turns away.
    for (const std::size_t i : {m_walked + 1, m_walked - 1})
        if (i < m_refs.size() && m_refs[i] == ref) {
            rec = m_records[i];
            return true;
        }
    const auto at =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), ref,
                         [](const std::pair<unsigned, std::size_t>& p, unsigned r) { return p.first < r; });
    if (at != m_sorted.end() && at->first == ref) {
        rec = m_records[at->second];
        return true;
    }
    return dbfGrabCoord(rec, ref);
}

#include "site_block_records.h"

#include <algorithm>
#include <iterator>

#include "database/points/point_database.h"
#include "database/points/point_records.h"

bool tSiteBlockRecords::Read(int row, int column, const tPointWalkBounds& bounds) {
    m_refs.clear();
    m_records.clear();
    m_at.clear();
    const std::uint64_t endedBefore = dbfEndedCalls();
    dbfVisitBlock(row, column, [&](unsigned ref, const tPointImage& image) {
        double y = 0, x = 0;
        image.Position(y, x);
        if (!bounds.Contain(y, x))
            return;
        m_refs.push_back(ref);
        image.Read(m_records.emplace_back());
    });
    for (std::size_t i = 0; i < m_refs.size(); ++i)
        m_at.emplace(m_refs[i], i);
    return dbfEndedCalls() == endedBefore;
}

void tSiteBlockRecords::Walked(std::size_t i, SURVCOORD& rec) const {
    rec = m_records[i];
    std::replace(std::begin(rec.name), std::end(rec.name), ',', '_');
}

bool tSiteBlockRecords::Grab(SURVCOORD& rec, unsigned ref) const {
    if (const auto at = m_at.find(ref); at != m_at.end()) {
        rec = m_records[at->second];
        return true;
    }
    return dbfGrabCoord(rec, ref);
}

/*
 * Reads a point from the database at its first request and gives the stored copy from then on.
 */
#include "tin_contour_points.h"

#include "database/points/point_records.h"

const SURVCOORD* ContourPointCache::Find(unsigned ref) {
    const auto known = m_points.find(ref);
    if (known != m_points.end())
        return &known->second;
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return nullptr;
    // Later inserts leave this pointer valid, as map elements don't move; Clear ends it.
    return &m_points.emplace(ref, rec).first->second;
}

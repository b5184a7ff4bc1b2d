/*
 * Keeps each line's mark in the pass's copy of the points and writes the changed values to the
 * database on destruction. Clear and Mark go through SetWork, which records the database's value
 * before altering the copy; Open reads the marks back. The points must outlive this object,
 * because its destructor still reads them.
 */
#include "surface_pass_lines.h"

#include "database/points/point_records.h"

namespace {

constexpr std::uint32_t kProcessedBits = 0xFFFFFF;  // the first three bytes

}  // namespace

SurfacePassLines::~SurfacePassLines() {
    for (std::uint32_t n = 0; n < m_stored.size(); ++n) {
        const std::uint32_t work = m_points.Numbered(n).work;
        if (work != m_stored[n])
            dbfStoreWorkRef(m_points.RefOf(n), work);
    }
}

// Recording comes before the write: if the first change is to point 2, the values of points 0 to 2
// are recorded, then point 2 is altered. A second change to it records nothing, so the database's
// value stays for comparison.
void SurfacePassLines::SetWork(std::uint32_t n, std::uint32_t work) {
    // The points up to n not changed yet still hold what the database does.
    for (std::uint32_t k = static_cast<std::uint32_t>(m_stored.size()); k <= n; ++k)
        m_stored.push_back(m_points.Numbered(k).work);
    m_points.SetWork(n, work);
}

void SurfacePassLines::Clear(unsigned ref) {
    const std::uint32_t n = m_points.NumberOf(ref);
    if (n != ContourPoints::kMissing)
        SetWork(n, m_points.Numbered(n).work & ~kProcessedBits);
}

void SurfacePassLines::Mark(unsigned a, unsigned b) {
    const std::uint32_t n = m_points.NumberOf(a);
    if (n == ContourPoints::kMissing)
        return;
    const ContourPoints::Point& point = m_points.Numbered(n);
    m_points.ForEachLine(point, [&](int slot, unsigned partner) {
        if (partner != b)
            return true;
        SetWork(n, point.work | std::uint32_t{1} << slot);
        return false;
    });
}

void SurfacePassLines::Open(unsigned ref, std::vector<unsigned>& open) {
    open.clear();
    const std::uint32_t n = m_points.NumberOf(ref);
    if (n == ContourPoints::kMissing)
        return;
    const ContourPoints::Point& point = m_points.Numbered(n);
    m_points.ForEachLine(point, [&](int slot, unsigned partner) {
        if ((point.work >> slot & 1) == 0)
            open.push_back(partner);
        return true;
    });
}

/*
 * Collects changes to the contour lines' bits in a copy of each point's work word, one bit for
 * each line slot. Words are copied in when first needed and stored when the object is destroyed,
 * so until then the database still holds the old ones.
 */
#include "surface_pass_lines.h"

#include "database/points/point_records.h"

namespace {

constexpr std::uint32_t kProcessedBits = 0xFFFFFF;  // the first three bytes

}  // namespace

// Relies on m_points still being usable here; only words that differ from the point's own are
// stored.
SurfacePassLines::~SurfacePassLines() {
    for (std::uint32_t n = 0; n < m_bits.size(); ++n)
        if (m_bits[n] != m_points.Numbered(n).work)
            dbfStoreWorkRef(m_points.RefOf(n), m_bits[n]);
}

std::uint32_t& SurfacePassLines::Bits(std::uint32_t n) {
    // Points read since are taken as the database has them.
    for (std::uint32_t k = static_cast<std::uint32_t>(m_bits.size()); k <= n; ++k)
        m_bits.push_back(m_points.Numbered(k).work);
    // The reference is meant for use at once, since a later call may grow m_bits.
    return m_bits[n];
}

void SurfacePassLines::Clear(unsigned ref) {
    const std::uint32_t n = m_points.NumberOf(ref);
    // The bits above the low 24 stay: 0x05000009 becomes 0x05000000.
    if (n != ContourPoints::kMissing)
        Bits(n) &= ~kProcessedBits;
}

void SurfacePassLines::Mark(unsigned a, unsigned b) {
    const std::uint32_t n = m_points.NumberOf(a);
    if (n == ContourPoints::kMissing)
        return;
    std::uint32_t& bits = Bits(n);
    m_points.ForEachLine(m_points.Numbered(n), [&](int slot, unsigned partner) {
        if (partner != b)
            return true;
        // Slot 3 sets 0x8, and the walk ends at the first slot that holds b.
        bits |= std::uint32_t{1} << slot;
        return false;
    });
}

void SurfacePassLines::Open(unsigned ref, std::vector<unsigned>& open) {
    open.clear();
    const std::uint32_t n = m_points.NumberOf(ref);
    if (n == ContourPoints::kMissing)
        return;
    const std::uint32_t bits = Bits(n);
    m_points.ForEachLine(m_points.Numbered(n), [&](int slot, unsigned partner) {
        if ((bits >> slot & 1) == 0)
            open.push_back(partner);
        return true;
    });
}

/*
 * Probes linearly for a page's cell and makes the page on its first look-up. A cell holds where
 * its page starts in m_slots, so growing the table moves cells but no slots. Key 0 marks an empty
 * cell, which the + 1 in Find keeps free.
 */
#include "site_reference_index.h"

namespace {

// A power of two, which Grow only doubles, since a probe wraps with size - 1 as its mask.
constexpr std::size_t kFirstCells = 256;

std::size_t Hash(std::uint32_t key, std::size_t mask) {
    return (static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull >> 32) & mask;
}

}  // namespace

std::uint32_t tSiteReferenceIndex::PageStart(std::uint32_t key) {
    // Kept at most half full, so that a probe ends soon.
    if ((m_pages + 1) * 2 > m_cells.size())
        Grow();
    const std::size_t mask = m_cells.size() - 1;
    for (std::size_t i = Hash(key, mask);; i = (i + 1) & mask) {
        Cell& cell = m_cells[i];
        if (cell.key == key)
            return cell.start;
        if (cell.key == 0) {
            cell = {key, static_cast<std::uint32_t>(m_slots.size())};
            m_slots.resize(m_slots.size() + kPageRefs, kNoSlot);
            ++m_pages;
            return cell.start;
        }
    }
}

void tSiteReferenceIndex::Grow() {
    std::vector<Cell> old(m_cells.empty() ? kFirstCells : m_cells.size() * 2);
    old.swap(m_cells);
    const std::size_t mask = m_cells.size() - 1;
    for (const Cell& cell : old) {
        if (cell.key == 0)
            continue;
        std::size_t i = Hash(cell.key, mask);
        while (m_cells[i].key != 0)
            i = (i + 1) & mask;
        m_cells[i] = cell;
    }
}

#pragma once
// Where a pass keeps what it knows of each point reference: a table from
// reference to a slot number. References of one bucket run on, so they are
// kept in pages of neighbouring references, found through a small
// open-address table of pages: a pass looks up the same few pages again and
// again, which a table spread over every reference sent out of the cache.

#include <cstdint>
#include <utility>
#include <vector>

class tSiteReferenceIndex {
public:
    // The slot of ref (never 0), and whether it was just given: slots are
    // given in order 0, 1, 2 ...
    std::pair<std::uint32_t, bool> Find(unsigned ref) {
        const std::uint32_t key = (ref >> kPageBits) + 1;
        if (key != m_lastKey) {
            m_lastStart = PageStart(key);
            m_lastKey = key;
        }
        std::uint32_t& slot = m_slots[m_lastStart + (ref & (kPageRefs - 1))];
        if (slot != kNoSlot)
            return {slot, false};
        slot = m_count;
        return {m_count++, true};
    }

private:
    static constexpr unsigned kPageBits = 9;
    static constexpr unsigned kPageRefs = 1u << kPageBits;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    // Where the page's slots start in m_slots, the page made when new.
    std::uint32_t PageStart(unsigned page);
    void Grow();

    struct Cell {
        std::uint32_t key = 0;  // the page number + 1; 0: empty
        std::uint32_t start = 0;
    };
    std::vector<Cell> m_cells;
    std::uint32_t m_pages = 0;
    std::vector<std::uint32_t> m_slots;  // kPageRefs a page
    std::uint32_t m_count = 0;
    // The page of the last look-up: the next is mostly on it.
    std::uint32_t m_lastKey = 0;
    std::uint32_t m_lastStart = 0;
};

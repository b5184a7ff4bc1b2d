/*
 * Hands out fixed-size working blocks cut from 2 MiB regions mapped straight from the system.
 * cadTakeStoreBlock takes one from a shared free list, mapping a new region when the list is
 * empty, and the returned owner gives it back through tStoreBlockRelease. One mutex guards the
 * free list and the per-region counts, which have to change together.
 */
#include "cad/store/store_blocks.h"

#include <sys/mman.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "cad/store/vmem_settings.h"

namespace {

constexpr std::size_t kRegionSize = std::size_t{2} << 20;
constexpr std::size_t kBlocksPerRegion = kRegionSize / kWorkingBlockSize;
static_assert(kBlocksPerRegion >= 1);

// Regions by start address, with how many of their blocks are given out.
// A region whose blocks all come back is returned to the system.
class tBlockRegions {
public:
    std::uint8_t* Take() {
        std::lock_guard lock(m_mutex);
        if (m_free.empty() && !AddRegion())
            return nullptr;
        std::uint8_t* block = m_free.back();
        m_free.pop_back();
        ++m_inUse[RegionOf(block)];
        return block;
    }

    void Give(std::uint8_t* block) {
        std::lock_guard lock(m_mutex);
        std::uint8_t* region = RegionOf(block);
        m_free.push_back(block);
        if (--m_inUse[region] > 0)
            return;
        // All blocks of the region are on the free list now. They have to leave it before the
        // unmap, or Take would hand out addresses that no longer exist.
        m_inUse.erase(region);
        std::erase_if(m_free, [&](std::uint8_t* b) { return RegionOf(b) == region; });
        ::munmap(region, kRegionSize);
    }

private:
    static std::uint8_t* RegionOf(std::uint8_t* block) {
        // Works only because a region starts at a multiple of its size, a power of two: clearing
        // the low 21 bits of an address inside it gives the start.
        return reinterpret_cast<std::uint8_t*>(reinterpret_cast<std::uintptr_t>(block) & ~(kRegionSize - 1));
    }

    bool AddRegion() {
        // Twice the size, then the aligned middle kept: a large page needs an aligned region.
        void* mapped =
            ::mmap(nullptr, 2 * kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return false;
        auto* start = static_cast<std::uint8_t*>(mapped);
        // A mapping at 3 MiB puts the region at 4 MiB, and the 1 MiB before and after it is
        // unmapped.
        std::uint8_t* region = RegionOf(start + kRegionSize - 1);
        if (region > start)
            ::munmap(start, static_cast<std::size_t>(region - start));
        if (std::uint8_t* end = region + kRegionSize; end < start + 2 * kRegionSize)
            ::munmap(end, static_cast<std::size_t>(start + 2 * kRegionSize - end));
        ::madvise(region, kRegionSize, MADV_HUGEPAGE);  // a hint: small pages work as well
        try {
            // Pushed from the last block down, so Take, which pops the back, gives the lowest
            // address first.
            for (std::size_t i = kBlocksPerRegion; i-- > 0;)
                m_free.push_back(region + i * kWorkingBlockSize);
            m_inUse.emplace(region, 0);
        } catch (const std::bad_alloc&) {
            std::erase_if(m_free, [&](std::uint8_t* b) { return RegionOf(b) == region; });
            ::munmap(region, kRegionSize);
            return false;
        }
        return true;
    }

    std::mutex m_mutex;
    std::vector<std::uint8_t*> m_free;
    std::unordered_map<std::uint8_t*, std::size_t> m_inUse;
};

tBlockRegions& Regions() {
    static tBlockRegions* regions = new tBlockRegions;  // outlives every engine, even static ones
    return *regions;
}

}  // namespace

void tStoreBlockRelease::operator()(std::uint8_t* block) const {
    if (block)
        Regions().Give(block);
}

tStoreBlock cadTakeStoreBlock(bool zeroed) {
    tStoreBlock block(Regions().Take());
    // A reused block still holds its last owner's bytes unless zeroing is asked for.
    if (block && zeroed)
        std::memset(block.get(), 0, kWorkingBlockSize);
    return block;
}

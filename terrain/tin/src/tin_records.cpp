/*
 * Owns the three record pools and the constrained-flag bits, opens and closes them together, and
 * carries the slow half of record access. The inline accessors come here when a page is not
 * resident, the index is bad or the pool's clock is nearly spent; the pool then touches the page
 * and the record's address follows from its slot. Opening reports failure as 0, while a failed
 * access or growth throws TinRunAborted.
 */
#include "tin_records.h"

#include <algorithm>
#include <new>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "tin_pool.h"

namespace {

// Pages times kTinRecordsPerPage must equal the capacities the stores check: 15'000 x 1000 =
// 15'000'000 points.
constexpr std::uint32_t kPointPages = 15'000;
constexpr std::uint32_t kQuadEdgePages = 45'001;
constexpr std::uint32_t kEdgePages = 1'800'001;

int OpenPool(TINPOOL& pool, std::uint32_t pages, std::int32_t recordSize, std::uint64_t budgetBytes) {
    const auto pageBytes = static_cast<std::uint32_t>(kTinRecordsPerPage * recordSize);
    if (tinPoolOpen(pages, tinPoolSlots(budgetBytes, pageBytes, pages), kTinRecordsPerPage, recordSize,
                    pool) == 0)
        return 0;
    // Page 0 holds the enclosing triangle and the first edges.
    pool.slotTable[0].pinned = 1;
    return 1;
}

// The bits of the quad-edges stored since the pools opened: a pool opened
// again over one left open starts empty, and so must they.
void ForgetConstrainedQuads() {
    // Swapping with an empty vector gives the memory back; clear() would keep it.
    std::vector<std::uint64_t>().swap(g_tinConstrainedQuads);
}

}  // namespace

TINPOOL g_tinPoints;
TINPOOL g_tinEdges;
TINPOOL g_tinQuadEdges;
std::vector<std::uint64_t> g_tinConstrainedQuads;

// Null text means the message has been shown already.
void tinRecordAbort(const char* text) {
    if (text != nullptr) {
        ErrorMessage(text, tinMessageOwner());
    }
    throw TinRunAborted();
}

// A page that could not be had ends the run (its message was shown).
unsigned char* tinRecordAtSlow(TINPOOL& pool, std::int64_t index, bool changes) {
    if (index < 1 || pool.file == nullptr)
        tinRecordAbort("ERROR: Invalid triangulation record");
    // Records count from 1: index 2000 is page 1, position 999, and 2001 is page 2, position 0.
    const std::int64_t page = (index - 1) / pool.recordsPerPage;
    const std::int64_t position = (index - 1) % pool.recordsPerPage;
    // Clamped, since a plain cast could wrap a huge page number onto a valid page.
    const auto touched = static_cast<std::uint32_t>(std::min<std::int64_t>(page, UINT32_MAX));
    if ((changes ? tinPoolTouch(touched, pool) : tinPoolTouchToRead(touched, pool)) == 0)
        tinRecordAbort(nullptr);
    const std::size_t pageBytes = static_cast<std::size_t>(pool.recordsPerPage) * pool.recordSize;
    // Read only after the touch, which may have put the page in another slot.
    const auto slot = static_cast<std::size_t>(pool.pageTable[static_cast<std::size_t>(page)].slot);
    return pool.pageMemory.data() + slot * pageBytes + static_cast<std::size_t>(position) * pool.recordSize;
}

void tinGrowConstrainedQuads(std::uint32_t quad) {
    // Doubled, so that the quad-edges made one by one copy it seldom.
    const std::size_t words = std::max<std::size_t>(quad / 64 + 1, 2 * g_tinConstrainedQuads.size());
    try {
        // New words are zero, so their quad-edges start unconstrained.
        g_tinConstrainedQuads.resize(std::max<std::size_t>(words, 1024));
    } catch (const std::bad_alloc&) {
        tinRecordAbort("ERROR: Not enough memory for the triangulation");
    }
}

std::uint64_t tinPoolBudget() {
    const auto percent =
        static_cast<std::uint64_t>(std::clamp(coreGetDefaultInt("Global", "DTMRam", 25), 25, 50));
    const auto capMb =
        static_cast<std::uint64_t>(std::max(coreGetDefaultInt("Global", "DTMRamCap", kDefaultCacheCapMb), 0));
    // A cap of 0 makes the budget 0; tinPoolSlots still grants the least slots.
    return std::min(dbfPhysicalMemory() / 100 * percent, capMb << 20);
}

std::uint32_t tinPoolSlots(std::uint64_t budgetBytes, std::uint32_t pageBytes, std::uint32_t pagesAllowed) {
    // With 7.2 GB, 24'000-byte pages get 100'000 slots, cut to 15'000 for points.
    const std::uint64_t slots = std::max<std::uint64_t>(budgetBytes / 3 / pageBytes, kTinLeastSlots);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(slots, pagesAllowed));
}

int tinOpenPools(std::uint64_t budgetBytes) {
    ForgetConstrainedQuads();
    if (OpenPool(g_tinPoints, kPointPages, sizeof(TINPOINT), budgetBytes) != 0 &&
        OpenPool(g_tinQuadEdges, kQuadEdgePages, sizeof(TINQUADEDGE), budgetBytes) != 0 &&
        OpenPool(g_tinEdges, kEdgePages, sizeof(TINEDGE), budgetBytes) != 0)
        return 1;
    // Also reached with some pools never opened, which closing tolerates.
    tinClosePools();
    return 0;
}

void tinClosePools() {
    tinPoolClose(g_tinPoints);
    tinPoolClose(g_tinQuadEdges);
    tinPoolClose(g_tinEdges);
    ForgetConstrainedQuads();
}

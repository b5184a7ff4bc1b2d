/*
 * Keeps the triangulation's records in three paged pools at file scope, so one triangulation can
 * be open at a time. The tinOpenPools function must succeed before a store or fetch, and each pool
 * gets a third of the memory budget. A store or fetch turns its 1-based index into a page and a
 * byte position, has the page made resident and copies the record in or out. Failure on the way
 * throws TinRunAborted instead of returning a code.
 */
#include "tin_records.h"

#include <algorithm>
#include <cstring>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"
#include "tin_pool.h"

namespace {

// Pages times kTinRecordsPerPage give the capacities in the header: 15,000 * 1000 = 15,000,000
// points. Change a page count and its capacity together.
constexpr std::uint32_t kPointPages = 15'000;
constexpr std::uint32_t kQuadEdgePages = 45'001;
constexpr std::uint32_t kEdgePages = 1'800'001;

TINPOOL g_points;
TINPOOL g_edges;
TINPOOL g_quadEdges;

// A null text means the message was already shown, as when tinPoolTouch fails; the throw happens
// either way.
[[noreturn]] void Abort(const char* text) {
    if (text != nullptr) {
        CMDIFrameWnd* frame = terrainState().frame;
        ErrorMessage(text, frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    }
    throw TinRunAborted();
}

// The record's bytes in its page, made resident; a page that could not be
// had ends the run (its message was shown).
unsigned char* RecordAt(TINPOOL& pool, std::int64_t index) {
    if (index < 1 || pool.file == nullptr)
        Abort("ERROR: Invalid triangulation record");
    // Index 1000 is the last record of page 0; index 1001 gives page 1, position 0.
    const std::int64_t page = (index - 1) / pool.recordsPerPage;
    const std::int64_t position = (index - 1) % pool.recordsPerPage;
    // Clamped, so that a page number too large for 32 bits cannot wrap round onto a valid page.
    if (tinPoolTouch(static_cast<std::uint32_t>(std::min<std::int64_t>(page, UINT32_MAX)), pool) == 0)
        Abort(nullptr);
    const std::size_t pageBytes = static_cast<std::size_t>(pool.recordsPerPage) * pool.recordSize;
    const auto slot = static_cast<std::size_t>(pool.pageTable[static_cast<std::size_t>(page)].slot);
    // The pointer holds only until another touch reuses the slot, so callers copy at once and do
    // not keep it.
    return pool.pageMemory.data() + slot * pageBytes + static_cast<std::size_t>(position) * pool.recordSize;
}

// A store beyond the pool's capacity ends the run with its message.
template <typename Record>
void Store(TINPOOL& pool, std::int64_t index, std::int64_t capacity, const char* exceeded,
           const Record& record) {
    // Only the upper bound is tested here; an index below 1 is stopped in RecordAt.
    if (index > capacity)
        Abort(exceeded);
    std::memcpy(RecordAt(pool, index), &record, sizeof record);
}

template <typename Record>
Record Fetch(TINPOOL& pool, std::int64_t index) {
    Record record;
    // Copied out, so the result stays good after its page is evicted.
    std::memcpy(&record, RecordAt(pool, index), sizeof record);
    return record;
}

// Pinning slot 0 pins page 0, because a new pool starts with its first pages in the slots of the
// same number.
int OpenPool(TINPOOL& pool, std::uint32_t pages, std::int32_t recordSize, std::uint64_t budgetBytes) {
    const auto pageBytes = static_cast<std::uint32_t>(kTinRecordsPerPage * recordSize);
    if (tinPoolOpen(pages, tinPoolSlots(budgetBytes, pageBytes, pages), kTinRecordsPerPage, recordSize,
                    pool) == 0)
        return 0;
    // Page 0 holds the enclosing triangle and the first edges.
    pool.slotTable[0].pinned = 1;
    return 1;
}

}  // namespace

std::uint64_t tinPoolBudget() {
    const auto percent =
        static_cast<std::uint64_t>(std::clamp(coreGetDefaultInt("Global", "DTMRam", 25), 25, 50));
    const auto capMb =
        static_cast<std::uint64_t>(std::max(coreGetDefaultInt("Global", "DTMRamCap", kDefaultCacheCapMb), 0));
    // Dividing before multiplying keeps the product small. A cap of 0 or less gives a budget of 0,
    // which leaves each pool its least number of slots.
    return std::min(dbfPhysicalMemory() / 100 * percent, capMb << 20);
}

std::uint32_t tinPoolSlots(std::uint64_t budgetBytes, std::uint32_t pageBytes, std::uint32_t pagesAllowed) {
    // With 300,000,000 bytes and pages of 24,000, a third gives 4166 slots.
    const std::uint64_t slots = std::max<std::uint64_t>(budgetBytes / 3 / pageBytes, kTinLeastSlots);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(slots, pagesAllowed));
}

int tinOpenPools(std::uint64_t budgetBytes) {
    if (OpenPool(g_points, kPointPages, sizeof(TINPOINT), budgetBytes) != 0 &&
        OpenPool(g_quadEdges, kQuadEdgePages, sizeof(TINQUADEDGE), budgetBytes) != 0 &&
        OpenPool(g_edges, kEdgePages, sizeof(TINEDGE), budgetBytes) != 0)
        return 1;
    // The chain stops at the first pool that fails; closing all three is harmless for those that
    // never opened.
    tinClosePools();
    return 0;
}

void tinClosePools() {
    tinPoolClose(g_points);
    tinPoolClose(g_quadEdges);
    tinPoolClose(g_edges);
}

void tinStorePoint(std::int32_t index, double x, double y, std::int32_t ref, std::int32_t self) {
    Store(g_points, index, kTinPointCapacity, "ERROR: Exceeded point capacity", TINPOINT{x, y, ref, self});
}

TINPOINT tinGetPoint(std::int32_t index) {
    return Fetch<TINPOINT>(g_points, index);
}

void tinStoreEdge(std::int32_t index, std::uint8_t rot, std::int32_t next, std::int32_t data,
                  std::int32_t quad, std::int32_t self, std::uint8_t deleted) {
    Store(g_edges, index, kTinEdgeCapacity, "ERROR: Exceeded edge capacity",
          TINEDGE{rot, next, data, quad, self, deleted});
}

TINEDGE tinGetEdge(std::int32_t index) {
    return Fetch<TINEDGE>(g_edges, index);
}

void tinStoreQuadEdge(std::int32_t index, std::int32_t e0, std::int32_t e1, std::int32_t e2, std::int32_t e3,
                      std::int32_t constrained, std::int32_t self, std::uint8_t deleted) {
    Store(g_quadEdges, index, kTinQuadEdgeCapacity, "ERROR: Exceeded quadedge capacity",
          TINQUADEDGE{e0, e1, e2, e3, constrained, self, deleted});
}

TINQUADEDGE tinGetQuadEdge(std::int32_t index) {
    return Fetch<TINQUADEDGE>(g_quadEdges, index);
}

TINPOOL& tinPointPool() {
    return g_points;
}
TINPOOL& tinEdgePool() {
    return g_edges;
}
TINPOOL& tinQuadEdgePool() {
    return g_quadEdges;
}

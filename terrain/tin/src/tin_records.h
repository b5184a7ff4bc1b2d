#pragma once
// The triangulation's three record pools (mesh points, directed edges,
// quad-edges), one triangulation at a time. Records are addressed from 1 and
// handed out as copies; every change goes back through a store.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#include "tin_pool.h"

struct TINPOINT {
    double x = 0;
    double y = 0;
    std::int32_t ref = 0;  // database position of the terrain point; 0 = none
    std::int32_t self = 0;
};
static_assert(sizeof(TINPOINT) == 24);

struct TINEDGE {
    std::uint8_t rot = 0;
    std::int32_t next = 0;
    std::int32_t data = 0;
    std::int32_t quad = 0;
    std::int32_t self = 0;
    std::uint8_t deleted = 0;
};
static_assert(sizeof(TINEDGE) == 24);

struct TINQUADEDGE {
    std::int32_t e0 = 0;
    std::int32_t e1 = 0;
    std::int32_t e2 = 0;
    std::int32_t e3 = 0;
    std::int32_t constrained = 0;
    std::int32_t self = 0;
    std::uint8_t deleted = 0;
};
static_assert(sizeof(TINQUADEDGE) == 28);

// Thrown by a store or fetch that cannot go on (capacity exceeded, a page that
// could not be paged); the message has been shown. The triangulation command
// catches it and ends the run.
struct TinRunAborted : std::exception {
    const char* what() const noexcept override { return "triangulation aborted"; }
};

inline constexpr std::int32_t kTinRecordsPerPage = 1000;
inline constexpr std::int32_t kTinPointCapacity = 15'000'000;
inline constexpr std::int32_t kTinQuadEdgeCapacity = 45'001'000;
inline constexpr std::int32_t kTinEdgeCapacity = 1'800'001'000;
// The fewest pages each pool holds in memory.
inline constexpr std::uint32_t kTinLeastSlots = 50;

// Memory for the pools' pages: [Global] DTMRam percent (25..50) of the
// physical memory, capped by [Global] DTMRamCap megabytes, as the point
// cache is.
std::uint64_t tinPoolBudget();
// The pages a pool of pageBytes pages holds in memory for its third of the
// budget: at least kTinLeastSlots, at most pagesAllowed.
std::uint32_t tinPoolSlots(std::uint64_t budgetBytes, std::uint32_t pageBytes, std::uint32_t pagesAllowed);

// Opens the three pools, page 0 of each pinned; 1, or 0 with every pool
// closed again.
int tinOpenPools(std::uint64_t budgetBytes);
// Closes the three pools and deletes their paging files.
void tinClosePools();

// The three pools, one triangulation at a time.
extern TINPOOL g_tinPoints;
extern TINPOOL g_tinEdges;
extern TINPOOL g_tinQuadEdges;
inline TINPOOL& tinPointPool() {
    return g_tinPoints;
}
inline TINPOOL& tinEdgePool() {
    return g_tinEdges;
}
inline TINPOOL& tinQuadEdgePool() {
    return g_tinQuadEdges;
}

// The record's bytes when its page has to be paged in or the index is bad:
// touches the page, for a change or to read, or shows the message and throws
// TinRunAborted.
unsigned char* tinRecordAtSlow(TINPOOL& pool, std::int64_t index, bool changes);
// Shows the message and throws TinRunAborted.
[[noreturn]] void tinRecordAbort(const char* text);

// The slot of the page when it is in memory. While nothing has been paged
// out a page's slot is its own number, and the page table need not be read.
[[gnu::always_inline]] inline bool tinResidentSlot(const TINPOOL& pool, std::uint64_t page,
                                                   std::size_t& slot) {
    if (page < pool.ownSlotPages) {
        slot = static_cast<std::size_t>(page);
        return true;
    }
    if (page < pool.pagesAllowed && pool.pageTable[page].resident != 0) {
        slot = static_cast<std::size_t>(pool.pageTable[page].slot);
        return true;
    }
    return false;
}

// The record's bytes, its page touched as the latest use, and for a change
// marked changed. Every fetch and store of the triangulation passes here, so
// a resident page is reached without a call; the clock's renumbering and
// every paging go the slow way. The accessors are always inlined: a call left
// to the symbol table may be bound to another module's copy of them.
template <bool kChanges>
[[gnu::always_inline]] inline unsigned char* tinRecordReached(TINPOOL& pool, std::int64_t index,
                                                              std::size_t recordSize) {
    // Below the page touched last the difference wraps to far beyond a page.
    const std::uint64_t intoLast = static_cast<std::uint64_t>(index) - pool.lastPageFirst;
    if (intoLast < kTinRecordsPerPage) {
        if constexpr (kChanges)
            *pool.lastPageChanged = 1;
        return pool.lastPageMemory + static_cast<std::size_t>(intoLast) * recordSize;
    }
    // Indices below 1 give a page no pool has.
    const auto page = static_cast<std::uint64_t>(index - 1) / kTinRecordsPerPage;
    std::size_t slot;
    if (!tinResidentSlot(pool, page, slot))
        return tinRecordAtSlow(pool, index, kChanges);
    if (pool.clock < UINT32_MAX - 1) {
        // The record's place in its page taken from the page's first index,
        // which is kept anyway, rather than from the page again.
        const std::uint64_t first = page * kTinRecordsPerPage + 1;
        unsigned char* const memory = pool.pageMemory.data() + slot * kTinRecordsPerPage * recordSize;
        TINSLOT& reached = pool.slotTable[slot];
        reached.stamp = pool.clock++;
        if constexpr (kChanges)
            reached.changed = 1;
        pool.lastPageFirst = first;
        pool.lastPageMemory = memory;
        pool.lastPageChanged = &reached.changed;
        return memory + static_cast<std::size_t>(static_cast<std::uint64_t>(index) - first) * recordSize;
    }
    return tinRecordAtSlow(pool, index, kChanges);
}
// The record's bytes for any use.
[[gnu::always_inline]] inline unsigned char* tinRecordAt(TINPOOL& pool, std::int64_t index,
                                                         std::size_t recordSize) {
    return tinRecordReached<true>(pool, index, recordSize);
}
// The record's bytes to read only.
[[gnu::always_inline]] inline const unsigned char* tinRecordToRead(TINPOOL& pool, std::int64_t index,
                                                                   std::size_t recordSize) {
    return tinRecordReached<false>(pool, index, recordSize);
}

// The record's bytes when its page is in memory, found without touching the
// page, or null: a look ahead leaves the pages' order of use as it was.
[[gnu::always_inline]] inline const unsigned char* tinResidentRecordAt(const TINPOOL& pool,
                                                                       std::int64_t index,
                                                                       std::size_t recordSize) {
    // The pages in the slots of their own number lie in order from the first.
    const auto offset = static_cast<std::uint64_t>(index - 1);
    if (offset < std::uint64_t{pool.ownSlotPages} * kTinRecordsPerPage)
        return pool.pageMemory.data() + offset * recordSize;
    const std::uint64_t page = offset / kTinRecordsPerPage;
    std::size_t slot;
    if (!tinResidentSlot(pool, page, slot))
        return nullptr;
    return pool.pageMemory.data() + slot * kTinRecordsPerPage * recordSize +
           static_cast<std::size_t>(index - 1 - page * kTinRecordsPerPage) * recordSize;
}

template <typename Record>
[[gnu::always_inline]] inline Record tinFetchRecord(TINPOOL& pool, std::int64_t index) {
    Record record;
    std::memcpy(&record, tinRecordToRead(pool, index, sizeof record), sizeof record);
    return record;
}

// The bytes of a record about to be stored; a store beyond the pool's
// capacity ends the run with its message.
[[gnu::always_inline]] inline unsigned char* tinRecordToStore(TINPOOL& pool, std::int64_t index,
                                                              std::int64_t capacity, const char* exceeded,
                                                              std::size_t recordSize) {
    if (index > capacity)
        tinRecordAbort(exceeded);
    return tinRecordAt(pool, index, recordSize);
}
template <typename Record>
[[gnu::always_inline]] inline void tinStoreRecord(TINPOOL& pool, std::int64_t index, std::int64_t capacity,
                                                  const char* exceeded, const Record& record) {
    std::memcpy(tinRecordToStore(pool, index, capacity, exceeded, sizeof record), &record, sizeof record);
}

[[gnu::always_inline]] inline void tinStorePoint(std::int32_t index, double x, double y, std::int32_t ref,
                                                 std::int32_t self) {
    tinStoreRecord(g_tinPoints, index, kTinPointCapacity, "ERROR: Exceeded point capacity",
                   TINPOINT{x, y, ref, self});
}
[[gnu::always_inline]] inline TINPOINT tinGetPoint(std::int32_t index) {
    return tinFetchRecord<TINPOINT>(g_tinPoints, index);
}
[[gnu::always_inline]] inline void tinStoreEdge(std::int32_t index, std::uint8_t rot, std::int32_t next,
                                                std::int32_t data, std::int32_t quad, std::int32_t self,
                                                std::uint8_t deleted) {
    tinStoreRecord(g_tinEdges, index, kTinEdgeCapacity, "ERROR: Exceeded edge capacity",
                   TINEDGE{rot, next, data, quad, self, deleted});
}
[[gnu::always_inline]] inline TINEDGE tinGetEdge(std::int32_t index) {
    return tinFetchRecord<TINEDGE>(g_tinEdges, index);
}
// The stored edge's bytes for a change in place. They stay where they are
// while the pool touches no more than kTinHeldPages - 1 other pages: the
// pages touched since are the latest used, so none is chosen for eviction.
inline constexpr int kTinHeldPages = 4;
static_assert(kTinLeastSlots > kTinHeldPages + 1, "a held page is never the one used longest ago");
[[gnu::always_inline]] inline unsigned char* tinEdgeBytes(std::int32_t index) {
    return tinRecordAt(g_tinEdges, index, sizeof(TINEDGE));
}
[[gnu::always_inline]] inline std::int32_t tinNextAt(const unsigned char* edge) {
    std::int32_t next;
    std::memcpy(&next, edge + offsetof(TINEDGE, next), sizeof next);
    return next;
}
[[gnu::always_inline]] inline void tinSetNextAt(unsigned char* edge, std::int32_t next) {
    std::memcpy(edge + offsetof(TINEDGE, next), &next, sizeof next);
}
[[gnu::always_inline]] inline std::int32_t tinDataAt(const unsigned char* edge) {
    std::int32_t data;
    std::memcpy(&data, edge + offsetof(TINEDGE, data), sizeof data);
    return data;
}
[[gnu::always_inline]] inline void tinSetDataAt(unsigned char* edge, std::int32_t data) {
    std::memcpy(edge + offsetof(TINEDGE, data), &data, sizeof data);
}
// An edge record written field by field where it is stored, its padding
// zero as a whole record's copy leaves it: a record put together beside it
// and then copied would be read back before its parts had landed, and wait
// for them.
[[gnu::always_inline]] inline void tinWriteEdgeAt(unsigned char* edge, std::uint8_t rot, std::int32_t next,
                                                  std::int32_t data, std::int32_t quad, std::int32_t self,
                                                  std::uint8_t deleted) {
    std::memset(edge, 0, sizeof(TINEDGE));
    std::memcpy(edge + offsetof(TINEDGE, rot), &rot, sizeof rot);
    std::memcpy(edge + offsetof(TINEDGE, next), &next, sizeof next);
    std::memcpy(edge + offsetof(TINEDGE, data), &data, sizeof data);
    std::memcpy(edge + offsetof(TINEDGE, quad), &quad, sizeof quad);
    std::memcpy(edge + offsetof(TINEDGE, self), &self, sizeof self);
    std::memcpy(edge + offsetof(TINEDGE, deleted), &deleted, sizeof deleted);
}
// One link of a stored edge changed in place: its next, or its origin.
[[gnu::always_inline]] inline void tinStoreEdgeNext(std::int32_t index, std::int32_t next) {
    std::memcpy(tinRecordAt(g_tinEdges, index, sizeof(TINEDGE)) + offsetof(TINEDGE, next), &next,
                sizeof next);
}
[[gnu::always_inline]] inline void tinStoreEdgeData(std::int32_t index, std::int32_t data) {
    std::memcpy(tinRecordAt(g_tinEdges, index, sizeof(TINEDGE)) + offsetof(TINEDGE, data), &data,
                sizeof data);
}
// Every quad-edge's constrained flag, one bit each, kept beside the pool
// as every store writes it: the swaps ask for it far more often than for
// the rest of the record, and a bit of a small table is at hand where the
// record's page is seldom in the cache. It grows with the quad-edges stored
// and is emptied with the pools.
extern std::vector<std::uint64_t> g_tinConstrainedQuads;
// Room for the quad-edge's bit; a run short of memory ends with its message.
void tinGrowConstrainedQuads(std::uint32_t quad);
[[gnu::always_inline]] inline int tinQuadEdgeConstrained(std::int32_t quad) {
    const auto bit = static_cast<std::uint32_t>(quad);
    return bit / 64 < g_tinConstrainedQuads.size()
               ? static_cast<int>((g_tinConstrainedQuads[bit / 64] >> (bit % 64)) & 1)
               : 0;
}
[[gnu::always_inline]] inline void tinStoreQuadEdge(std::int32_t index, std::int32_t e0, std::int32_t e1,
                                                    std::int32_t e2, std::int32_t e3,
                                                    std::int32_t constrained, std::int32_t self,
                                                    std::uint8_t deleted) {
    // Written in place, as an edge record is (tinWriteEdgeAt).
    unsigned char* const record = tinRecordToStore(g_tinQuadEdges, index, kTinQuadEdgeCapacity,
                                                   "ERROR: Exceeded quadedge capacity", sizeof(TINQUADEDGE));
    std::memset(record, 0, sizeof(TINQUADEDGE));
    const std::int32_t fields[] = {e0, e1, e2, e3, constrained, self};
    static_assert(offsetof(TINQUADEDGE, self) + sizeof(std::int32_t) == sizeof fields);
    std::memcpy(record, fields, sizeof fields);
    std::memcpy(record + offsetof(TINQUADEDGE, deleted), &deleted, sizeof deleted);
    const auto bit = static_cast<std::uint32_t>(index);
    if (bit / 64 >= g_tinConstrainedQuads.size())
        tinGrowConstrainedQuads(bit);
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    std::uint64_t& word = g_tinConstrainedQuads[bit / 64];
    word = constrained != 0 ? word | mask : word & ~mask;
}
[[gnu::always_inline]] inline TINQUADEDGE tinGetQuadEdge(std::int32_t index) {
    return tinFetchRecord<TINQUADEDGE>(g_tinQuadEdges, index);
}

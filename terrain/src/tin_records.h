#pragma once
// The triangulation's three record pools (mesh points, directed edges,
// quad-edges), one triangulation at a time. Records are addressed from 1 and
// handed out as copies; every change goes back through a store.

#include <cstdint>
#include <exception>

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

void tinStorePoint(std::int32_t index, double x, double y, std::int32_t ref, std::int32_t self);
TINPOINT tinGetPoint(std::int32_t index);
void tinStoreEdge(std::int32_t index, std::uint8_t rot, std::int32_t next, std::int32_t data,
                  std::int32_t quad, std::int32_t self, std::uint8_t deleted);
TINEDGE tinGetEdge(std::int32_t index);
void tinStoreQuadEdge(std::int32_t index, std::int32_t e0, std::int32_t e1, std::int32_t e2, std::int32_t e3,
                      std::int32_t constrained, std::int32_t self, std::uint8_t deleted);
TINQUADEDGE tinGetQuadEdge(std::int32_t index);

struct TINPOOL;
// The pools themselves, for the engine's checks of its memory.
TINPOOL& tinPointPool();
TINPOOL& tinEdgePool();
TINPOOL& tinQuadEdgePool();

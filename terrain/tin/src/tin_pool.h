#pragma once
// A paged pool of fixed-size records: a bounded number of pages in memory, the
// others spilled to a paging file of raw page images in the swap folder.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/windefs.h"

// Positions in the paging file: the edge and quad-edge files pass 4 GB near
// their capacities.
using tTinFileOffset = std::uint64_t;

// Zero-filled memory for the pools' tables and pages, untouched until used, so
// that only the pages used are ever paid for (a large block's in huge-page
// steps). A large block is mapped in huge pages where the system allows it:
// the records a point's insertion reads lie far apart in the pools, and small
// pages would each cost a translation miss.
void* tinZeroedBlock(std::size_t bytes);
void tinFreeZeroedBlock(void* block, std::size_t bytes);

// A resize leaves those zeros as the elements' values.
template <typename T>
struct TinZeroedAllocator {
    using value_type = T;
    TinZeroedAllocator() = default;
    template <typename U>
    TinZeroedAllocator(const TinZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(tinZeroedBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { tinFreeZeroedBlock(block, n * sizeof(T)); }
    // Zero bytes are every pool element's start value.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    bool operator==(const TinZeroedAllocator&) const { return true; }
};
template <typename T>
using tTinZeroed = std::vector<T, TinZeroedAllocator<T>>;

// No page touched last: no record index is this far from it.
inline constexpr std::uint64_t kTinNoLastPage = std::uint64_t{1} << 62;

struct TINPAGE {
    std::uint32_t onDisk = 0;  // 1 once the page has a place in the paging file
    std::int32_t resident = 0;
    std::int32_t slot = 0;
    tTinFileOffset fileOffset = 0;
};

struct TINSLOT {
    std::uint16_t pinned = 0;  // 1 = never chosen for eviction
    // 1 once the page may differ from its image in the paging file: a page
    // read back and only read since is not written out again.
    std::uint16_t changed = 0;
    std::uint32_t page = 0;
    std::uint32_t stamp = 0;  // clock at the page's last use
};

struct TINPOOL {
    std::int32_t recordsPerPage = 0;
    std::int32_t recordSize = 0;
    std::uint32_t pagesAllowed = 0;
    std::uint32_t slotCount = 0;
    std::uint32_t clock = 0;
    tTinFileOffset nextFileOffset = 0;
    FILE* file = nullptr;
    tTinZeroed<TINPAGE> pageTable;
    tTinZeroed<TINSLOT> slotTable;
    tTinZeroed<unsigned char> pageMemory;
    std::string fileName;
    // The page touched last, as the index of its first record, and its
    // memory: its stamp is the latest already, so touching it again changes
    // no order of use, and a record there is reached without dividing.
    std::uint64_t lastPageFirst = kTinNoLastPage;
    unsigned char* lastPageMemory = nullptr;
    std::uint16_t* lastPageChanged = nullptr;  // its slot's changed flag
    // Pages below this one are in the slots of their own number: all that
    // start resident, until the first page is paged out.
    std::uint32_t ownSlotPages = 0;
    // The unpinned slots as their stamps stood when last listed, least first
    // (equal stamps by slot), each as stamp << 32 | slot, and the first not
    // yet found used since: a use stamps a slot later than every stamp
    // listed, so the first slot whose stamp is still the listed one is the
    // one used longest ago. Listed afresh when every slot has been used
    // since, and dropped when the stamps are renumbered. Slots are pinned
    // before the first page is paged out.
    std::vector<std::uint64_t> victimOrder;
    std::size_t victimNext = 0;
};

// 1 when the pool's memory and paging file are ready, else 0 with nothing
// left behind. Pages 0 .. slotCount - 1 start resident in the slots of the
// same number; slotCount is at most pagesAllowed.
int tinPoolOpen(std::uint32_t pagesAllowed, std::uint32_t slotCount, std::int32_t recordsPerPage,
                std::int32_t recordSize, TINPOOL& pool);
// Frees the memory and deletes the paging file; harmless on a closed pool.
void tinPoolClose(TINPOOL& pool);
// 1 when the page is resident afterwards (its slot stamped as the latest
// use), 0 with a message when it is beyond the page table or paging failed.
// The page is taken to be changed through its memory.
int tinPoolTouch(std::uint32_t page, TINPOOL& pool);
// The same for a use that only reads the page.
int tinPoolTouchToRead(std::uint32_t page, TINPOOL& pool);

// The window the engine's messages are shown over, as the terrain module
// hands it in; none until it has.
void tinSetMessageOwner(HWND (*owner)());
HWND tinMessageOwner();

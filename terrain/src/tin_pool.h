#pragma once
// A paged pool of fixed-size records: a bounded number of pages in memory, the
// others spilled to a paging file of raw page images in the swap folder.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Positions in the paging file: the edge and quad-edge files pass 4 GB near
// their capacities.
using tTinFileOffset = std::uint64_t;

struct TINPAGE {
    std::uint32_t onDisk = 0;  // 1 once the page has a place in the paging file
    std::int32_t resident = 0;
    std::int32_t slot = 0;
    tTinFileOffset fileOffset = 0;
};

struct TINSLOT {
    std::uint32_t pinned = 0;  // 1 = never chosen for eviction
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
    std::vector<TINPAGE> pageTable;
    std::vector<TINSLOT> slotTable;
    std::vector<unsigned char> pageMemory;
    std::string fileName;
    // The page touched last and its memory: its stamp is the latest already,
    // so touching it again changes no order of use.
    std::uint32_t lastPage = UINT32_MAX;
    unsigned char* lastPageMemory = nullptr;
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
int tinPoolTouch(std::uint32_t page, TINPOOL& pool);

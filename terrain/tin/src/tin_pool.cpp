#include "tin_pool.h"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>

#include "core/data_folders.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "platform/win/paths.h"

namespace {

// Blocks from this size on are mapped whole, aligned to a huge page.
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// A mapped block's length in whole system pages: what is mapped, trimmed and
// unmapped.
std::size_t MappedLength(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

std::size_t PageBytes(const TINPOOL& pool) {
    return static_cast<std::size_t>(pool.recordsPerPage) * static_cast<std::size_t>(pool.recordSize);
}

unsigned char* SlotMemory(TINPOOL& pool, std::uint32_t slot) {
    return pool.pageMemory.data() + slot * PageBytes(pool);
}

// A fresh paging file in the swap folder, made so that no other file can be
// taken for it. The folder is kept as the settings spell it, which the file
// calls turn into the local path; the name is made here without them.
bool OpenPagingFile(TINPOOL& pool) {
    char folder[MAX_PATH] = {};
    coreGetVirtualPath(folder);
    std::string name = winLocalPath(folder);
    if (!name.empty() && name.back() != '/' && name.back() != '\\')
        name += '/';
    name += "TVXXXXXX";
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return false;
    pool.file = ::fdopen(descriptor, "w+b");
    if (pool.file == nullptr) {
        ::close(descriptor);
        ::unlink(name.c_str());
        return false;
    }
    pool.fileName = name;
    return true;
}

// The unpinned slots listed by their stamps as they stand.
void ListVictims(TINPOOL& pool) {
    pool.victimOrder.clear();
    for (std::uint32_t s = 0; s < pool.slotCount; ++s)
        if (pool.slotTable[s].pinned == 0)
            pool.victimOrder.push_back(std::uint64_t{pool.slotTable[s].stamp} << 32 | s);
    std::sort(pool.victimOrder.begin(), pool.victimOrder.end());
    pool.victimNext = 0;
}

// The first listed slot not used since it was listed, or false.
bool ListedVictim(TINPOOL& pool, std::uint32_t& victim) {
    for (; pool.victimNext < pool.victimOrder.size(); ++pool.victimNext) {
        const std::uint64_t entry = pool.victimOrder[pool.victimNext];
        const auto slot = static_cast<std::uint32_t>(entry);
        if (pool.slotTable[slot].stamp == entry >> 32) {
            // Left listed: the slot's next use stamps it past the list.
            victim = slot;
            return true;
        }
    }
    return false;
}

// The unpinned slot used longest ago; among equal stamps the lowest, slot 0
// when every slot is pinned.
std::uint32_t VictimSlot(TINPOOL& pool) {
    std::uint32_t victim = 0;
    if (ListedVictim(pool, victim))
        return victim;
    ListVictims(pool);
    ListedVictim(pool, victim);
    return victim;
}

// Writes the slot's page to its place in the file, giving it one first; a
// page unchanged since it was read from there is left as it is.
bool Evict(TINPOOL& pool, std::uint32_t slot) {
    TINPAGE& page = pool.pageTable[pool.slotTable[slot].page];
    if (page.onDisk == 0) {
        page.onDisk = 1;
        page.fileOffset = pool.nextFileOffset;
        pool.nextFileOffset += PageBytes(pool);
    } else if (pool.slotTable[slot].changed == 0) {
        page.resident = 0;
        page.slot = 0;
        return true;
    }
    if (coreFileBinWriteAt(SlotMemory(pool, slot), PageBytes(pool),
                           static_cast<std::int64_t>(page.fileOffset), pool.file) == 0)
        return false;
    page.resident = 0;
    page.slot = 0;
    return true;
}

// Brings the page into the slot; a page that never reached the file has no
// image to read, and every record is stored before it is first read.
bool Load(TINPOOL& pool, std::uint32_t pageIndex, std::uint32_t slot) {
    TINPAGE& page = pool.pageTable[pageIndex];
    page.resident = 1;
    page.slot = static_cast<std::int32_t>(slot);
    pool.slotTable[slot].stamp = 0;
    pool.slotTable[slot].page = pageIndex;
    pool.slotTable[slot].changed = 0;
    if (page.onDisk == 0)
        return true;
    return coreFileBinReadAt(SlotMemory(pool, slot), PageBytes(pool),
                             static_cast<std::int64_t>(page.fileOffset), pool.file) != 0;
}

// Renumbers the stamps 0, 1, 2 ... by their order when the clock is about to
// run out, equal stamps staying equal. Taking only the least stamp off frees
// nothing while a pinned page long unused keeps it at 0, and the clock would
// then run over into stamps below the older pages'.
void RenumberStamps(TINPOOL& pool) {
    std::vector<std::uint32_t> order(pool.slotCount);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return pool.slotTable[a].stamp < pool.slotTable[b].stamp;
    });
    std::uint32_t rank = 0;
    std::uint32_t previous = pool.slotTable[order.front()].stamp;
    for (const std::uint32_t s : order) {
        TINSLOT& slot = pool.slotTable[s];
        if (slot.stamp != previous)
            ++rank;
        previous = slot.stamp;
        slot.stamp = rank;
    }
    pool.clock = rank + 1;
    pool.victimOrder.clear();
    pool.victimNext = 0;
}

}  // namespace

void* tinZeroedBlock(std::size_t bytes) {
    if (bytes < kHugePageBytes) {
        void* block = std::calloc(bytes, 1);
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }
    const std::size_t length = MappedLength(bytes);
    const std::size_t mapped = length + kHugePageBytes;
    void* start = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    // The slack either side of the aligned block is given back.
    const auto base = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t aligned = (base + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (aligned > base)
        ::munmap(start, aligned - base);
    if (const std::size_t tail = base + mapped - (aligned + length); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void tinFreeZeroedBlock(void* block, std::size_t bytes) {
    if (bytes < kHugePageBytes)
        std::free(block);
    else
        ::munmap(block, MappedLength(bytes));
}

int tinPoolOpen(std::uint32_t pagesAllowed, std::uint32_t slotCount, std::int32_t recordsPerPage,
                std::int32_t recordSize, TINPOOL& pool) {
    tinPoolClose(pool);
    if (slotCount == 0 || slotCount > pagesAllowed || recordsPerPage <= 0 || recordSize <= 0)
        return 0;
    pool.recordsPerPage = recordsPerPage;
    pool.recordSize = recordSize;
    pool.pagesAllowed = pagesAllowed;
    pool.slotCount = slotCount;
    try {
        pool.slotTable.resize(slotCount);
        pool.pageTable.resize(pagesAllowed);
        pool.pageMemory.resize(slotCount * PageBytes(pool));
    } catch (const std::bad_alloc&) {
        tinPoolClose(pool);
        return 0;
    }
    for (std::uint32_t i = 0; i < slotCount; ++i) {
        pool.pageTable[i].resident = 1;
        pool.pageTable[i].slot = static_cast<std::int32_t>(i);
        pool.slotTable[i].page = i;
    }
    pool.ownSlotPages = slotCount;
    if (!OpenPagingFile(pool)) {
        tinPoolClose(pool);
        return 0;
    }
    return 1;
}

void tinPoolClose(TINPOOL& pool) {
    if (pool.file != nullptr)
        coreFileClose(pool.file);
    if (!pool.fileName.empty())
        coreFileDelete(pool.fileName.c_str());
    pool = TINPOOL{};
}

namespace {

int Touch(std::uint32_t page, TINPOOL& pool, bool changes) {
    if (page >= pool.pagesAllowed) {
        char text[96];
        std::snprintf(text, sizeof text, "Pages allowed: %u\nPage requested: %u", pool.pagesAllowed, page);
        ErrorMessage(text, tinMessageOwner());
        return 0;
    }
    if (pool.pageTable[page].resident == 0) {
        pool.lastPageFirst = kTinNoLastPage;
        pool.ownSlotPages = 0;
        const std::uint32_t slot = VictimSlot(pool);
        if (!Evict(pool, slot) || !Load(pool, page, slot))
            return 0;
    }
    const auto slot = static_cast<std::uint32_t>(pool.pageTable[page].slot);
    pool.slotTable[slot].stamp = pool.clock;
    ++pool.clock;
    if (pool.clock == std::numeric_limits<std::uint32_t>::max())
        RenumberStamps(pool);
    pool.lastPageFirst = std::uint64_t{page} * static_cast<std::uint64_t>(pool.recordsPerPage) + 1;
    pool.lastPageMemory = SlotMemory(pool, slot);
    pool.lastPageChanged = &pool.slotTable[slot].changed;
    if (changes)
        *pool.lastPageChanged = 1;
    return 1;
}

}  // namespace

int tinPoolTouch(std::uint32_t page, TINPOOL& pool) {
    return Touch(page, pool, true);
}

int tinPoolTouchToRead(std::uint32_t page, TINPOOL& pool) {
    return Touch(page, pool, false);
}

namespace {
HWND (*g_messageOwner)() = nullptr;
}  // namespace

void tinSetMessageOwner(HWND (*owner)()) {
    g_messageOwner = owner;
}

HWND tinMessageOwner() {
    return g_messageOwner != nullptr ? g_messageOwner() : nullptr;
}

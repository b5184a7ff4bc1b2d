#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <list>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "terrain/terrain_app.h"
#include "tin_pool.h"
#include "tin_records.h"

namespace {

namespace fs = std::filesystem;

class TinPools : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        m_swap = m_folder / "Swap";
        fs::create_directories(m_swap);
        coreSetVirtualPath(m_swap.c_str());
        uiClearAnswers();
    }
    void TearDown() override {
        tinClosePools();
        tinPoolClose(m_pool);
        DatabaseTest::TearDown();
    }

    std::vector<std::string> PagingFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_swap))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // A small pool: pages of two 8-byte records, three slots, slot 0 pinned.
    void OpenSmallPool() {
        ASSERT_EQ(tinPoolOpen(10, 3, 2, 8, m_pool), 1);
        m_pool.slotTable[0].pinned = 1;
    }
    // Writes a recognisable value into every byte of a resident page.
    void Fill(std::uint32_t page, unsigned char value) {
        ASSERT_EQ(tinPoolTouch(page, m_pool), 1);
        std::memset(m_pool.pageMemory.data() + m_pool.pageTable[page].slot * 16, value, 16);
    }
    void ExpectFilled(std::uint32_t page, unsigned char value) {
        ASSERT_EQ(tinPoolTouch(page, m_pool), 1);
        const unsigned char* bytes = m_pool.pageMemory.data() + m_pool.pageTable[page].slot * 16;
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(bytes[i], value) << "page " << page << " byte " << i;
    }
    std::uint32_t SlotOf(std::uint32_t page) const {
        EXPECT_EQ(m_pool.pageTable[page].resident, 1) << "page " << page;
        return static_cast<std::uint32_t>(m_pool.pageTable[page].slot);
    }

    fs::path m_swap;
    TINPOOL m_pool;
};

TEST_F(TinPools, LeastPagesSpillAndReadBackEveryRecord) {
    ASSERT_EQ(tinOpenPools(0), 1);
    EXPECT_EQ(tinPointPool().slotCount, kTinLeastSlots);
    EXPECT_EQ(PagingFiles().size(), 3u);
    for (const std::string& name : PagingFiles())
        EXPECT_EQ(name.rfind("TV", 0), 0u) << name;

    // 130 pages of points and quad-edges, 70 of edges: far more than 50 in memory.
    const std::int32_t points = 130'000;
    for (std::int32_t i = 1; i <= points; ++i)
        tinStorePoint(i, 1e6 + i * 0.25, -2e6 - i, i % 7 == 0 ? 0 : i + 3, i);
    for (std::int32_t i = 1; i <= 70'000; ++i)
        tinStoreEdge(i, static_cast<std::uint8_t>(i % 4), i + 1, i % 5 == 0 ? -1 : i / 4, (i + 3) / 4, i,
                     static_cast<std::uint8_t>(i % 3 == 0));
    for (std::int32_t i = points; i >= 1; --i)
        tinStoreQuadEdge(i, 4 * i - 3, 4 * i - 2, 4 * i - 1, 4 * i, i % 2, i,
                         static_cast<std::uint8_t>(i % 11 == 0));

    for (std::int32_t i = 1; i <= points; ++i) {
        const TINPOINT p = tinGetPoint(i);
        ASSERT_EQ(p.x, 1e6 + i * 0.25) << i;
        ASSERT_EQ(p.y, -2e6 - i) << i;
        ASSERT_EQ(p.ref, i % 7 == 0 ? 0 : i + 3) << i;
        ASSERT_EQ(p.self, i) << i;
        const TINQUADEDGE q = tinGetQuadEdge(i);
        ASSERT_EQ(q.e0, 4 * i - 3) << i;
        ASSERT_EQ(q.e3, 4 * i) << i;
        ASSERT_EQ(q.constrained, i % 2) << i;
        ASSERT_EQ(q.deleted, i % 11 == 0) << i;
    }
    for (std::int32_t i = 70'000; i >= 1; --i) {
        const TINEDGE e = tinGetEdge(i);
        ASSERT_EQ(e.rot, i % 4) << i;
        ASSERT_EQ(e.next, i + 1) << i;
        ASSERT_EQ(e.data, i % 5 == 0 ? -1 : i / 4) << i;
        ASSERT_EQ(e.quad, (i + 3) / 4) << i;
        ASSERT_EQ(e.deleted, i % 3 == 0) << i;
    }
    // Page 0 never left its slot.
    for (TINPOOL* pool : {&tinPointPool(), &tinEdgePool(), &tinQuadEdgePool()}) {
        EXPECT_EQ(pool->pageTable[0].resident, 1);
        EXPECT_EQ(pool->pageTable[0].onDisk, 0u);
        EXPECT_EQ(pool->slotTable[0].page, 0u);
    }
    EXPECT_TRUE(uiModalRecords().empty());

    tinClosePools();
    EXPECT_TRUE(PagingFiles().empty());
}

// The flag the swaps read follows the record's last store, set or cleared,
// at both ends of the capacity, and a run opened afterwards starts with none,
// whether the last was closed or not.
TEST_F(TinPools, ConstrainedFlagFollowsTheLastStoreOfItsQuadEdge) {
    ASSERT_EQ(tinOpenPools(0), 1);
    const std::int32_t quads[] = {1, 63, 64, 65, 130'000, kTinQuadEdgeCapacity};
    for (const std::int32_t q : quads)
        tinStoreQuadEdge(q, 4 * q - 3, 4 * q - 2, 4 * q - 1, 4 * q, 1, q, 0);
    tinStoreQuadEdge(64, 253, 254, 255, 256, 0, 64, 0);
    for (const std::int32_t q : quads) {
        ASSERT_EQ(tinQuadEdgeConstrained(q), q == 64 ? 0 : 1) << q;
        ASSERT_EQ(tinQuadEdgeConstrained(q), tinGetQuadEdge(q).constrained) << q;
    }
    EXPECT_EQ(tinQuadEdgeConstrained(2), 0);
    tinClosePools();

    ASSERT_EQ(tinOpenPools(0), 1);
    for (const std::int32_t q : quads)
        EXPECT_EQ(tinQuadEdgeConstrained(q), 0) << q;

    for (const std::int32_t q : quads)
        tinStoreQuadEdge(q, 4 * q - 3, 4 * q - 2, 4 * q - 1, 4 * q, 1, q, 0);
    ASSERT_EQ(tinOpenPools(0), 1);
    for (const std::int32_t q : quads) {
        EXPECT_EQ(tinQuadEdgeConstrained(q), 0) << q;
        EXPECT_EQ(tinGetQuadEdge(q).constrained, 0) << q;
    }
}

TEST_F(TinPools, StoresAndFetchesInAnyOrderReadBackWhatWasLastStored) {
    ASSERT_EQ(tinOpenPools(0), 1);
    // 400 pages of edges, eight times what memory holds, against a plain copy.
    const std::int32_t last = 400'000;
    std::vector<std::int32_t> stored(last + 1, 0);
    std::uint32_t seed = 99;
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (std::int32_t i = 1; i <= last; ++i) {
        tinStoreEdge(i, 1, -i, i, 0, i, 0);
        stored[i] = -i;
    }
    // Anywhere among the pages, so nearly every step pages one out and another in.
    for (int step = 0; step < 60'000; ++step) {
        const auto index = static_cast<std::int32_t>(1 + next(last));
        if (next(3) == 0) {
            const auto value = static_cast<std::int32_t>(next(1'000'000));
            tinStoreEdge(index, 1, value, index, 0, index, 0);
            stored[index] = value;
        } else {
            const TINEDGE e = tinGetEdge(index);
            ASSERT_EQ(e.next, stored[index]) << "step " << step << " edge " << index;
            ASSERT_EQ(e.self, index);
        }
    }
    for (std::int32_t i = 1; i <= last; ++i)
        ASSERT_EQ(tinGetEdge(i).next, stored[i]) << i;
    // Each page that left memory has one place in the file.
    const TINPOOL& pool = tinEdgePool();
    EXPECT_LE(fs::file_size(pool.fileName), std::uintmax_t{400} * 24'000);
    EXPECT_EQ(pool.nextFileOffset, fs::file_size(pool.fileName));
}

TEST_F(TinPools, EvictsTheLeastRecentlyTouchedUnpinnedPage) {
    OpenSmallPool();
    ASSERT_EQ(tinPoolTouch(2, m_pool), 1);
    ASSERT_EQ(tinPoolTouch(1, m_pool), 1);
    ASSERT_EQ(tinPoolTouch(0, m_pool), 1);
    // Page 2 was touched before page 1, and page 0 is pinned though oldest of all.
    ASSERT_EQ(tinPoolTouch(5, m_pool), 1);
    EXPECT_EQ(m_pool.pageTable[2].resident, 0);
    EXPECT_EQ(SlotOf(5), 2u);
    ASSERT_EQ(tinPoolTouch(6, m_pool), 1);
    EXPECT_EQ(m_pool.pageTable[1].resident, 0);
    EXPECT_EQ(SlotOf(0), 0u);
}

TEST_F(TinPools, APageKeepsItsFileOffset) {
    OpenSmallPool();
    Fill(1, 0x11);
    Fill(2, 0x22);
    Fill(3, 0x33);  // evicts page 1 to offset 0
    Fill(4, 0x44);  // evicts page 2 to offset 16
    EXPECT_EQ(m_pool.pageTable[1].fileOffset, 0u);
    EXPECT_EQ(m_pool.pageTable[2].fileOffset, 16u);
    Fill(1, 0x55);  // page 1 back, page 3 out to 32
    Fill(2, 0x66);  // page 2 back, page 4 out to 48
    Fill(3, 0x77);  // page 1 out again
    Fill(4, 0x88);  // page 2 out again
    EXPECT_EQ(m_pool.pageTable[1].fileOffset, 0u);
    EXPECT_EQ(m_pool.pageTable[2].fileOffset, 16u);
    EXPECT_EQ(m_pool.nextFileOffset, 64u);
    EXPECT_EQ(fs::file_size(m_pool.fileName), 64u);
    ExpectFilled(1, 0x55);
    ExpectFilled(2, 0x66);
    ExpectFilled(3, 0x77);
    ExpectFilled(4, 0x88);
}

TEST_F(TinPools, APageReadBackAndOnlyReadIsNotWrittenAgain) {
    OpenSmallPool();
    Fill(1, 0x11);
    Fill(2, 0x22);
    Fill(3, 0x33);                                // page 1 out to offset 0
    Fill(4, 0x44);                                // page 2 out to offset 16
    ASSERT_EQ(tinPoolTouchToRead(1, m_pool), 1);  // page 3 out
    ASSERT_EQ(tinPoolTouchToRead(2, m_pool), 1);  // page 4 out
    // Page 1's image changed behind the pool's back stays, as page 1 goes out
    // unchanged; page 2, changed after it was read, is written over it.
    std::FILE* file = std::fopen(m_pool.fileName.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    const unsigned char behind[32] = {0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99,
                                      0x99, 0x99, 0x99, 0x99, 0x99, 0x98, 0x98, 0x98, 0x98, 0x98, 0x98,
                                      0x98, 0x98, 0x98, 0x98, 0x98, 0x98, 0x98, 0x98, 0x98, 0x98};
    ASSERT_EQ(std::fwrite(behind, 1, sizeof behind, file), sizeof behind);
    std::fclose(file);
    Fill(2, 0x66);
    ASSERT_EQ(tinPoolTouchToRead(3, m_pool), 1);  // page 1 out
    ASSERT_EQ(tinPoolTouchToRead(4, m_pool), 1);  // page 2 out
    ExpectFilled(1, 0x99);
    ExpectFilled(2, 0x66);
}

TEST_F(TinPools, StampWrapKeepsTheOrderOfUse) {
    OpenSmallPool();
    m_pool.clock = std::numeric_limits<std::uint32_t>::max() - 3;
    ASSERT_EQ(tinPoolTouch(0, m_pool), 1);
    ASSERT_EQ(tinPoolTouch(2, m_pool), 1);
    ASSERT_EQ(tinPoolTouch(1, m_pool), 1);  // the clock runs out here
    EXPECT_LT(m_pool.clock, 10u);
    const auto stamp = [&](std::uint32_t page) { return m_pool.slotTable[SlotOf(page)].stamp; };
    EXPECT_LT(stamp(0), stamp(2));
    EXPECT_LT(stamp(2), stamp(1));
    EXPECT_LT(stamp(1), m_pool.clock);
    // Page 2, used before page 1, still goes first.
    ASSERT_EQ(tinPoolTouch(7, m_pool), 1);
    EXPECT_EQ(m_pool.pageTable[2].resident, 0);
    EXPECT_EQ(m_pool.pageTable[1].resident, 1);
}

TEST_F(TinPools, OverTheClocksEndPagesGoInTheOrderOfTheirUseBesideAnUntouchedPinnedPage) {
    // Five slots, slot 0 pinned and never touched, so its stamp stays the least.
    ASSERT_EQ(tinPoolOpen(20, 5, 2, 8, m_pool), 1);
    m_pool.slotTable[0].pinned = 1;
    m_pool.clock = std::numeric_limits<std::uint32_t>::max() - 40;
    // The unpinned pages held, least recently used first; at the start, equal
    // stamps, the lowest slot goes first.
    std::list<std::uint32_t> used = {1, 2, 3, 4};
    std::uint32_t seed = 12345;
    for (int step = 0; step < 300; ++step) {
        seed = seed * 1103515245u + 12345u;
        const std::uint32_t page = 1 + (seed >> 16) % 9;
        const auto held = std::find(used.begin(), used.end(), page);
        if (held != used.end())
            used.erase(held);
        else
            used.pop_front();
        used.push_back(page);
        ASSERT_EQ(tinPoolTouch(page, m_pool), 1);
        for (std::uint32_t p = 1; p < 20; ++p)
            ASSERT_EQ(m_pool.pageTable[p].resident == 1, std::find(used.begin(), used.end(), p) != used.end())
                << "step " << step << " page " << p << " clock " << m_pool.clock;
    }
    EXPECT_EQ(m_pool.pageTable[0].resident, 1);
}

// Reads through the record accessor, most of them on pages in memory and so
// without a paging, and pages used again and again between pagings: what
// goes out is always the page whose last read is longest ago.
TEST_F(TinPools, RecordReadsBetweenPagingsSendOutThePageReadLongestAgo) {
    constexpr std::uint32_t kLruPages = 90;
    constexpr std::uint32_t kLruSlots = 24;
    ASSERT_EQ(tinPoolOpen(kLruPages, kLruSlots, kTinRecordsPerPage, 8, m_pool), 1);
    m_pool.slotTable[0].pinned = 1;
    std::list<std::uint32_t> used;  // unpinned pages in memory, least recent first
    const auto read = [&](std::uint32_t page) {
        tinRecordAt(m_pool, std::int64_t{page} * kTinRecordsPerPage + 1 + page % 7, 8);
        if (page == 0)
            return;
        if (const auto held = std::find(used.begin(), used.end(), page); held != used.end())
            used.erase(held);
        else if (used.size() == kLruSlots - 1)
            used.pop_front();
        used.push_back(page);
    };
    for (std::uint32_t page = 1; page < kLruSlots; ++page)
        read(page);
    std::uint32_t seed = 777;
    for (int step = 0; step < 4000; ++step) {
        seed = seed * 1103515245u + 12345u;
        // Mostly among the latest pages, now and then far back or new.
        const std::uint32_t pick = (seed >> 16) % 100;
        const std::uint32_t page = pick < 80   ? *std::next(used.rbegin(), (seed >> 8) % 6)
                                   : pick < 95 ? (seed >> 4) % kLruPages
                                               : used.front();
        read(page);
        for (std::uint32_t p = 1; p < kLruPages; ++p)
            ASSERT_EQ(m_pool.pageTable[p].resident == 1, std::find(used.begin(), used.end(), p) != used.end())
                << "step " << step << " page " << p;
    }
    EXPECT_EQ(m_pool.pageTable[0].resident, 1);
}

TEST_F(TinPools, ASwapFolderInItsStoredSpellingHoldsThePagingFiles) {
    std::string stored = m_swap.string();
    std::replace(stored.begin(), stored.end(), '/', '\\');
    coreSetVirtualPath(stored.c_str());
    ASSERT_EQ(tinOpenPools(0), 1);
    EXPECT_EQ(PagingFiles().size(), 3u);
    tinClosePools();
    EXPECT_TRUE(PagingFiles().empty());
}

TEST_F(TinPools, AFullDiskEndsTheRunAndLeavesNoPagingFile) {
    ASSERT_EQ(tinOpenPools(0), 1);
    // The paging files may not grow past ten pages of points, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 10 * 24'000;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    std::int32_t failedAt = 0;
    bool aborted = false;
    try {
        for (std::int32_t i = 1; i <= 200'000; ++i) {
            failedAt = i;
            tinStorePoint(i, 1e6 + i, -2e6 - i, i, i);
        }
    } catch (const TinRunAborted&) {
        aborted = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(aborted);
    // Fifty pages in memory and ten in the file: the first record of the 61st
    // page needs the eleventh page written.
    EXPECT_EQ(failedAt, 60'001);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].text, "Error writing to file");
    tinClosePools();
    EXPECT_TRUE(PagingFiles().empty());
}

TEST_F(TinPools, TheMemoryBudgetIsTheSettingsShareOfTheMachine) {
    const std::uint64_t physical = dbfPhysicalMemory();
    ASSERT_GT(physical, std::uint64_t{1} << 30);
    struct Case {
        int dtmRam;  // 0: unset
        int capMb;   // 0: unset
        std::uint64_t budget;
    };
    const Case cases[] = {
        {0, 0, std::min(physical / 100 * 25, std::uint64_t{256} << 20)},
        {10, 1'000'000, physical / 100 * 25},
        {40, 1'000'000, physical / 100 * 40},
        {90, 1'000'000, physical / 100 * 50},
        {40, 12, std::uint64_t{12} << 20},
        {40, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dtmRam << " " << c.capMb);
        if (c.dtmRam != 0)
            coreSetDefaultInt("Global", "DTMRam", c.dtmRam);
        if (c.capMb != 0)
            coreSetDefaultInt("Global", "DTMRamCap", c.capMb);
        EXPECT_EQ(tinPoolBudget(), c.budget);
    }
    // Twelve megabytes: a third to each pool, in whole pages.
    coreSetDefaultInt("Global", "DTMRamCap", 12);
    ASSERT_EQ(tinOpenPools(tinPoolBudget()), 1);
    EXPECT_EQ(tinPointPool().slotCount, 174u);
    EXPECT_EQ(tinQuadEdgePool().slotCount, 149u);
    EXPECT_EQ(tinEdgePool().slotCount, 174u);
}

TEST_F(TinPools, PagesBeyondFourGigabytesKeepTheirOwnPlace) {
    OpenSmallPool();
    Fill(1, 0x11);
    Fill(2, 0x22);
    Fill(3, 0x33);  // page 1 to offset 0
    // As far into the file as a full edge pool's pages reach.
    m_pool.nextFileOffset = (tTinFileOffset{1} << 32) - 16;
    Fill(4, 0x44);  // page 2 just below 4 GB
    Fill(5, 0x55);  // page 3 at 4 GB
    EXPECT_EQ(m_pool.pageTable[3].fileOffset, tTinFileOffset{1} << 32);
    ExpectFilled(1, 0x11);
    ExpectFilled(2, 0x22);
    ExpectFilled(3, 0x33);
}

TEST_F(TinPools, CapacityEndsTheRunAtTheLastRecord) {
    struct Case {
        const char* message;
        void (*store)(std::int32_t index);
        std::int32_t last;
    };
    const Case cases[] = {
        {"ERROR: Exceeded point capacity", [](std::int32_t i) { tinStorePoint(i, 1.5, -2.5, 7, i); },
         kTinPointCapacity},
        {"ERROR: Exceeded quadedge capacity",
         [](std::int32_t i) { tinStoreQuadEdge(i, 1, 2, 3, 4, 1, i, 0); }, kTinQuadEdgeCapacity},
        {"ERROR: Exceeded edge capacity", [](std::int32_t i) { tinStoreEdge(i, 2, 5, -1, 9, i, 0); },
         kTinEdgeCapacity},
    };
    ASSERT_EQ(tinOpenPools(0), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        uiClearAnswers();
        c.store(c.last);
        EXPECT_TRUE(uiModalRecords().empty());
        EXPECT_THROW(c.store(c.last + 1), TinRunAborted);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
        EXPECT_EQ(uiModalRecords()[0].owner, m_frame->GetSafeHwnd());
    }
    EXPECT_EQ(tinGetPoint(kTinPointCapacity).self, kTinPointCapacity);
    EXPECT_EQ(tinGetQuadEdge(kTinQuadEdgeCapacity).self, kTinQuadEdgeCapacity);
    EXPECT_EQ(tinGetEdge(kTinEdgeCapacity).self, kTinEdgeCapacity);
}

TEST_F(TinPools, PageBeyondTheTableIsRefused) {
    OpenSmallPool();
    EXPECT_EQ(tinPoolTouch(10, m_pool), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Pages allowed: 10\nPage requested: 10");
    // A fetch from such a page does not go on with another page's bytes.
    ASSERT_EQ(tinOpenPools(0), 1);
    EXPECT_THROW(tinGetPoint(kTinPointCapacity + 1), TinRunAborted);
    EXPECT_THROW(tinGetPoint(0), TinRunAborted);
    tinClosePools();
    EXPECT_THROW(tinGetEdge(1), TinRunAborted);
}

TEST_F(TinPools, FailedOpenLeavesNoPagingFile) {
    // Room for the files of the first two pools only.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 4096);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> held;
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0))
        held.push_back(fd);
    ASSERT_GE(held.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ::close(held.back());
        held.pop_back();
    }
    const int opened = tinOpenPools(0);
    for (int fd : held)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(PagingFiles().empty());
    EXPECT_EQ(tinPointPool().file, nullptr);

    coreSetVirtualPath((m_folder / "Missing").c_str());
    EXPECT_EQ(tinOpenPools(0), 0);
    EXPECT_TRUE(PagingFiles().empty());
}

// Blocks on either side of the size mapped in huge pages: zero throughout,
// and every byte theirs to the last, where a wrong trim of the mapping would
// take the end away.
TEST(TinZeroedBlocks, BlocksOfEverySizeAreZeroAndWholeToTheLastByte) {
    constexpr std::size_t kMb = std::size_t{1} << 20;
    for (const std::size_t bytes : {std::size_t{1}, 24'000 * std::size_t{3}, 2 * kMb - 1, 2 * kMb, 2 * kMb + 1,
                                    7 * kMb + 12'345}) {
        auto* block = static_cast<unsigned char*>(tinZeroedBlock(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        const std::size_t places[] = {0, bytes / 2, bytes - 1};
        for (const std::size_t at : places)
            EXPECT_EQ(block[at], 0) << bytes << " at " << at;
        for (const std::size_t at : places)
            block[at] = 0xA5;
        EXPECT_EQ(block[bytes - 1], 0xA5) << bytes;
        tinFreeZeroedBlock(block, bytes);
    }
}

TEST(TinPoolSlots, TheBudgetSizesThePagesHeldWithinBounds) {
    struct Case {
        std::uint64_t budget;
        std::uint32_t pageBytes;
        std::uint32_t pagesAllowed;
        std::uint32_t slots;
    };
    const Case cases[] = {
        {0, 24'000, 15'000, 50},
        {3 * 24'000 * 49ull, 24'000, 15'000, 50},
        {3 * 24'000 * 400ull, 24'000, 15'000, 400},
        {3 * 28'000 * 400ull + 5, 28'000, 45'001, 400},
        {std::uint64_t{64} << 30, 24'000, 15'000, 15'000},
        {0, 24'000, 20, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tinPoolSlots(c.budget, c.pageBytes, c.pagesAllowed), c.slots) << c.budget;
}

}  // namespace

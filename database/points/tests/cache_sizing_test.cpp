#include <gtest/gtest.h>

#include <cstdint>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database_fixture.h"

namespace {

constexpr std::uint64_t kGiB = 1ull << 30;
constexpr std::uint64_t kNoCap = ~0ull;

struct SlotCase {
    int percent;
    std::uint64_t physical;
    std::uint64_t cap;
    unsigned slots;
};

class CacheSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CacheSlots, FollowTheShareOfMemoryWithinItsLimits) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(dbfCacheSlots(c.percent, c.physical, c.cap), c.slots);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CacheSlots,
    ::testing::Values(
        // Below 26 percent counts as 25, above 50 as 50.
        SlotCase{10, 8 * kGiB, kNoCap, static_cast<unsigned>(8 * kGiB / 100 * 25 / kCacheSlotBytes)},
        SlotCase{25, 8 * kGiB, kNoCap, static_cast<unsigned>(8 * kGiB / 100 * 25 / kCacheSlotBytes)},
        SlotCase{40, 8 * kGiB, kNoCap, static_cast<unsigned>(8 * kGiB / 100 * 40 / kCacheSlotBytes)},
        SlotCase{80, 8 * kGiB, kNoCap, static_cast<unsigned>(8 * kGiB / 100 * 50 / kCacheSlotBytes)},
        // A small machine still gets 250 slots (18,250,000 bytes), even past the cap.
        SlotCase{25, 32u << 20, kNoCap, 250}, SlotCase{50, 8 * kGiB, 1u << 20, 250},
        // The cap: 256 MB of records is 3677 slots.
        SlotCase{50, 64 * kGiB, 256ull << 20, 3677},
        // Terabytes of memory do not overflow.
        SlotCase{50, 1ull << 50, kNoCap, static_cast<unsigned>((1ull << 50) / 100 * 50 / kCacheSlotBytes)}));

class CappedCache : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Global", "DTMRamCap", 40); }
};

TEST_F(CappedCache, TheLibraryTakesTheCapFromTheProgramSettings) {
    EXPECT_EQ(dbfCacheSlotCount(), (40u << 20) / kCacheSlotBytes);
}

class DefaultCache : public DatabaseTest {};

TEST_F(DefaultCache, IsCappedAt256MegabytesOfRecords) {
    EXPECT_GE(dbfCacheSlotCount(), 250u);
    EXPECT_LE(dbfCacheSlotCount(), (256u << 20) / kCacheSlotBytes);
}

}  // namespace

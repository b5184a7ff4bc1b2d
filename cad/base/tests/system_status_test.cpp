/*
 * Checks the memory figures taken from a meminfo table and the machine's name. The memory tests
 * feed made-up tables through a temporary file, and one reads the real table by leaving the path
 * out. The name is compared with what gethostname gives, with buffers that just fit and just do
 * not.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/system_status.h"

namespace {

namespace fs = std::filesystem;

class MemoryStatus : public ::testing::Test {
public:
    void SetUp() override {
        // Only the name is made here; until a test calls Write the file does not exist, which the
        // missing-table case relies on.
        file = fs::temp_directory_path() / ("cad_base_meminfo_" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove(file); }
    void Write(const std::string& text) { std::ofstream(file) << text; }
    fs::path file;
    // Not zero, so that zeros after a failure must have been stored by the call.
    std::uint64_t available = 1, total = 1;
};

// The table's "kB" means 1024 bytes, while the results are in bytes.
constexpr std::uint64_t kKiB = 1024;

TEST_F(MemoryStatus, AvailableAndCommittableMemoryComeFromTheTable) {
    Write(
        "MemTotal:       16000000 kB\n"
        "MemFree:         1000000 kB\n"
        "MemAvailable:    8000000 kB\n"
        "Buffers:          200000 kB\n"
        "Cached:          5000000 kB\n"
        "SwapTotal:       2000000 kB\n"
        "SwapFree:        1500000 kB\n"
        "HugePages_Total:       0\n");
    ASSERT_TRUE(cadMemoryStatus(available, total, file.c_str()));
    // Where the kernel gives its own estimate, free swap is added to it and the free, buffer and
    // cache lines are ignored: 9500000 kB here.
    EXPECT_EQ(available, (8000000 + 1500000) * kKiB);
    EXPECT_EQ(total, (16000000 + 2000000) * kKiB);
}

TEST_F(MemoryStatus, OldKernelsWithoutAnEstimateCountFreeAndCachedMemory) {
    Write("MemTotal: 4000 kB\nMemFree: 1000 kB\nBuffers: 100 kB\nCached: 900 kB\n");
    ASSERT_TRUE(cadMemoryStatus(available, total, file.c_str()));
    // Without the estimate the sum is 1000 + 100 + 900 kB. The absent swap lines count as 0 and
    // are no failure.
    EXPECT_EQ(available, 2000 * kKiB);
    EXPECT_EQ(total, 4000 * kKiB);
}

TEST_F(MemoryStatus, AMissingOrForeignTableGivesZeros) {
    EXPECT_FALSE(cadMemoryStatus(available, total, file.c_str()));
    EXPECT_EQ(available, 0u);
    EXPECT_EQ(total, 0u);
    Write("not a memory table\n");
    // The first call left zeros, so the values are set again to show that the second call clears
    // them too.
    available = total = 1;
    EXPECT_FALSE(cadMemoryStatus(available, total, file.c_str()));
    EXPECT_EQ(available, 0u);
    EXPECT_EQ(total, 0u);
}

TEST(MemoryStatusOfThisMachine, ReportsSomeMemory) {
    std::uint64_t available = 0, total = 0;
    ASSERT_TRUE(cadMemoryStatus(available, total));
    EXPECT_GT(total, 0u);
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, total);
}

TEST(HostName, IsTheMachinesNameWhenItFits) {
    char expected[HOST_NAME_MAX + 1] = {};
    ASSERT_EQ(::gethostname(expected, sizeof expected), 0);
    const int length = static_cast<int>(std::strlen(expected));
    ASSERT_GT(length, 0);

    // The old text shows that the buffer is really overwritten.
    char name[HOST_NAME_MAX + 1] = "stale";
    EXPECT_EQ(cadGetHostName(name, sizeof name), 1);
    EXPECT_STREQ(name, expected);

    // The smallest size that fits is the length plus one for the terminating zero: a name of four
    // letters needs 5, and 4 is refused.
    EXPECT_EQ(cadGetHostName(name, length + 1), 1);
    EXPECT_STREQ(name, expected);

    // One character short: refused with an empty name, never cut.
    EXPECT_EQ(cadGetHostName(name, length), 0);
    EXPECT_STREQ(name, "");
    // With no room, or no buffer at all, not even the empty name can be stored, so only the result
    // tells of the refusal.
    EXPECT_EQ(cadGetHostName(name, 0), 0);
    EXPECT_EQ(cadGetHostName(nullptr, 10), 0);
}

}  // namespace

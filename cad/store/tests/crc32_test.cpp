/*
 * Tests the CRC-32 functions for buffers, single bytes and files, mostly against zlib as an
 * independent reference. The buffer functions carry a raw register that starts at kCrc32Preset and
 * is complemented at the end, while the file functions return the finished checksum. Random data
 * comes from a fixed seed, so a failure repeats. The file tests share a fixture that gives each
 * test its own temporary path.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "cad/store/crc32.h"

namespace {

// The complement belongs to the end of the whole sequence, not to each piece, which is why
// cadCrc32Buffer leaves it to the caller.
std::uint32_t Checksum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t crc = kCrc32Preset;
    cadCrc32Buffer(bytes.data(), bytes.size(), crc);
    return ~crc;
}

class Crc32File : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time off each other's
        // files.
        m_path = std::filesystem::temp_directory_path() /
                 ("cad_crc_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Removing a path that was never created is no error, which the missing-file test needs.
    void TearDown() override { std::filesystem::remove(m_path); }
    void Write(const std::vector<std::uint8_t>& bytes) {
        std::FILE* f = std::fopen(m_path.c_str(), "wb");
        // An empty vector may give a null data pointer, so fwrite is skipped; opening for writing
        // has already made the empty file.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::filesystem::path m_path;
};

std::vector<std::uint8_t> RandomBytes(std::size_t n) {
    std::mt19937 random(42);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST(Crc32, CheckValueAndAgreementWithZlib) {
    const char digits[] = "123456789";
    std::uint32_t crc = kCrc32Preset;
    // Nine bytes, without the string's closing zero. The expected value is the usual check value
    // for CRC-32.
    cadCrc32Buffer(digits, 9, crc);
    EXPECT_EQ(0xCBF43926u, ~crc);
    for (std::size_t n : {0u, 1u, 255u, 4096u, 100003u}) {
        auto bytes = RandomBytes(n);
        EXPECT_EQ(crc32(0L, bytes.data(), static_cast<uInt>(n)), Checksum(bytes)) << n;
    }
}

TEST(Crc32, LongBuffersAgreeWithZlibAtEveryLengthAndAlignment) {
    // Around the lengths where the folding of long buffers starts and hands the tail on.
    const auto bytes = RandomBytes(5000);
    // Four start offsets and every length from 0 to 300, so both the unaligned head and each size
    // of tail are met.
    for (std::size_t start = 0; start < 4; ++start) {
        for (std::size_t n = 0; n <= 300; ++n) {
            std::uint32_t crc = kCrc32Preset;
            cadCrc32Buffer(bytes.data() + start, n, crc);
            ASSERT_EQ(crc32(0L, bytes.data() + start, static_cast<uInt>(n)), ~crc) << start << " " << n;
        }
        std::uint32_t crc = 0x12345678;  // a register in the middle of a stream
        cadCrc32Buffer(bytes.data() + start, 4093, crc);
        // zlib takes and returns the complemented form, so the register goes in as ~0x12345678 and
        // the result is compared with ~crc.
        ASSERT_EQ(crc32(~0x12345678u, bytes.data() + start, 4093), ~crc) << start;
    }
}

TEST(Crc32, ChainedPiecesEqualOnePass) {
    auto bytes = RandomBytes(1001);
    // An uneven split, 500 and 501 bytes. The raw register must carry over between calls, and must
    // also match the one built byte by byte.
    std::uint32_t crc = kCrc32Preset;
    cadCrc32Buffer(bytes.data(), 500, crc);
    cadCrc32Buffer(bytes.data() + 500, 501, crc);
    EXPECT_EQ(Checksum(bytes), ~crc);
    std::uint32_t bytewise = kCrc32Preset;
    for (auto b : bytes)
        bytewise = cadCrc32Byte(bytewise, b);
    EXPECT_EQ(crc, bytewise);
}

TEST(Crc32, EmptyPieceLeavesTheRegister) {
    auto bytes = RandomBytes(100);
    std::uint32_t crc = kCrc32Preset;
    cadCrc32Buffer(bytes.data(), 50, crc);
    const std::uint32_t before = crc;
    cadCrc32Buffer(nullptr, 0, crc);  // what an empty vector's data() gives
    EXPECT_EQ(before, crc);
    // Going on with the second half shows that the empty piece did not disturb the stream.
    cadCrc32Buffer(bytes.data() + 50, 50, crc);
    EXPECT_EQ(Checksum(bytes), ~crc);
}

// One small block mapped again and again over a span of address space: a long
// buffer that costs a scan, not its length in memory.
class RepeatedBlock {
public:
    // Reserves the whole span first, then lays the same memory file over it block by block.
    // MAP_FIXED therefore replaces only pages of this reservation. The block size must be a
    // multiple of the page size.
    RepeatedBlock(std::size_t block, std::size_t count) : m_length(block * count) {
        m_fd = ::memfd_create("cad_crc", 0);
        if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(block)) != 0)
            return;
        void* span = ::mmap(nullptr, m_length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (span == MAP_FAILED)
            return;
        // Set before the loop, so the destructor unmaps the full span even if a later mapping
        // fails.
        m_base = static_cast<std::uint8_t*>(span);
        for (std::size_t i = 0; i < count; ++i)
            if (::mmap(m_base + i * block, block, PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_FIXED | MAP_POPULATE, m_fd, 0) == MAP_FAILED)
                return;
        // Reached only when each step has worked; Data() is fit for use only if Mapped() is true.
        m_mapped = true;
    }
    // Releases whatever the constructor got as far as acquiring.
    ~RepeatedBlock() {
        if (m_base)
            ::munmap(m_base, m_length);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Mapped() const { return m_mapped; }
    std::uint8_t* Data() const { return m_base; }

private:
    std::size_t m_length;
    int m_fd = -1;
    std::uint8_t* m_base = nullptr;
    bool m_mapped = false;
};

// Past 4 GiB the buffer goes to zlib in pieces: a length cut to 32 bits, or a
// later piece read from the wrong place, changes the checksum.
TEST(Crc32, BufferLongerThan4GiB) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    // 4096 blocks of 1 MiB make 4 GiB, and one more goes past it. A length cut to 32 bits would
    // leave just 1 MiB.
    constexpr std::size_t kBlocks = (std::size_t{1} << 32) / kBlock + 1;
    RepeatedBlock buffer(kBlock, kBlocks);
    if (!buffer.Mapped())
        GTEST_SKIP() << "cannot map a buffer past 4 GiB";
    const auto block = RandomBytes(kBlock);
    // One write fills all 4097 views, since they share the same pages.
    std::copy(block.begin(), block.end(), buffer.Data());

    std::uint32_t crc = kCrc32Preset;
    cadCrc32Buffer(buffer.Data(), kBlock * kBlocks, crc);

    const uLong blockCrc = crc32(0L, block.data(), kBlock);
    uLong expected = 0;
    // crc32_combine joins two checksums using the length of the second part, starting from 0, the
    // checksum of no bytes. That gives the expected value without a second scan of 4 GiB.
    for (std::size_t i = 0; i < kBlocks; ++i)
        expected = crc32_combine(expected, blockCrc, kBlock);
    EXPECT_EQ(expected, ~crc);
}

TEST_F(Crc32File, WholeFileAndEmptyFile) {
    // Starts at 1 so that the 0 expected for the empty file must have been written by the call.
    std::uint32_t result = 1;
    Write({});
    EXPECT_EQ(0, cadCrc32File(m_path.c_str(), result));
    EXPECT_EQ(0u, result);
    auto bytes = RandomBytes(2500000);  // more than two reads
    Write(bytes);
    EXPECT_EQ(0, cadCrc32File(m_path.c_str(), result));
    EXPECT_EQ(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())), result);
}

// The checksum runs from the offset to the end of the file and then from the start up to the
// offset. For 428 that is bytes 428 to 2499999, then 0 to 427.
TEST_F(Crc32File, FromOffsetIsTheRotatedSequence) {
    auto bytes = RandomBytes(2500000);
    Write(bytes);
    for (std::int64_t offset : {0, 428, 16384, 1048576, 1500000, 2499999}) {
        std::vector<std::uint8_t> rotated(bytes.begin() + offset, bytes.end());
        rotated.insert(rotated.end(), bytes.begin(), bytes.begin() + offset);
        std::uint32_t result = 0;
        EXPECT_EQ(0, cadCrc32FileFromOffset(m_path.c_str(), offset, result));
        EXPECT_EQ(Checksum(rotated), result) << offset;
    }
}

// The file is never written. The result must be set to 0 on failure, hence the start value of 7.
TEST_F(Crc32File, MissingFileGivesTheSystemCode) {
    std::uint32_t result = 7;
    EXPECT_EQ(ENOENT, cadCrc32File(m_path.c_str(), result));
    EXPECT_EQ(0u, result);
}

// A folder opens for reading, but its first read fails.
TEST_F(Crc32File, ReadThatFailsGivesTheReadFault) {
    // The empty folder takes the file's path, so TearDown removes it as it would a file.
    std::filesystem::create_directory(m_path);
    std::uint32_t result = 7;
    EXPECT_EQ(kCrc32ReadFault, cadCrc32File(m_path.c_str(), result));
    EXPECT_EQ(0u, result);
    EXPECT_EQ(kCrc32ReadFault, cadCrc32FileFromOffset(m_path.c_str(), 428, result));
}

}  // namespace

// Held writes: what the file and its journal hold at any moment must roll
// back to the last commit, and reads see what was written.

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "point_file_format.h"
#include "point_page_file.h"

// Every fallocate of the test program comes here first, so that a test can
// answer as a system or a file system without it does.
int gPageFileFallocateError = 0;
extern "C" int fallocate(int fd, int mode, off_t offset, off_t length) {
    if (gPageFileFallocateError != 0) {
        errno = gPageFileFallocateError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fallocate, fd, mode, offset, length));
}

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class HeldPageWrites : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("page_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / "Site.dtm").string();
        m_committed.assign(std::size_t{kPages} * kPageSize, 0);
        for (std::size_t i = 0; i < m_committed.size(); ++i)
            m_committed[i] = static_cast<unsigned char>(i * 7 + 3);
        WriteWhole(m_path, m_committed);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The file and journal as a crash now would leave them, rolled back.
    Bytes RolledBackCrash() const {
        const std::string crashed = (m_folder / "Crashed.dtm").string();
        WriteWhole(crashed, ReadWhole(m_path));
        const std::string journal = PointPageFile::JournalPath(m_path);
        if (std::filesystem::exists(journal))
            WriteWhole(PointPageFile::JournalPath(crashed), ReadWhole(journal));
        EXPECT_TRUE(PointPageFile::RollBack(crashed));
        Bytes back = ReadWhole(crashed);
        std::filesystem::remove(crashed);
        return back;
    }

    static constexpr std::uint32_t kPages = 8;
    std::filesystem::path m_folder;
    std::string m_path;
    Bytes m_committed;
};

// Not a record's work bytes: the write has to be journaled.
std::uint64_t InPage(std::uint32_t page) {
    return dbfPageOffset(page) + 20;
}

TEST_F(HeldPageWrites, ACrashAtAnyStepOfAHeldPassRollsBackAndReadsSeeTheWrites) {
    PointPageFile file;
    ASSERT_TRUE(file.Open(m_path));
    file.HoldWrites(true);
    Bytes expected = m_committed;
    // Pages changed, one twice, and a page appended past the committed end.
    const std::vector<std::pair<std::uint32_t, unsigned char>> steps = {
        {3, 0xA1}, {1, 0xB2}, {3, 0xC3}, {6, 0xD4}, {kPages, 0xE5}, {2, 0xF6}};
    for (const auto& [page, value] : steps) {
        const Bytes data(100, value);
        ASSERT_TRUE(file.Write(InPage(page), data.data(), data.size())) << page;
        if (expected.size() < InPage(page) + data.size())
            expected.resize(std::size_t{page + 1} * kPageSize, 0);
        std::copy(data.begin(), data.end(), expected.begin() + static_cast<long>(InPage(page)));
        EXPECT_TRUE(RolledBackCrash() == m_committed) << "after page " << page;
        Bytes seen(100);
        ASSERT_TRUE(file.Read(InPage(page), seen.data(), seen.size()));
        EXPECT_EQ(seen, data) << page;
    }
    EXPECT_GE(file.Size(), std::uint64_t{kPages} * kPageSize + 120);
    // Writes no longer held reach the file at once, after those that were.
    file.HoldWrites(false);
    const Bytes last(50, 0x5A);
    ASSERT_TRUE(file.Write(InPage(5), last.data(), last.size()));
    std::copy(last.begin(), last.end(), expected.begin() + static_cast<long>(InPage(5)));
    Bytes onDisk = ReadWhole(m_path);
    onDisk.resize(expected.size(), 0);
    EXPECT_TRUE(onDisk == expected);
    EXPECT_TRUE(RolledBackCrash() == m_committed);
    ASSERT_TRUE(file.Close());
    Bytes closed = ReadWhole(m_path);
    closed.resize(expected.size(), 0);
    EXPECT_TRUE(closed == expected);
    EXPECT_FALSE(std::filesystem::exists(PointPageFile::JournalPath(m_path)));
}

TEST_F(HeldPageWrites, ACommitPutsEveryHeldWriteOnTheFile) {
    PointPageFile file;
    ASSERT_TRUE(file.Open(m_path));
    file.HoldWrites(true);
    const Bytes data(300, 0x77);
    for (std::uint32_t page = 1; page < kPages; ++page)
        ASSERT_TRUE(file.Write(InPage(page), data.data(), data.size()));
    ASSERT_TRUE(file.Commit());
    const Bytes onDisk = ReadWhole(m_path);
    for (std::uint32_t page = 1; page < kPages; ++page)
        EXPECT_TRUE(std::equal(data.begin(), data.end(), onDisk.begin() + static_cast<long>(InPage(page))))
            << page;
    // The commit is the new point to roll back to.
    EXPECT_TRUE(RolledBackCrash() == onDisk);
}

// A blank page over a page the last commit left, and one appended past the
// file's end, held or not: each reads as zeros but for its header, and a
// crash rolls both back.
TEST_F(HeldPageWrites, BlankPagesReadAsZerosButTheirHeaderAndRollBack) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "straight");
        WriteWhole(m_path, m_committed);
        PointPageFile file;
        ASSERT_TRUE(file.Open(m_path));
        file.HoldWrites(held);
        Bytes expected = m_committed;
        const Bytes header(kPageHeaderSize, 0x5A);
        for (const std::uint32_t page : {2u, kPages, kPages + 1}) {
            ASSERT_TRUE(file.WriteBlankPage(dbfPageOffset(page), header.data(), header.size())) << page;
            expected.resize(std::max<std::size_t>(expected.size(), dbfPageOffset(page + 1)));
            const auto start = expected.begin() + static_cast<long>(dbfPageOffset(page));
            std::fill(start, start + kPageSize, 0);
            std::copy(header.begin(), header.end(), start);
        }
        Bytes read(expected.size());
        ASSERT_TRUE(file.Read(0, read.data(), read.size()));
        EXPECT_TRUE(read == expected);
        EXPECT_TRUE(RolledBackCrash() == m_committed);
        ASSERT_TRUE(file.Commit());
        EXPECT_TRUE(ReadWhole(m_path) == expected);
    }
}

// Where blank pages cannot be reserved (a file system without it, or a
// system without the call) the page is written as zeros; a full disk fails.
TEST_F(HeldPageWrites, BlankPagesAppendedWithoutReservingAreWrittenAsZeros) {
    struct Case {
        int error;
        bool written;
    };
    for (const Case c : {Case{EOPNOTSUPP, true}, Case{ENOSYS, true}, Case{ENOSPC, false}}) {
        SCOPED_TRACE(c.error);
        WriteWhole(m_path, m_committed);
        PointPageFile file;
        ASSERT_TRUE(file.Open(m_path));
        const Bytes header(kPageHeaderSize, 0x5A);
        gPageFileFallocateError = c.error;
        const bool written = file.WriteBlankPage(dbfPageOffset(kPages), header.data(), header.size());
        gPageFileFallocateError = 0;
        ASSERT_EQ(written, c.written);
        if (!written)
            continue;
        Bytes expected(kPageSize, 0);
        std::copy(header.begin(), header.end(), expected.begin());
        Bytes read(kPageSize);
        ASSERT_TRUE(file.Read(dbfPageOffset(kPages), read.data(), read.size()));
        EXPECT_TRUE(read == expected);
    }
}

}  // namespace

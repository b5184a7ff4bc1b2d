// Whole-or-nothing files: the target changes only on Commit, and a file
// closed for checking is either committed or removed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/atomic_file.h"
#include "file_size_limit.h"
#include "test_folder.h"

namespace {

TEST(AtomicFile, ClosedFileCanBeCheckedBeforeItReplacesTheTarget) {
    TestFolder folder;
    folder.Write("plan.txt", "old");
    AtomicFile file(folder.Path("plan.txt"));
    std::FILE* stream = file.Open();
    ASSERT_NE(stream, nullptr);
    std::fputs("new", stream);
    ASSERT_TRUE(file.Close());
    // Close has to have handed the buffered text to the file, as it is read back here through a
    // second stream.
    std::ifstream written(file.TemporaryPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "new");
    EXPECT_EQ(folder.Read("plan.txt"), "old") << "the target waits for Commit";
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.Read("plan.txt"), "new");
    // The path can still be asked for after the commit, but the file there has moved to the
    // target's name.
    EXPECT_FALSE(std::filesystem::exists(file.TemporaryPath()));
}

TEST(AtomicFile, ClosedFileNotCommittedLeavesTheTargetAndNoTemporary) {
    TestFolder folder;
    folder.Write("plan.txt", "old");
    // Declared outside the block, because the path is needed after the AtomicFile is gone.
    std::string temporary;
    {
        AtomicFile file(folder.Path("plan.txt"));
        std::fputs("new", file.Open());
        ASSERT_TRUE(file.Close());
        // The block ends without a Commit, so it falls to the destructor to remove the closed
        // temporary file.
        temporary = file.TemporaryPath();
    }
    EXPECT_EQ(folder.Read("plan.txt"), "old");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

// A write that failed long before the commit (a megabyte handed to the
// stream at once goes straight to the disk) is the reason the commit gives,
// not whatever errno the writer's later calls left.
TEST(AtomicFile, AWriteThatFailedEarlierIsTheCommitsError) {
    TestFolder folder;
    folder.Write("plan.txt", "old");
    AtomicFile file(folder.Path("plan.txt"));
    std::FILE* stream = file.Open();
    ASSERT_NE(stream, nullptr);
    const std::string megabyte(1 << 20, 'x');
    {
        // Half a megabyte is allowed for a write of one, so fwrite comes up short. The limit
        // object ends with this block, before Commit runs, which leaves the earlier failure as the
        // one to report.
        const FileSizeLimit fullDisk(megabyte.size() / 2);
        EXPECT_NE(std::fwrite(megabyte.data(), 1, megabyte.size(), stream), megabyte.size());
    }
    // A planted value that differs from the expected EFBIG: a Commit that left errno alone would
    // be found out by it.
    errno = ENOENT;
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(folder.Read("plan.txt"), "old");
}

// No plan.txt exists at the start, so this also covers the first write of a file. The second
// Commit has to fail because the first used up the temporary file.
TEST(AtomicFile, CommitWithoutCloseStillReplacesTheTarget) {
    TestFolder folder;
    AtomicFile file(folder.Path("plan.txt"));
    std::fputs("first", file.Open());
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(folder.Read("plan.txt"), "first");
    EXPECT_FALSE(file.Commit()) << "nothing left to commit";
}

TEST(AtomicFile, ATargetThatMayNotBeWrittenIsNotReplaced) {
    TestFolder folder;
    folder.Write("plan.txt", "old");
    std::filesystem::permissions(folder.Path("plan.txt"), std::filesystem::perms::owner_read);
    // Root may write the file whatever its mode says, so the refusal cannot be provoked there and
    // the test is skipped.
    if (::access(folder.Path("plan.txt").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who writes read-only files";
    AtomicFile file(folder.Path("plan.txt"));
    // Cleared so that the EACCES below can only come from Open.
    errno = 0;
    EXPECT_EQ(file.Open(), nullptr);
    EXPECT_EQ(errno, EACCES);
    // A Commit after a failed Open must report failure too and leave the target alone.
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(folder.Read("plan.txt"), "old");
    // One entry in the folder means plan.txt alone: the refused Open left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), {}), 1);
}

}  // namespace

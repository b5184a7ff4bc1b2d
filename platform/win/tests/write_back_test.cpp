#include "platform/win/write_back.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "test_folder.h"

namespace {

// Text over several megabytes, so that write-backs start on the way, with a
// header put back at the start afterwards as writers of a size field do.
TEST(WriteBackStream, WritesWhatAPlainStreamWould) {
    TestFolder folder;
    const int fd = ::open(folder.File("whole.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    FILE* stream = winOpenWriteBackStream(fd);
    ASSERT_NE(stream, nullptr);
    std::string expected = "HEAD";
    std::fputs("????", stream);
    for (int line = 0; expected.size() < 3 * kWinWriteBackBytes + 17; ++line) {
        const std::string text = "line " + std::to_string(line) + "\n";
        std::fputs(text.c_str(), stream);
        expected += text;
    }
    EXPECT_EQ(std::ftell(stream), static_cast<long>(expected.size()));
    ASSERT_EQ(std::fseek(stream, 0, SEEK_SET), 0);
    std::fputs("HEAD", stream);
    EXPECT_EQ(std::ftell(stream), 4);
    EXPECT_EQ(std::fclose(stream), 0);
    EXPECT_EQ(folder.Read("whole.bin"), expected);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "the stream's close closes its descriptor";
}

// Past several syncs beside the writer, the stream still writes every byte
// in its place, and its close waits for the sync under way.
TEST(WriteBackStream, WritesEveryBytePastTheSyncsBesideIt) {
    TestFolder folder;
    const int fd = ::open(folder.File("synced.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    FILE* stream = winOpenWriteBackStream(fd);
    ASSERT_NE(stream, nullptr);
    std::string expected;
    std::string block(kWinWriteBackBytes / 2 + 3, '\0');
    for (std::size_t i = 0; expected.size() < 2 * kWinBackgroundSyncBytes + kWinWriteBackBytes; ++i) {
        for (std::size_t at = 0; at < block.size(); ++at)
            block[at] = static_cast<char>('a' + (i + at) % 26);
        ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), stream), block.size());
        expected += block;
    }
    EXPECT_EQ(std::fflush(stream), 0);
    EXPECT_EQ(::fsync(fd), 0);
    EXPECT_EQ(std::fclose(stream), 0);
    EXPECT_TRUE(folder.Read("synced.bin") == expected);
}

// A full disk fails the flush with the system's own error, as before, and
// the owner keeps it after errno has moved on.
TEST(WriteBackStream, AFullDiskFailsTheFlushWithItsError) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    int writeError = 0;
    FILE* stream = winOpenWriteBackStream(fd, &writeError);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(std::fwrite("abc", 1, 3, stream), 3u);
    errno = 0;
    EXPECT_NE(std::fflush(stream), 0);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(std::ferror(stream));
    errno = 0;
    std::fputs("more", stream);
    std::fflush(stream);
    EXPECT_EQ(writeError, ENOSPC);
    std::fclose(stream);
}

// Nothing waits on the write-back's answer, so it must not change the error
// a failing writer is about to report.
TEST(WriteBack, LeavesErrnoAsItWas) {
    errno = ENOSPC;
    winStartWriteBack(-1, 0, kWinWriteBackBytes);
    EXPECT_EQ(errno, ENOSPC);
    tWriteBack pipeWriteBack(-1);
    pipeWriteBack.Written(0, 2 * kWinWriteBackBytes);
    EXPECT_EQ(errno, ENOSPC);
    // Past a sync's worth: a file that cannot be opened again is no error.
    pipeWriteBack.Written(0, kWinBackgroundSyncBytes);
    EXPECT_EQ(errno, ENOSPC);
}

}  // namespace

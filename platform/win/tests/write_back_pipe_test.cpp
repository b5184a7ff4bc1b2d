#include "platform/win/write_back.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A stream on a pipe fails as one of fdopen would once its reader has gone,
// however much went through it first: the writer must not be left blocked on
// a pipe that only it still holds open for reading.
TEST(WriteBackStream, APipeWhoseReaderLeftBreaksPastASyncsWorth) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(20);
            ::signal(SIGPIPE, SIG_IGN);
            int ends[2];
            if (::pipe(ends) != 0)
                std::exit(2);
            FILE* stream = winOpenWriteBackStream(ends[1]);
            if (stream == nullptr)
                std::exit(3);
            // The reader takes more than a sync's worth, then leaves.
            std::thread reader([&] {
                std::vector<char> bytes(1 << 16);
                std::size_t taken = 0;
                while (taken < kWinBackgroundSyncBytes + 2 * kWinWriteBackBytes) {
                    const ssize_t n = ::read(ends[0], bytes.data(), bytes.size());
                    if (n <= 0)
                        break;
                    taken += static_cast<std::size_t>(n);
                }
                ::close(ends[0]);
            });
            const std::vector<char> block(kWinWriteBackBytes, 'x');
            int error = 0;
            for (int i = 0; i < 64 && error == 0; ++i)
                if (std::fwrite(block.data(), 1, block.size(), stream) != block.size())
                    error = errno;
            reader.join();
            std::fclose(stream);
            std::exit(error == EPIPE ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

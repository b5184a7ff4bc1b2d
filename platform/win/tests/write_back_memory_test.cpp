// The test program's allocations go through the replacement below, which
// refuses them only while a test asks it to.
#include "platform/win/write_back.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "test_folder.h"

namespace {
thread_local bool tRefuseAllocations = false;
}  // namespace

void* operator new(std::size_t size) {
    if (tRefuseAllocations)
        throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
// The stream's own record is made by the nothrow form: left to the
// sanitizer's allocator it would be freed by the replacement's free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (tRefuseAllocations)
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// The writer is called from the C library's stream (fopencookie), where an
// exception cannot pass: with no memory to spare, counting what was written
// must not throw, whichever descriptor the file has. The sync beside the
// writer is then left out, and the writer's own sync does it all.
TEST(WriteBack, CountingNeverThrowsWhenMemoryRunsOut) {
    TestFolder folder;
    const int first = ::open(folder.File("short.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(first, 0);
    // A program with a few files open writes on a descriptor past 9.
    const int fd = ::fcntl(first, F_DUPFD_CLOEXEC, 100);
    ::close(first);
    ASSERT_GE(fd, 100);
    {
        tWriteBack writeBack(fd);
        tRefuseAllocations = true;
        bool threw = false;
        try {
            for (std::size_t done = 0; done < 2 * kWinBackgroundSyncBytes; done += kWinWriteBackBytes)
                writeBack.Written(static_cast<off_t>(done), kWinWriteBackBytes);
        } catch (...) {
            threw = true;
        }
        tRefuseAllocations = false;
        EXPECT_FALSE(threw);
    }
    ::close(fd);
}

}  // namespace

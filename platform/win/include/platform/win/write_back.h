#pragma once
// A file written whole is synced before it takes its name, and that sync
// waits for every byte still in the system's hands. Bytes sent on to the disk
// as they are written, a megabyte at a time, and synced beside the writer
// every few megabytes, leave it little to wait for.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <memory>

class tBackgroundSync;

// How much a writer gathers before starting it on its way to the disk.
inline constexpr std::size_t kWinWriteBackBytes = std::size_t{1} << 20;
// How much is started on its way before it is synced beside the writer: a
// sync also waits for the file system's journal and the disk's own cache,
// which starting the bytes on their way leaves for later.
inline constexpr std::size_t kWinBackgroundSyncBytes = std::size_t{8} << 20;

// Starts the disk writing the bytes of fd at [offset, offset + size) without
// waiting for it; errno is left as it was, as nothing waits on the answer.
void winStartWriteBack(int fd, off_t offset, std::size_t size);

// Counts what a writer put in a file and starts the write-back of each
// megabyte gathered, wherever in the file its bytes went, and a sync beside
// the writer of what was started; the writer's own sync still answers for
// every byte. errno is left as it was.
class tWriteBack {
public:
    explicit tWriteBack(int fd);
    // Waits for a sync under way.
    ~tWriteBack();
    tWriteBack(const tWriteBack&) = delete;
    tWriteBack& operator=(const tWriteBack&) = delete;

    void Written(off_t offset, std::size_t size);

private:
    void Started(std::size_t size);

    int m_fd;
    std::size_t m_gathered = 0;
    off_t m_from = 0;
    off_t m_to = 0;
    std::size_t m_unsynced = 0;
    std::unique_ptr<tBackgroundSync> m_sync;  // made at the first sync
};

// A write-only stream on fd (positioned where fd is) that starts the
// write-back as its bytes go out. Errors are those of write(2), as with a
// stream of fdopen; its close closes fd. Null (errno set, fd left open) when
// no stream can be made. writeError, where given, gets the errno of the
// first write that fails: a stream remembers only that one failed, and errno
// has often moved on by the time its owner asks why.
FILE* winOpenWriteBackStream(int fd, int* writeError = nullptr);

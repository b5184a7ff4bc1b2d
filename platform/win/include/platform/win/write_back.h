#pragma once
// A file written whole is synced before it takes its name, and that sync
// waits for every byte still in the system's hands. Bytes sent on to the disk
// as they are written, a megabyte at a time, leave it little to wait for.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>

// How much a writer gathers before starting it on its way to the disk.
inline constexpr std::size_t kWinWriteBackBytes = std::size_t{1} << 20;

// Starts the disk writing the bytes of fd at [offset, offset + size) without
// waiting for it; errno is left as it was, as nothing waits on the answer.
void winStartWriteBack(int fd, off_t offset, std::size_t size);

// Counts what a writer put in a file and starts the write-back of each
// megabyte gathered, wherever in the file its bytes went.
class tWriteBack {
public:
    explicit tWriteBack(int fd) : m_fd(fd) {}
    void Written(off_t offset, std::size_t size);

private:
    int m_fd;
    std::size_t m_gathered = 0;
    off_t m_from = 0;
    off_t m_to = 0;
};

// A write-only stream on fd (positioned where fd is) that starts the
// write-back as its bytes go out. Errors are those of write(2), as with a
// stream of fdopen; its close closes fd. Null (errno set, fd left open) when
// no stream can be made. writeError, where given, gets the errno of the
// first write that fails: a stream remembers only that one failed, and errno
// has often moved on by the time its owner asks why.
FILE* winOpenWriteBackStream(int fd, int* writeError = nullptr);

/*
 * Starts writing file data to disk while a stream is still being filled, so that it does not pile
 * up in memory until the end. Written gathers byte counts and the range they span; at one
 * threshold the range is handed to the kernel, and at a second, counted in Started, a background
 * sync is requested. The stdio stream at the end feeds its writes through this and keeps its own
 * record of the file position.
 */
#include "platform/win/write_back.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "background_sync.h"

void winStartWriteBack(int fd, off_t offset, std::size_t size) {
    // Starting write-back is only a hint, so its failure must not disturb the errno a caller may
    // still read.
    const int error = errno;
    ::sync_file_range(fd, offset, static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
    errno = error;
}

tWriteBack::tWriteBack(int fd) : m_fd(fd) {}

tWriteBack::~tWriteBack() = default;

void tWriteBack::Written(off_t offset, std::size_t size) {
    if (size == 0)
        return;
    const off_t end = offset + static_cast<off_t>(size);
    // The range spans gaps as well: 100 bytes at 0 and 100 at 300 give 0 to 400, while only 200
    // count towards the threshold.
    m_from = m_gathered == 0 ? offset : std::min(m_from, offset);
    m_to = m_gathered == 0 ? end : std::max(m_to, end);
    m_gathered += size;
    if (m_gathered < kWinWriteBackBytes)
        return;
    winStartWriteBack(m_fd, m_from, static_cast<std::size_t>(m_to - m_from));
    Started(m_gathered);
    m_gathered = 0;
}

void tWriteBack::Started(std::size_t size) {
    m_unsynced += size;
    if (m_unsynced < kWinBackgroundSyncBytes)
        return;
    m_unsynced = 0;
    // The sync object is fetched when the threshold is first reached, so small files never ask for
    // one. It may be null, and then no sync is requested.
    if (!m_sync) {
        const int error = errno;
        m_sync = tBackgroundSync::For(m_fd);
        errno = error;
    }
    if (m_sync)
        m_sync->Request();
}

namespace {

struct WriteBackFile {
    int fd;
    off_t at;
    tWriteBack writeBack;
    int* writeError;
};

// As the C library writes to a file of its own: on until all is written or
// write(2) fails, whose errno stays; what was written is counted.
ssize_t WriteOut(void* cookie, const char* bytes, std::size_t size) {
    auto* file = static_cast<WriteBackFile*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(file->fd, bytes + done, size - done);
        if (n <= 0) {
            // The first error is kept and later ones do not replace it. A write that returns 0
            // sets no errno, so EIO is recorded.
            if (file->writeError != nullptr && *file->writeError == 0)
                *file->writeError = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Bytes written before a failure are counted too, which keeps the position in step with the
    // descriptor.
    file->writeBack.Written(file->at, done);
    file->at += static_cast<off_t>(done);
    return static_cast<ssize_t>(done);
}

int SeekTo(void* cookie, off64_t* offset, int whence) {
    auto* file = static_cast<WriteBackFile*>(cookie);
    const off_t at = ::lseek(file->fd, static_cast<off_t>(*offset), whence);
    if (at < 0)
        return -1;
    *offset = file->at = at;
    return 0;
}

// fclose flushes through WriteOut before it comes here, so the cookie must live until now. It is
// freed even when close fails.
int CloseFile(void* cookie) {
    auto* file = static_cast<WriteBackFile*>(cookie);
    const int closed = ::close(file->fd);
    delete file;
    return closed;
}

}  // namespace

// On success the stream owns the descriptor and closes it; on failure the descriptor stays open
// and remains the caller's.
FILE* winOpenWriteBackStream(int fd, int* writeError) {
    // A descriptor that cannot seek, such as a pipe, is counted from 0.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    auto* file = new (std::nothrow) WriteBackFile{fd, at < 0 ? 0 : at, tWriteBack(fd), writeError};
    if (file == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    FILE* stream = ::fopencookie(file, "w", {nullptr, WriteOut, SeekTo, CloseFile});
    if (stream == nullptr) {
        const int error = errno;
        delete file;
        errno = error;
    }
    return stream;
}

#include "cad/store/crc32.h"

#include "crc32_folding.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <vector>

namespace {

// Sixty-four blocks of 16384 bytes to a read: the checksum does not depend on
// the size of the reads, and fewer calls keep the check of a stored drawing
// near the speed of the disk.
constexpr std::size_t kBlock = 16384 * 64;

struct tReadOnlyFile {
    int fd;
    explicit tReadOnlyFile(const char* path) : fd(::open(path, O_RDONLY | O_CLOEXEC)) {
        if (fd >= 0)
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    ~tReadOnlyFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Feeds the file's bytes from `from` up to `to` (or the end when to < 0), in
// blocks. False when a read reported an error; the bytes read so far count.
bool FeedRange(int fd, std::int64_t from, std::int64_t to, std::vector<std::uint8_t>& buffer,
               std::uint32_t& crc) {
    std::int64_t at = from;
    while (to < 0 || at < to) {
        const std::size_t want =
            to < 0 ? kBlock : static_cast<std::size_t>(std::min<std::int64_t>(to - at, kBlock));
        const ssize_t got = ::pread(fd, buffer.data(), want, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        cadCrc32Buffer(buffer.data(), static_cast<std::size_t>(got), crc);
        at += got;
    }
    return true;
}

int Checksum(const char* path, std::int64_t offset, std::uint32_t& result) {
    std::uint32_t crc = kCrc32Preset;
    result = ~crc;
    tReadOnlyFile file(path);
    if (file.fd < 0)
        return errno ? errno : ENOENT;
    const std::int64_t size = ::lseek(file.fd, 0, SEEK_END);
    if (offset < 0 || offset > size)
        offset = 0;
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(kBlock);
    } catch (const std::bad_alloc&) {
        return kCrc32ReadFault;
    }
    const bool read =
        FeedRange(file.fd, offset, -1, buffer, crc) && FeedRange(file.fd, 0, offset, buffer, crc);
    result = ~crc;
    return read ? 0 : kCrc32ReadFault;
}

}  // namespace

std::uint32_t cadCrc32Byte(std::uint32_t crc, std::uint8_t byte) {
    cadCrc32Buffer(&byte, 1, crc);
    return crc;
}

// zlib keeps the register complemented between calls, ours is not; its length
// is a uInt, so longer buffers go in pieces. zlib is never called with nothing
// to feed: it answers a null buffer (an empty vector's) with a fresh checksum.
void cadCrc32Buffer(const void* data, std::size_t length, std::uint32_t& crc) {
    constexpr std::size_t kMaxPiece = std::numeric_limits<uInt>::max();
    const auto* p = static_cast<const Bytef*>(data);
    // A long buffer is folded 64 bytes a step where the processor can; zlib takes what is left.
    if (length >= 64 && cadFoldingCrcAvailable()) {
        const std::size_t folded = length & ~std::size_t{15};
        crc = cadFoldCrc32(p, folded, crc);
        p += folded;
        length -= folded;
    }
    uLong c = ~crc;
    while (length > 0) {
        const std::size_t piece = std::min(length, kMaxPiece);
        c = ::crc32(c, p, static_cast<uInt>(piece));
        p += piece;
        length -= piece;
    }
    crc = ~static_cast<std::uint32_t>(c);
}

int cadCrc32File(const char* path, std::uint32_t& result) {
    return Checksum(path, 0, result);
}

int cadCrc32FileFromOffset(const char* path, std::int64_t offset, std::uint32_t& result) {
    return Checksum(path, offset, result);
}

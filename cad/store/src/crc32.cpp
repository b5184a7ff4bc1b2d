#include "cad/store/crc32.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Large reads: the check of a stored drawing reads the whole file back.
constexpr std::size_t kBlock = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Feeds the file's bytes from `from` up to `to` (or the end when to < 0).
// False when a read reported an error.
bool FeedRange(std::FILE* f, std::int64_t from, std::int64_t to, std::uint32_t& crc) {
    if (std::fseek(f, static_cast<long>(from), SEEK_SET) != 0)
        return false;
    std::vector<std::uint8_t> buffer(kBlock);
    std::int64_t left = to < 0 ? -1 : to - from;
    while (left != 0) {
        std::size_t want = left < 0 ? kBlock : static_cast<std::size_t>(std::min<std::int64_t>(left, kBlock));
        std::size_t got = std::fread(buffer.data(), 1, want, f);
        cadCrc32Buffer(buffer.data(), got, crc);
        if (left > 0)
            left -= static_cast<std::int64_t>(got);
        if (got < want)
            return !std::ferror(f);
    }
    return true;
}

int Checksum(const char* path, std::int64_t offset, std::uint32_t& result) {
    std::uint32_t crc = kCrc32Preset;
    result = ~crc;
    FilePtr file(std::fopen(path, "rb"));
    if (!file)
        return errno ? errno : ENOENT;
    std::setvbuf(file.get(), nullptr, _IONBF, 0);  // the reads are large already
    std::fseek(file.get(), 0, SEEK_END);
    std::int64_t size = std::ftell(file.get());
    if (offset < 0 || offset > size)
        offset = 0;
    if (!FeedRange(file.get(), offset, -1, crc) || !FeedRange(file.get(), 0, offset, crc)) {
        result = ~crc;
        return kCrc32ReadFault;
    }
    result = ~crc;
    return 0;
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

/*
 * Converts the tile file's header and index records to and from bytes, picks the path of the tile
 * file and judges whether an existing one can be used again. Put and Get move each number at a
 * fixed offset, so an encoder and its decoder must be changed together. CheckTileFile decodes the
 * header and index, has IndexMatchesHeader compare them, and only then weighs the file times
 * against the image.
 */
#include "tile_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "platform/win/paths.h"
#include "tile_geometry.h"

namespace {

// Shifts instead of copying memory, so the byte order does not depend on the machine: 308 (0x0134)
// is stored as 34 01. Negative values keep their two's complement bytes.
template <typename T>
void Put(std::uint8_t* out, int at, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[at + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
}

template <typename T>
T Get(const std::uint8_t* in, int at) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
    // The cast brings back the sign: bytes FF FF read as int16 give -1.
    return static_cast<T>(v);
}

// Anything but a regular file, a folder for instance, counts as failure and leaves length
// unchanged.
bool FileLength(const std::string& path, std::uint64_t& length) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    length = static_cast<std::uint64_t>(st.st_size);
    return true;
}

}  // namespace

std::array<std::uint8_t, kBbfHeaderSize> EncodeBbfHeader(const BBFHEADER& h) {
    // Starts zeroed, so the unused bytes 5 to 7 and the rest of the path field are written as 0.
    std::array<std::uint8_t, kBbfHeaderSize> out{};
    Put<std::int16_t>(out.data(), 0, h.complete);
    std::memcpy(out.data() + 2, kBbfMagic, 3);
    Put<std::int16_t>(out.data(), 8, h.headerSize);
    // Copies at most 261 bytes, so the last byte of the 262-byte field stays 0 and ends the text.
    // The field runs from 10 to 271, right up to width at 272.
    std::memcpy(out.data() + 10, h.sourcePath.data(),
                std::min<std::size_t>(h.sourcePath.size(), kBbfPathSize - 1));
    Put<std::int32_t>(out.data(), 272, h.width);
    Put<std::int32_t>(out.data(), 276, h.height);
    Put<std::int32_t>(out.data(), 280, h.sourceFormat);
    Put<std::int32_t>(out.data(), 284, h.tileSize);
    Put<std::int32_t>(out.data(), 288, h.tileFormat);
    Put<std::int32_t>(out.data(), 292, h.quality);
    Put<std::int32_t>(out.data(), 296, h.num_levels);
    Put<std::int32_t>(out.data(), 300, h.records);
    Put<std::uint32_t>(out.data(), 304, h.indexOffset);
    return out;
}

BBFHEADER DecodeBbfHeader(const std::uint8_t* in) {
    BBFHEADER h;
    h.complete = Get<std::int16_t>(in, 0);
    h.magicOk = std::memcmp(in + 2, kBbfMagic, 3) == 0;
    h.headerSize = Get<std::int16_t>(in, 8);
    const auto* path = reinterpret_cast<const char*>(in + 10);
    // The length is bounded because a damaged file may hold a path with no closing zero.
    h.sourcePath.assign(path, strnlen(path, kBbfPathSize));
    h.width = Get<std::int32_t>(in, 272);
    h.height = Get<std::int32_t>(in, 276);
    h.sourceFormat = Get<std::int32_t>(in, 280);
    h.tileSize = Get<std::int32_t>(in, 284);
    h.tileFormat = Get<std::int32_t>(in, 288);
    h.quality = Get<std::int32_t>(in, 292);
    h.num_levels = Get<std::int32_t>(in, 296);
    h.records = Get<std::int32_t>(in, 300);
    h.indexOffset = Get<std::uint32_t>(in, 304);
    return h;
}

void EncodeBbfEntry(const BBFTILEENTRY& e, std::uint8_t* out) {
    Put<std::uint16_t>(out, 0, e.tileindex);
    Put<std::uint16_t>(out, 2, e.level);
    Put<std::uint32_t>(out, 4, e.offset);
    Put<std::uint32_t>(out, 8, e.length);
}

BBFTILEENTRY DecodeBbfEntry(const std::uint8_t* in) {
    return {Get<std::uint16_t>(in, 0), Get<std::uint16_t>(in, 2), Get<std::uint32_t>(in, 4),
            Get<std::uint32_t>(in, 8)};
}

std::string MakeTileFilePath(const std::string& imagePath, const std::string& tileFolder) {
    const std::string image = winLocalPath(imagePath);
    const auto slash = image.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : image.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? image : image.substr(slash + 1);
    // Only the last extension goes: "map.v2.tif" becomes "map.v2".
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.resize(dot);
    const std::string beside = folder + name + ".bbf";
    std::uint64_t length = 0;
    // A tile file already beside the image wins over the folder, but an empty one does not count.
    if ((FileLength(beside, length) && length > 0) || tileFolder == ".")
        return beside;
    // The folder text is split like a file path: it names a folder only with a final separator.
    const auto end = tileFolder.find_last_of("/\\");
    // Text without any separator adds no folder, so the path is relative to the current directory.
    // "/data/tiles" gives a file in /data, "/data/tiles/" one in /data/tiles.
    if (end == std::string::npos)
        return name + ".bbf";
    std::string tiles = winLocalPath(tileFolder.substr(0, end + 1));
    if (tiles.empty() || tiles.back() != '/')
        tiles += '/';
    return tiles + name + ".bbf";
}

// The tile file is judged before the image, so a damaged one gives 3 even when the image cannot be
// opened.
int CheckTileFile(const std::string& imagePath, const std::string& tilePath) {
    std::FILE* tiles = std::fopen(tilePath.c_str(), "rb");
    if (tiles == nullptr)
        return 2;
    std::uint8_t bytes[kBbfHeaderSize];
    const bool whole = std::fread(bytes, 1, sizeof bytes, tiles) == sizeof bytes;
    BBFHEADER header;
    std::vector<BBFTILEENTRY> index;
    bool indexRead = false;
    std::uint64_t length = 0;
    if (whole) {
        header = DecodeBbfHeader(bytes);
        // The index must end exactly at the end of the file: at offset 5000 with 10 records the
        // length has to be 5120. The bound on records keeps the index buffer below 202 million
        // bytes.
        if (header.complete != 0 && header.magicOk && header.records > 0 && header.records < (1 << 24) &&
            FileLength(tilePath, length) &&
            static_cast<std::uint64_t>(header.indexOffset) + std::uint64_t(header.records) * kBbfEntrySize ==
                length &&
            std::fseek(tiles, static_cast<long>(header.indexOffset), SEEK_SET) == 0) {
            std::vector<std::uint8_t> raw(static_cast<std::size_t>(header.records) * kBbfEntrySize);
            indexRead = std::fread(raw.data(), 1, raw.size(), tiles) == raw.size();
            for (std::size_t i = 0; indexRead && i < raw.size(); i += kBbfEntrySize)
                index.push_back(DecodeBbfEntry(raw.data() + i));
        }
    }
    std::fclose(tiles);
    if (!whole || header.complete == 0 || !header.magicOk || !indexRead ||
        !IndexMatchesHeader(header, index, length))
        return 3;
    // An image that cannot be read leaves its tile file to be used as it stands.
    std::FILE* readable = std::fopen(imagePath.c_str(), "rb");
    if (readable == nullptr)
        return 1;
    std::fclose(readable);
    struct stat image {};
    if (stat(imagePath.c_str(), &image) != 0)
        return 1;
    struct stat tile {};
    if (stat(tilePath.c_str(), &tile) != 0)
        return 2;
    // Nanoseconds decide only within the same second. Equal times do not count as newer, so the
    // tile file stays usable.
    const auto newer = [](const struct stat& a, const struct stat& b) {
        return a.st_mtim.tv_sec != b.st_mtim.tv_sec ? a.st_mtim.tv_sec > b.st_mtim.tv_sec
                                                    : a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
    };
    return newer(image, tile) ? 4 : 0;
}

bool IndexMatchesHeader(const BBFHEADER& h, const std::vector<BBFTILEENTRY>& index, std::uint64_t fileSize) {
    // Size, tile size and levels are checked first because GetGrid is called with them below.
    if (h.width < 1 || h.height < 1 || h.tileSize < 1 || h.num_levels < 0 || h.num_levels > 30 ||
        index.size() != static_cast<std::size_t>(h.records))
        return false;
    std::uint64_t tiles = 0;
    for (int level = 0; level <= h.num_levels; ++level) {
        int columns = 0, rows = 0;
        CTileGeometry::GetGrid(level, h.width, h.height, h.tileSize, columns, rows);
        // Widened before multiplying, so a large grid cannot overflow int. Grids of 4 by 3, 2 by 2
        // and 1 by 1 would need 12 + 4 + 1 = 17 records.
        tiles += static_cast<std::uint64_t>(columns) * rows;
    }
    if (tiles != index.size())
        return false;
    // The sum is made in 64 bits: offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits
    // and pass as inside the tile data.
    for (const BBFTILEENTRY& e : index)
        if (e.offset < kBbfHeaderSize || std::uint64_t(e.offset) + e.length > h.indexOffset ||
            e.level > h.num_levels || h.indexOffset > fileSize)
            return false;
    return true;
}

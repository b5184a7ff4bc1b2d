#pragma once
// The tile file (".bbf"): a 308-byte header, the bytes of every tile one after
// another, then the index table of 12-byte records, one per tile, in the
// order the tiles were made (level by level, row by row, column by column).
// All numbers are little-endian; the fields are read and written one by one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kBbfHeaderSize = 308;
inline constexpr int kBbfEntrySize = 12;
inline constexpr int kBbfPathSize = 262;
// The magic written and the magic checked: one and the same.
inline constexpr char kBbfMagic[3] = {'j', 'p', 'h'};

struct BBFHEADER {
    std::int16_t complete = 0;  // 1 once the index table and final header are written
    std::int16_t headerSize = kBbfHeaderSize;
    std::string sourcePath;  // at most 261 characters
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t sourceFormat = 0;
    std::int32_t tileSize = 0;
    std::int32_t tileFormat = 0;
    std::int32_t quality = 0;
    std::int32_t num_levels = 0;  // the highest level
    std::int32_t records = 0;
    std::uint32_t indexOffset = 0;
    bool magicOk = true;  // as read
};

struct BBFTILEENTRY {
    std::uint16_t tileindex = 0;
    std::uint16_t level = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

std::array<std::uint8_t, kBbfHeaderSize> EncodeBbfHeader(const BBFHEADER& header);
BBFHEADER DecodeBbfHeader(const std::uint8_t* bytes);
void EncodeBbfEntry(const BBFTILEENTRY& entry, std::uint8_t* out);
BBFTILEENTRY DecodeBbfEntry(const std::uint8_t* bytes);

// The tile file path for an image and a tile folder text ("." for none).
std::string MakeTileFilePath(const std::string& imagePath, const std::string& tileFolder);

// 0 usable, 1 image cannot be opened (use the tile file), 2 no tile file,
// 3 short, incomplete, without the magic or with a damaged index (make it
// again), 4 image newer than the tile file.
int CheckTileFile(const std::string& imagePath, const std::string& tilePath);

// True when the index of a tile file of fileSize bytes agrees with its
// header: one record per tile of every level, each inside the tile data.
bool IndexMatchesHeader(const BBFHEADER& header, const std::vector<BBFTILEENTRY>& index,
                        std::uint64_t fileSize);

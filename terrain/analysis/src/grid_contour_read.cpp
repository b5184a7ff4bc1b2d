// The grid file read by path, a sheet at a time.

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cad/store/byte_io.h"
#include "terrain/grid_contours.h"

namespace {

// Opened for reading only: a missing grid file must stay missing.
bool ReadAt(const char* path, long offset, unsigned char* bytes, std::size_t size) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    // A short read counts as a failure, so callers never decode a partly filled buffer.
    const bool read = std::fseek(file, offset, SEEK_SET) == 0 && std::fread(bytes, 1, size, file) == size;
    std::fclose(file);
    return read;
}

}  // namespace

int terrainReadGridFileHeader(const char* path, GRIDHEADER* header) {
    unsigned char image[kGridHeaderSize];
    if (!ReadAt(path, 0, image, sizeof image))
        return 0;
    dbfDecodeGridHeader(image, *header);
    return 1;
}

namespace {

bool DecodeSheet(const unsigned char* image, long heights[kGridSide][kGridSide], RRect* rect) {
    *rect = RRect{cadGet<double>(image, 0), cadGet<double>(image, 8), cadGet<double>(image, 16),
                  cadGet<double>(image, 24)};
    // Heights follow the four doubles as 32-bit integers, with i running fastest: heights[1][0] is
    // at byte 32 + 4 * kGridSide.
    for (int j = 0; j < kGridSide; ++j)
        for (int i = 0; i < kGridSide; ++i)
            heights[j][i] = cadGet<std::int32_t>(image, 32 + 4 * (j * kGridSide + i));
    return true;
}

// Sheets count from 1: sheet 1 starts right after the header, sheet 3 two blocks further on.
// Callers refuse a sheet below 1 first, as the cast would wrap a negative index.
long SheetOffset(int sheet) {
    return static_cast<long>(kGridHeaderSize + static_cast<std::size_t>(sheet - 1) * kGridBlockSize);
}

}  // namespace

int terrainReadGridSheet(const char* path, int sheet, long heights[kGridSide][kGridSide], RRect* rect) {
    if (sheet < 1)
        return 0;
    std::vector<unsigned char> image(kGridBlockSize);
    if (!ReadAt(path, SheetOffset(sheet), image.data(), image.size()))
        return 0;
    return DecodeSheet(image.data(), heights, rect) ? 1 : 0;
}

// Reads through a file the caller keeps open, which saves reopening it for each sheet. The seek is
// from the file's start, so sheets may be read in any order; on failure heights and rect stay
// unchanged.
int terrainReadGridSheet(std::FILE* file, int sheet, long heights[kGridSide][kGridSide], RRect* rect) {
    if (file == nullptr || sheet < 1)
        return 0;
    unsigned char image[kGridBlockSize];
    if (std::fseek(file, SheetOffset(sheet), SEEK_SET) != 0 ||
        std::fread(image, 1, sizeof image, file) != sizeof image)
        return 0;
    return DecodeSheet(image, heights, rect) ? 1 : 0;
}

bool terrainGridFileWhole(const char* path, const GRIDHEADER& header) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The error is tested first because a failed file_size returns the largest value, which would
    // pass the size test. A negative block count must be refused before the cast makes it huge.
    // Extra bytes after the last block are accepted.
    return !error && header.blocks >= 0 &&
           size >= kGridHeaderSize + static_cast<std::uintmax_t>(header.blocks) * kGridBlockSize;
}

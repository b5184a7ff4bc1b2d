/*
 * Packs a triangle into a byte image and back, with the writer and the reader sharing VertexOffset
 * so that their layouts agree.
 */
#include "view_file.h"

#include <cmath>
#include <cstdint>

#include "cad/store/byte_io.h"

namespace {

constexpr int kVertexFields = 3;
constexpr int kSurfaceField = 0;
constexpr int kFirstVertex = 1;
static_assert(kFirstVertex + 3 * kVertexFields * sizeof(double) == kViewFileTriangleSize);

// Field 1 of vertex 2 starts at 1 + 8 * (3 * 2 + 1) = 57.
int VertexOffset(int vertex, int field) {
    return kFirstVertex + static_cast<int>(sizeof(double)) * (kVertexFields * vertex + field);
}

}  // namespace

bool terrainWriteViewTriangle(std::FILE* file, const ViewFileTriangle& triangle) {
    std::uint8_t image[kViewFileTriangleSize];
    cadPut(image, kSurfaceField, triangle.surface);
    for (int v = 0; v < 3; ++v)
        for (int f = 0; f < kVertexFields; ++f)
            cadPut(image, VertexOffset(v, f), triangle.vertex[v][f]);
    return std::fwrite(image, 1, sizeof image, file) == sizeof image;
}

ViewFileRead terrainReadViewTriangle(std::FILE* file, ViewFileTriangle& triangle, long& offset) {
    // Taken before the read, so it names the start of the record even when that record proves
    // damaged.
    offset = std::ftell(file);
    std::uint8_t image[kViewFileTriangleSize];
    const std::size_t got = std::fread(image, 1, sizeof image, file);
    // Only a read of no bytes at the end of the file is a normal end; 40 bytes, or a read error,
    // counts as damage.
    if (got == 0 && std::feof(file))
        return ViewFileRead::kEnd;
    if (got != sizeof image)
        return ViewFileRead::kDamaged;
    // Decoded into a local first, so the caller's triangle changes only when the whole record is
    // good.
    ViewFileTriangle read;
    read.surface = cadGet<std::uint8_t>(image, kSurfaceField);
    if (read.surface != 1 && read.surface != 2)
        return ViewFileRead::kDamaged;
    for (int v = 0; v < 3; ++v)
        for (int f = 0; f < kVertexFields; ++f) {
            const double value = cadGet<double>(image, VertexOffset(v, f));
            if (!std::isfinite(value))
                return ViewFileRead::kDamaged;
            read.vertex[v][f] = value;
        }
    triangle = read;
    return ViewFileRead::kRecord;
}

// The row-end files of a single-surface computation, and the volume to the
// perimeter base read from them; what the user is told of a file that fails
// is grid_volume_row_ends_messages.cpp's.

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "cad/store/byte_io.h"
#include "grid_volume_totals.h"

static_assert(kGridSide * 4 * sizeof(double) == kGridRowEndsSize);

std::string terrainGridRowEndsPath(const std::string& swapFolder, int rowIndex) {
    return swapFolder + "PRM" + std::to_string(rowIndex) + ".STA";
}

bool terrainGridSaveRowEnds(const GridRowEnds& ends, const std::string& path) {
    std::uint8_t image[kGridRowEndsSize];
    for (int k = 0; k < kGridSide; ++k) {
        cadPut(image, k * 32, ends[k].firstX);
        cadPut(image, k * 32 + 8, ends[k].firstHeight);
        cadPut(image, k * 32 + 16, ends[k].lastX);
        cadPut(image, k * 32 + 24, ends[k].lastHeight);
    }
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    bool saved = file != nullptr && std::fwrite(image, 1, sizeof image, file) == sizeof image;
    if (file != nullptr)
        saved = std::fclose(file) == 0 && saved;
    if (!saved)
        terrainGridBeepRowEnds();
    return saved;
}

GridRowEndsLoad terrainGridLoadRowEnds(GridRowEnds& ends, const std::string& path, long& damagedAt) {
    std::uint8_t image[kGridRowEndsSize];
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    const bool read = file != nullptr && std::fread(image, 1, sizeof image, file) == sizeof image;
    if (file != nullptr)
        std::fclose(file);
    if (!read) {
        terrainGridBeepRowEnds();
        return GridRowEndsLoad::kUnread;
    }
    for (std::size_t at = 0; at < kGridRowEndsSize; at += sizeof(double))
        if (!std::isfinite(cadGet<double>(image, static_cast<std::int32_t>(at)))) {
            damagedAt = static_cast<long>(at);
            return GridRowEndsLoad::kDamaged;
        }
    for (int k = 0; k < kGridSide; ++k)
        ends[k] = {cadGet<double>(image, k * 32), cadGet<double>(image, k * 32 + 8),
                   cadGet<double>(image, k * 32 + 16), cadGet<double>(image, k * 32 + 24)};
    return GridRowEndsLoad::kLoaded;
}

bool terrainGridPerimeterBase(double& volume, const GRIDHEADER& header, const std::string& swapFolder,
                              GridEscape& escape) {
    volume = 0;
    for (int r = 1; r <= header.blocksPerRow; ++r) {
        const std::string path = terrainGridRowEndsPath(swapFolder, r);
        // Records that cannot be read count as rows without ends, never as another row index's.
        GridRowEnds ends{};
        long damagedAt = 0;
        if (terrainGridLoadRowEnds(ends, path, damagedAt) == GridRowEndsLoad::kDamaged) {
            terrainGridTellDamagedRowEnds(path, damagedAt);
            return false;
        }
        // Strips only between neighbouring rows that both have ends, as the
        // sheets' sections are summed, so that a plane gives its section exactly.
        bool previousHasEnds = false;
        double previousArea = 0;
        for (int k = kGridCells; k >= 0; --k) {
            const GridRowEnd& end = ends[k];
            if (end.firstHeight != 0 && end.lastHeight != 0) {
                const double area = (end.lastX - end.firstX) * (end.firstHeight + end.lastHeight) / 2;
                const double strip = previousHasEnds ? (previousArea + area) / 2 * header.spacing : 0;
                // Numbers each, yet a section or strip beyond any number: no
                // row the sheets wrote has such ends.
                if (!std::isfinite(area) || !std::isfinite(volume + strip)) {
                    terrainGridTellDamagedRowEnds(path, static_cast<long>(k) * 32);
                    return false;
                }
                volume += strip;
                previousArea = area;
                previousHasEnds = true;
            } else {
                previousHasEnds = false;
            }
            if (escape.Poll())
                return false;
        }
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        if (escape.Poll())
            return false;
    }
    return true;
}

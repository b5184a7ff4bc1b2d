#include "tin_insertion_order.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells along each side of the curve's grid: with the index beside the cell's
// number the sort key fits 64 bits for every batch the pools can hold.
constexpr int kLevels = 19;
constexpr int kIndexBits = 64 - 2 * kLevels;
static_assert(std::int64_t{1} << kIndexBits > kTinPointCapacity);

// The cell's distance along the Hilbert curve through the grid.
std::uint64_t HilbertDistance(std::uint32_t x, std::uint32_t y) {
    std::uint64_t distance = 0;
    for (std::uint32_t half = 1u << (kLevels - 1); half > 0; half >>= 1) {
        const std::uint32_t rx = (x & half) != 0 ? 1 : 0;
        const std::uint32_t ry = (y & half) != 0 ? 1 : 0;
        distance += std::uint64_t{half} * half * ((3 * rx) ^ ry);
        // The quadrant turned so that the curve's pieces join end to end.
        if (ry == 0) {
            if (rx == 1) {
                x = half - 1 - (x & (half - 1));
                y = half - 1 - (y & (half - 1));
            }
            std::swap(x, y);
        }
        x &= half - 1;
        y &= half - 1;
    }
    return distance;
}

// The cell along one axis; a coordinate outside the box, or not a number,
// goes into the nearest end cell.
std::uint32_t CellAlong(double value, double low, double cellsPerUnit) {
    constexpr double kLast = (1u << kLevels) - 1;
    const double cell = (value - low) * cellsPerUnit;
    return cell >= 0 ? static_cast<std::uint32_t>(std::min(cell, kLast)) : 0;
}

}  // namespace

std::vector<std::int32_t> tinInsertionOrder(const std::vector<TINPOINT>& sites) {
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const TINPOINT& p : sites) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // One scale on both axes, so that the curve's cells are square.
    const double extent = std::max(maxX - minX, maxY - minY);
    const double cellsPerUnit = extent > 0 && std::isfinite(extent) ? (1u << kLevels) / extent : 0;
    std::vector<std::uint64_t> keys(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i)
        keys[i] = HilbertDistance(CellAlong(sites[i].x, minX, cellsPerUnit),
                                  CellAlong(sites[i].y, minY, cellsPerUnit))
                      << kIndexBits |
                  i;
    std::sort(keys.begin(), keys.end());
    std::vector<std::int32_t> order(sites.size());
    constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;
    std::transform(keys.begin(), keys.end(), order.begin(),
                   [](std::uint64_t key) { return static_cast<std::int32_t>(key & kIndexMask); });
    return order;
}

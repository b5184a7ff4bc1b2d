#include "tin_insertion_order.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells along each side of the curve's grid (centimetres over a few
// kilometres, finer than any locality the pools can tell): with the index
// beside the cell's number the sort key fits 64 bits for every batch the
// pools can hold.
constexpr int kLevels = 16;
constexpr int kIndexBits = 64 - 2 * kLevels;
static_assert(std::int64_t{1} << kIndexBits > kTinPointCapacity);

// The cell's distance along the Hilbert curve through the grid, a quadrant a
// level from the top. The curve's pieces join end to end by turning each
// quadrant's lower levels: swapped, reversed, or both, kept as two bits that
// each quadrant toggles, without a branch the quadrants would mispredict.
std::uint64_t HilbertDistance(std::uint32_t x, std::uint32_t y) {
    std::uint64_t distance = 0;
    std::uint32_t swapped = 0, reversed = 0;
    for (int level = kLevels - 1; level >= 0; --level) {
        const std::uint32_t bx = (x >> level) & 1, by = (y >> level) & 1;
        const std::uint32_t rx = ((swapped != 0 ? by : bx) ^ reversed);
        const std::uint32_t ry = ((swapped != 0 ? bx : by) ^ reversed);
        distance = distance << 2 | ((3 * rx) ^ ry);
        swapped ^= ry ^ 1;
        reversed ^= (ry ^ 1) & rx;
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

// The keys in order of their cells' distances, stably: least significant
// digit first over the distance's bits only, so that sites sharing a cell
// keep their order without comparing their indices. A handful of passes over
// the keys costs a fraction of a comparison sort of a large batch.
void SortByDistance(std::vector<std::uint64_t>& keys) {
    constexpr int kDigitBits = 11;
    constexpr int kDistanceBits = 2 * kLevels;
    std::vector<std::uint64_t> other(keys.size());
    for (int shift = kIndexBits; shift < kIndexBits + kDistanceBits; shift += kDigitBits) {
        std::vector<std::size_t> start((std::size_t{1} << kDigitBits) + 1, 0);
        const std::uint64_t mask = (std::uint64_t{1} << kDigitBits) - 1;
        for (const std::uint64_t key : keys)
            ++start[((key >> shift) & mask) + 1];
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (const std::uint64_t key : keys)
            other[start[(key >> shift) & mask]++] = key;
        keys.swap(other);
    }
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
    SortByDistance(keys);
    std::vector<std::int32_t> order(sites.size());
    constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;
    std::transform(keys.begin(), keys.end(), order.begin(),
                   [](std::uint64_t key) { return static_cast<std::int32_t>(key & kIndexMask); });
    return order;
}

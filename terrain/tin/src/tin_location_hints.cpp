#include "tin_location_hints.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// 1024 by 1024 cells: a few points a cell at a million points.
constexpr int kCellsAcross = 1024;

struct HintGrid {
    double x0 = 0;
    double y0 = 0;
    double cellsPerUnitX = 0;
    double cellsPerUnitY = 0;
    std::vector<std::int32_t> edges;
};

HintGrid g_grid;

// The column and row of x, clamped to the grid. Inline: every location asks
// for it twice.
[[gnu::always_inline]] inline std::pair<int, int> CellOf(const TINPOINT& x) {
    // Clamped as a double, so that a point far outside (or not a number)
    // still lands in an edge cell.
    const auto index = [](double offset, double perUnit) {
        const double cell = offset * perUnit;
        return cell >= 0 ? static_cast<int>(std::min(cell, kCellsAcross - 1.0)) : 0;
    };
    return {index(x.x - g_grid.x0, g_grid.cellsPerUnitX), index(x.y - g_grid.y0, g_grid.cellsPerUnitY)};
}

std::int32_t& EdgeIn(int column, int row) {
    return g_grid.edges[static_cast<std::size_t>(row) * kCellsAcross + static_cast<std::size_t>(column)];
}

// How many rings of cells around an empty one are searched.
constexpr int kSearchRings = 8;

}  // namespace

void tinHintsOpen(const TINPOINT& a, const TINPOINT& b, const TINPOINT& c) {
    g_grid.x0 = std::min({a.x, b.x, c.x});
    g_grid.y0 = std::min({a.y, b.y, c.y});
    const double width = std::max({a.x, b.x, c.x}) - g_grid.x0;
    const double height = std::max({a.y, b.y, c.y}) - g_grid.y0;
    g_grid.cellsPerUnitX = width > 0 ? kCellsAcross / width : 0;
    g_grid.cellsPerUnitY = height > 0 ? kCellsAcross / height : 0;
    g_grid.edges.assign(static_cast<std::size_t>(kCellsAcross) * kCellsAcross, 0);
}

void tinHintsClose() {
    g_grid = HintGrid{};
}

std::int32_t tinHintAt(const TINPOINT& x) {
    if (g_grid.edges.empty())
        return 0;
    const auto [column, row] = CellOf(x);
    // The nearest ring of cells that remembers anything: the first points in
    // a part of the site find their neighbours' edges.
    for (int ring = 0; ring <= kSearchRings; ++ring) {
        const int left = std::max(column - ring, 0), right = std::min(column + ring, kCellsAcross - 1);
        const int bottom = std::max(row - ring, 0), top = std::min(row + ring, kCellsAcross - 1);
        for (int r = bottom; r <= top; ++r) {
            if (r == row - ring || r == row + ring) {
                for (int c = left; c <= right; ++c)
                    if (const std::int32_t edge = EdgeIn(c, r))
                        return edge;
                continue;
            }
            // Between the ring's first and last rows only its two ends; the
            // cells inside were searched before.
            if (column - ring >= left)
                if (const std::int32_t edge = EdgeIn(column - ring, r))
                    return edge;
            if (column + ring <= right)
                if (const std::int32_t edge = EdgeIn(column + ring, r))
                    return edge;
        }
    }
    return 0;
}

void tinHintSet(const TINPOINT& x, std::int32_t edge) {
    if (g_grid.edges.empty())
        return;
    const auto [column, row] = CellOf(x);
    EdgeIn(column, row) = edge;
}

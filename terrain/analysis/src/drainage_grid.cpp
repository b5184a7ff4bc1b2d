// D8 flow directions on the height matrix and the walks along them.

#include <cmath>

#include "drainage_grid.h"

namespace {

// Row and column steps of codes 0 to 8.
constexpr int kRowStep[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
// A column step of +1 lowers y and a row step of +1 raises x. Code 3 is thus a move towards
// smaller y, code 5 one towards larger x; the bearings below must match this table.
constexpr int kColStep[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

}  // namespace

// With a spacing of 10, code 1 gives 10 and code 2 gives 14.142; code 0 makes no move and gives 0.
double terrainDrainageStepLength(int code, double spacing) {
    if (code <= 0)
        return 0;
    return code % 2 == 1 ? spacing : std::hypot(spacing, spacing);
}

// The table counts in eighths of a turn: code 3 has 6, so its bearing is 6 * pi / 4 = 4.712,
// straight against the y axis.
double terrainDrainageBearing(int code) {
    static constexpr double kQuarter = 0.78539816339744830962;  // pi / 4
    static constexpr int kEighths[9] = {0, 4, 5, 6, 7, 0, 1, 2, 3};
    return code >= 1 && code <= 8 ? kEighths[code] * kQuarter : 0;
}

// Reads all eight neighbours without a bounds check, so it may be called for interior nodes only.
// For a node at 5000 with 4900 at both code 3 and code 7 the answer is 3, as the later equal
// height is not strictly lower.
int terrainDrainageLowestNeighbour(int r, int c, const DrainageGrid& grid) {
    std::int32_t lowest = grid.Height(r, c);
    int code = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::int32_t h = grid.Height(r + kRowStep[k], c + kColStep[k]);
        if (h < lowest) {
            lowest = h;
            code = k;
        }
    }
    return code;
}

void terrainDrainageDirections(DrainageGrid& grid) {
    for (int r = 1; r < grid.rows - 1; ++r)
        for (int c = 1; c < grid.cols - 1; ++c)
            grid.Code(r, c) = static_cast<std::int16_t>(terrainDrainageLowestNeighbour(r, c, grid));
    // Code 0 all round the border stops every walk there, before a step could leave the matrix.
    for (int c = 0; c < grid.cols; ++c)
        grid.Code(0, c) = grid.Code(grid.rows - 1, c) = 0;
    for (int r = 0; r < grid.rows; ++r)
        grid.Code(r, 0) = grid.Code(r, grid.cols - 1) = 0;
}

// Does not test the matrix bounds; a code that terrainDrainageDirections gave to an interior node
// stays inside. On a bad code r and c are unchanged.
int terrainDrainageStep(int& r, int& c, int code) {
    if (code < 0 || code > 8)
        return 0;
    r += kRowStep[code];
    c += kColStep[code];
    return 1;
}

int terrainDrainageNodePosition(int r, int c, const RRect& rect, double spacing, double& y, double& x) {
    x = rect.minX + r * spacing;
    y = rect.maxY - c * spacing;
    return r <= 0 && c <= 0 ? 0 : 1;
}

int terrainDrainageNodeAt(double y, double x, const RRect& rect, double spacing, int& r, int& c) {
    // The cast cuts off the fraction: with minX = 100 and a spacing of 10, x = 128 gives row 2.
    r = static_cast<int>((x - rect.minX) / spacing);
    c = static_cast<int>((rect.maxY - y) / spacing);
    return r > 0 && c > 0 ? 1 : 0;
}

// A start that is already the target gives 1 with no steps. On 0, steps holds the moves made up to
// the stop.
int terrainDrainageFollowPath(int startR, int startC, int targetR, int targetC, const DrainageGrid& grid,
                              int& steps) {
    steps = 0;
    int r = startR, c = startC;
    // Codes point to strictly lower nodes, so no path is longer than the matrix.
    const std::size_t longest = grid.codes.size();
    while (r != targetR || c != targetC) {
        const int code = grid.Code(r, c);
        if (code == 0 || static_cast<std::size_t>(steps) > longest)
            return 0;
        terrainDrainageStep(r, c, code);
        ++steps;
    }
    return 1;
}
